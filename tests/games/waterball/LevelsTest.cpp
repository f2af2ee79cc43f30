// Every shipped level is won by drawing its hint: the hint lines are shown, a stroke across the
// first one turns them into the real lines, and the water fills every cup.
#include <sstream>

#include "WaterBallFixture.h"
#include "games/waterball/ControlCountReWard.h"
#include "games/waterball/ObsBase.h"
#include "games/waterball/framework/PlayerPrefsTools.h"

namespace skorvel::waterball::testing {
namespace {

class ShippedLevels : public WaterBallTest {};

// Gives each cup as entered/needed, so 12 drops in a cup that needs 30 print as "12/30 ". Without
// a control or a current map it returns "no map", so it can be called at any stage of a level.
std::string Cups() {
    std::ostringstream out;
    GameControl* control = GameControl::Live();
    MapElement* map = control ? control->curMap.Get() : nullptr;
    if (!map) return "no map";
    for (const auto& cup : map->listCup)
        if (cup) out << cup->EnterNum() << "/" << cup->succeedNum << " ";
    out << "particles " << FlowObjectGenerator::Live()->LiveParticles();
    return out.str();
}

TEST_F(ShippedLevels, EveryLevelIsWonByDrawingItsHint) {
    // Each bought hint costs one free hint, so the stock is set far above the level count and no
    // level falls back to a video.
    engine::PlayerPrefs::SetInt(ControlCountReWard::GlassVideoCount, 1000);
    Enter();
    const int count = static_cast<int>(Levels().list.size());
    EXPECT_GE(count, 12);
    StartLevel();
    for (int level = 1; level <= count; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(Levels().NowSelectLevel(), level);
        // Level 1 opens with its hint lines already shown; the button is pressed only when a level
        // starts without them.
        if (Lines().listPromptLine.empty()) Press("PlayView.OnClickPromptBtn");
        ASSERT_FALSE(Lines().listPromptLine.empty());
        const GameLine& first = *Lines().listPromptLine.front();
        const engine::Vector2 middle = first.listPoint[first.listPoint.size() / 2];
        Draw(Straight(middle + engine::Vector2(0.0f, 0.3f), middle - engine::Vector2(0.0f, 0.3f), 4));
        ASSERT_EQ(State(), GameState::Flowing);
        // The level's cups as the final check fails, for the message.
        std::string atEnd;
        // The cups are read at the moment "fail" is logged, because the level then reloads. The
        // sink holds a reference to atEnd, so it is removed before the ASSERT below can leave the
        // function.
        const int sink = engine::Debug::AddSink([&atEnd](engine::LogLevel, std::string_view text, bool) {
            if (text == "fail") atEnd = Cups();
        });
        // End and Load also stop the wait, so a lost level is reported without running out the
        // limit.
        const GameState end = RunUntil({GameState::WinLVL, GameState::End, GameState::Load}, 60.0f);
        std::cout << "level " << level << ": " << Cups() << "\n";
        engine::Debug::RemoveSink(sink);
        ASSERT_EQ(end, GameState::WinLVL) << "cups at the end: " << atEnd;
        if (level == count) break;
        for (int i = 0; i < 300 && !HasButton("ScoreView.OnBtnNextLevelClick"); ++i) Step();
        Seconds(0.5f);
        Press("ScoreView.OnBtnNextLevelClick");
        for (int i = 0; i < 120 && State() != GameState::Start; ++i) Step();
        ASSERT_EQ(State(), GameState::Start);
        Seconds(0.6f);
    }
}

}  // namespace
}  // namespace skorvel::waterball::testing

#pragma once
// A fresh app per test with the shell's objects that live for the run (ad layer, house ads) and
// BallDown's scene "gameBallDown" loaded on a 540x960 screen, an empty preference store, a
// simulated clock and helpers to play it the way a player does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/balldown/Ball.h"
#include "games/balldown/BallDownGame.h"
#include "games/balldown/BallMover.h"
#include "games/balldown/Effects.h"
#include "games/balldown/Figure.h"
#include "games/balldown/FireBallProc.h"
#include "games/balldown/Register.h"
#include "games/balldown/RoadBuilder.h"
#include "games/balldown/Stats.h"
#include "games/balldown/UIProc.h"
#include "platform/core/Clock.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"
#include "platform/net/ServedTransport.h"
#include "platform/net/WebRequest.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/UI.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "shell/ShellScenes.h"

namespace skorvel::balldown::testing {

constexpr float kFrame = 1.0f / 60.0f;
// Where the play area takes a press: below the menu's text, above its buttons.
const engine::Vector2 kPlayPoint{270.0f, 420.0f};

inline void Step(int frames = 1, float frameTime = kFrame) {
    for (int i = 0; i < frames; ++i) {
        engine::Engine::Frame(frameTime);
        engine::Clock::Advance(frameTime);
    }
}
inline void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

// Collects log lines while alive.
class LogLines {
public:
    LogLines() {
        _token = engine::Debug::AddSink([this](engine::LogLevel, std::string_view text, bool) { lines.emplace_back(text); });
    }
    ~LogLines() { engine::Debug::RemoveSink(_token); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    bool Has(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int _token;
};

// The app without a scene yet: for the parts that need no tower.
class BallDownApp : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
        engine::Screen::SetInitialResolution(540, 960);
        for (int i = 0; i < kGameCount; ++i) SetGameHooks(i, {});
        engine::Web::SetTransport(std::make_unique<engine::ServedTransport>());
        engine::Services::Start();
        engine::Clock::UseSimulated(engine::DateTime(2026, 3, 14, 9, 0, 0, engine::DateTimeKind::Utc), {});
        RegisterShell();
        RegisterBallDown();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
        for (int i = 0; i < kGameCount; ++i) SetGameHooks(i, {});
    }
};

// The scene running, its menu open, the ball bouncing on the top of the tower.
class BallDownTest : public BallDownApp {
protected:
    void SetUp() override {
        BallDownApp::SetUp();
        engine::Engine::Boot();
        Step(70);  // the splash's ad layer has its first video by now
    }
    // As the hub's Play button does: the game index first, then the scene.
    void LoadGame(int level = 1) {
        engine::PlayerPrefs::SetInt(Stats::kLevelKey, level);
        MainAll::_indexGame = MainAll::_PlayBallDwon;
        engine::SceneManager::LoadScene("gameBallDown");
        Step(2);
        ASSERT_TRUE(BallDownGame::Instance());
    }

    static BallDownGame& game() { return *BallDownGame::Instance(); }
    static BallMover& mover() { return *game().m_ballMover; }
    static Ball& ball() { return *game().ball(); }
    static RoadBuilder& road() { return *game().m_roadBuilder; }
    static UIProc& ui() { return *UIProc::Instance(); }

    // The tower's rings in order, unbroken or not, leaving out the finish.
    static std::vector<Figure*> Rings() {
        std::vector<Figure*> rings;
        for (engine::Transform* child : road().m_objCore->transform().children())
            if (auto* f = child->gameObject().GetComponent<Figure>(); f && !child->gameObject().IsMarkedForDestroy())
                rings.push_back(f);
        return rings;
    }
    // Makes ring k solid all round (or clear of walls).
    static void Walls(int k, bool all) {
        Figure* ring = Rings().at(static_cast<size_t>(k));
        ring->SetMask(std::vector<int>(RoadBuilder::kMaskSize, all ? 1 : 0), ring->c1(), ring->c2());
    }
    // Rebuilds the level as a tower of `length` rings without walls, so a test places its own.
    static void PlainTower(int length) {
        RoadSettings plain;
        plain.length = length;
        plain.startEmpty = 0;
        plain.fillMain = 0;
        plain.sectorFill = 0;
        road().m_settings = {plain};
        road().m_selectLevel = 0;
        game().Restart();
        Step();
    }
    static void Down() {
        engine::InputInjector::FingerDown(0, kPlayPoint);
        Step();
    }
    static void Up() {
        engine::InputInjector::FingerUp(0, kPlayPoint);
        Step();
    }
    // Waits for the glide back to end and the bottom of a bounce, as a player times a press.
    static void WaitForRest() {
        auto* glides = mover().GetComponent<EffectProc>();
        for (int i = 0; i < 120 && (glides->HasEffects() || BodyY() - mover().RestPos().y > 0.06f); ++i) Step();
    }
    static float BodyY() { return mover().transform().position().y; }
    static void Press(const std::string& handler, int index = 0) {
        auto buttons = engine::UI::FindButtonsByHandler(handler);
        ASSERT_GT(static_cast<int>(buttons.size()), index) << "no button for " << handler;
        const engine::Vector2 at = engine::UI::ScreenCenter(buttons[static_cast<size_t>(index)]->rectTransform());
        engine::InputInjector::FingerDown(0, at);
        Step();
        engine::InputInjector::FingerUp(0, at);
        Step();
    }
    static bool HasButton(const std::string& handler) { return !engine::UI::FindButtonsByHandler(handler).empty(); }
};

}  // namespace skorvel::balldown::testing

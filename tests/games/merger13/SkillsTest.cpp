// Undo by rewarded video and break one for stars, through the HUD's buttons and the ad layer.
#include "Merger13Fixture.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/ads/AdsAll.h"

namespace skorvel::merger13::testing {
namespace {

Grid Checkerboard() {
    Grid grid(5, std::vector<int>(5));
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = (r + c) % 2 ? 5 : 6;
    return grid;
}

class SkillsTest : public Merger13Test {
protected:
    void SetUp() override {
        Merger13Test::SetUp();
        game().targetNumber = 99;  // no goal popup in the way of the buttons
    }
    static bool Usable(const engine::Ref<engine::Button>& button) {
        return button->interactable() && button->GetComponent<engine::CanvasGroup>()->alpha() == 1.0f;
    }
    static void WatchVideo() {
        engine::Services::localAds().SetReward(true);
        Click("Undo");
        Seconds(1.5f);
    }
};

TEST_F(SkillsTest, UndoByRewardedVideoPutsBackTheNumbersEvenThoseTheMergeWiped) {
    // Top row first: merging the 6s makes a new maximum and wipes every 1.
    const Grid before = FromTop({{1, 2, 3, 4, 5},
                                 {5, 4, 1, 2, 3},
                                 {2, 3, 4, 5, 1},
                                 {4, 5, 2, 3, 4},
                                 {6, 6, 5, 1, 2}});
    SetBoard(before);
    EXPECT_FALSE(Usable(hud().m_BtnSkillUndo));
    Tap(0, 0);
    Settle();
    const int score = game().score, stars = game().star, target = game().targetNumber;
    ASSERT_NE(Numbers(), before);
    ASSERT_TRUE(Usable(hud().m_BtnSkillUndo));
    WatchVideo();
    EXPECT_EQ(Numbers(), before);
    EXPECT_EQ(board().maxNumber, 6);
    EXPECT_EQ(state(), MergerGameState::PLAY);
    // Score, stars and target stay.
    EXPECT_EQ(game().score, score);
    EXPECT_EQ(game().star, stars);
    EXPECT_EQ(game().targetNumber, target);
    EXPECT_FALSE(Usable(hud().m_BtnSkillUndo));
    EXPECT_GT(Components::MapTileFill->Map().size(), 0u) << "connectors are redrawn";
}

TEST_F(SkillsTest, AnUndoRewardDuringAFallOrWithNothingSavedIsDropped) {
    SetBoard(Checkerboard());
    SkillController::_current->OnPlayUndo();
    EXPECT_EQ(Numbers(), Checkerboard());
    Grid pair = Checkerboard();
    pair[0][0] = pair[0][1] = 2;
    SetBoard(pair);
    Tap(0, 0);
    Step(16);  // falling
    ASSERT_EQ(state(), MergerGameState::MOVE_DOWN);
    const Grid falling = Numbers();
    SkillController::_current->OnPlayUndo();
    EXPECT_EQ(Numbers(), falling);
    EXPECT_TRUE(Systems::BoardTile.IsHaveSavedUndo());
    // With no video loaded the undo button is greyed, snapshot or not.
    Settle();
    engine::Services::localAds().SetFill(false);
    WatchVideo();  // uses the loaded video; the next does not load
    EXPECT_FALSE(Usable(hud().m_BtnSkillUndo));
}

TEST_F(SkillsTest, BreakOneCostsItsPriceAndTheColumnFallsWithANewTileOnTop) {
    const int price = tuning().starSkillBreakRequire;
    game().star = price - 1;
    hud().UpdateStar();
    SetBoard(Checkerboard());
    EXPECT_FALSE(Usable(hud().m_BtnSkillBreak));
    Raise(eventList().PLAY_BREAK_ONE);
    EXPECT_EQ(state(), MergerGameState::PLAY) << "too few stars";

    game().star = price + 5;
    hud().UpdateStar();
    ASSERT_TRUE(Usable(hud().m_BtnSkillBreak));
    Grid board0 = Checkerboard();
    board0[3][1] = board0[4][1] = 1;  // one connector to hide and bring back
    SetBoard(board0);
    Click("BreakOne");
    EXPECT_EQ(state(), MergerGameState::BREAK_ONE);
    EXPECT_EQ(Components::MapTileFill->Map().size(), 0u);
    // Pressed again: disarmed, connectors back, stars untouched.
    Click("BreakOne");
    EXPECT_EQ(state(), MergerGameState::PLAY);
    EXPECT_EQ(Components::MapTileFill->Map().size(), 1u);
    EXPECT_EQ(game().star, price + 5);

    Click("BreakOne");
    Tap(1, 1);
    ASSERT_TRUE(skills().IsBreaking());
    // Taps and the button while the tile breaks are ignored: one break, one fall.
    Tap(2, 3);
    Click("BreakOne");
    Tap(0, 4);
    Settle();
    ASSERT_EQ(state(), MergerGameState::PLAY);
    EXPECT_EQ(game().star, 5);
    EXPECT_EQ(hud().m_TextStar->text(), "5");
    EXPECT_FALSE(Usable(hud().m_BtnSkillBreak));
    const Grid after = Numbers();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            SCOPED_TRACE(::testing::Message() << r << "," << c);
            const int was = board0[static_cast<size_t>(r)][static_cast<size_t>(c)];
            const int now = after[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (c != 1 || r < 1) EXPECT_EQ(now, was);
            else if (r < 4) EXPECT_EQ(now, board0[static_cast<size_t>(r + 1)][1]);
            else EXPECT_TRUE(now >= 1 && now <= 3) << now;
        }
    EXPECT_FALSE(Systems::BoardTile.IsHaveSavedUndo()) << "a break pushes no snapshot";
    EXPECT_EQ(static_cast<int>(Components::MapTile->Map().size()), 25);
}

TEST_F(SkillsTest, StarsOfTheStarOfferAreWrittenAtOnce) {
    game().star = 3;
    Components::Temp.starAdd = 40;
    Raise(eventList().UI_MORE_STAR_YES);
    EXPECT_EQ(game().star, 43);
    const auto record = Stored(DataController::SAVE_DATA);
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["star"], 43);
}

}  // namespace
}  // namespace skorvel::merger13::testing

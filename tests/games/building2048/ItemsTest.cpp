// The board items: the wand, the cleaner and the sort, their buttons and the free-item reward.
#include "games/building2048/BuildingGameManager.h"
#include "games/building2048/ShopUIController.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "tests/games/building2048/B2048Fixture.h"

namespace skorvel::building2048::testing {
namespace {

using ItemType = PlaySceneUIController::ItemType;

// Every test here starts with the play scene already loaded. Board lists and State() are row-major
// over a 4 by 4 board, index = row * 4 + column, so (1, 0) is entry 4 and (3, 3) is entry 15.
class Items : public B2048Test {
protected:
    void SetUp() override {
        B2048Test::SetUp();
        LoadPlay();
    }
    // The screen point over a tile's centre.
    static engine::Vector2 Over(int row, int column) {
        // Taps are given in screen pixels, so the tile's world position goes through the main
        // camera first; a test can then name a tile by row and column and still exercise the real
        // hit detection.
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(board().Tile(row, column)->transform().position());
        return {p.x, p.y};
    }
    // The press and the release need a step each, so that the game sees them in separate frames.
    static void Tap(engine::Vector2 at) {
        engine::InputInjector::FingerDown(0, at);
        Step();
        engine::InputInjector::FingerUp(0, at);
        Step();
    }
};

TEST_F(Items, TheWandRaisesAReachedLevelAndSpendsOneItem) {
    record()._unlockBuildingIndex[0] = 3;  // levels up to 4 reached
    record()._levelUpItemCount = 2;
    // Level 3 at (0, 0) may be raised, level 4 at (0, 1) may not, and the 7 at (1, 0) is the tile
    // the finger slides to further down.
    SetBoard({3, 4, 0, 0, 7});
    board().SetOnOffPlusItemBoard(true);
    scene().SetOnOffEvolveMode(true);
    // Level 4 is the highest reached: raising it would make a level never seen.
    Tap(Over(0, 1));
    EXPECT_EQ(State()[1], 4);
    // A refused tap keeps the wand in hand. The count read at the end, 1 out of 2, also shows that
    // neither this tap nor the slide spent an item.
    EXPECT_TRUE(scene()._isEvolveMode);
    // Pressing one tile and releasing over another does nothing.
    engine::InputInjector::FingerDown(0, Over(0, 0));
    Step();
    engine::InputInjector::FingerUp(0, Over(1, 0));
    Step();
    EXPECT_EQ(State()[0], 3);
    Tap(Over(0, 0));
    EXPECT_EQ(State()[0], 4);
    EXPECT_FALSE(scene()._isEvolveMode);
    EXPECT_EQ(record()._levelUpItemCount, 1);
    // Making a second level 4 reaches nothing new, so the stored unlock index must stay at 3.
    EXPECT_EQ(GameDataManager::GetSharedInstance()->_playerStat._unlockBuildingIndex[0], 3);
}

TEST_F(Items, WandEligibilityNeverMakesAWonder) {
    // Index 8 counts level 9 as reached, so the refusal of the level 8 below can't come from the
    // reached-level rule; it comes from a fixed ceiling. Level 7 may still become 8.
    record()._unlockBuildingIndex[0] = 8;
    SetBoard({8, 7, 1});
    EXPECT_FALSE(PlayBoardController::IsWandEligible(*board().Tile(0, 0)->GetBuilding()));
    EXPECT_TRUE(PlayBoardController::IsWandEligible(*board().Tile(0, 1)->GetBuilding()));
    EXPECT_TRUE(PlayBoardController::IsWandEligible(*board().Tile(0, 2)->GetBuilding()));
}

TEST_F(Items, TheCleanerSweepsOnesAndTwosWhenBiggerOnesStay) {
    struct Case {
        const char* name;
        std::vector<int> board;
        bool possible;
    };
    // The cleaner needs both something to sweep, a 1 or a 2, and a bigger building that survives
    // it. Taking away either half makes it unavailable.
    const Case cases[] = {{"small and big", {1, 2, 3, 0, 2}, true},
                          {"only small", {1, 2, 1}, false},
                          {"only big", {3, 4}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.board);
        EXPECT_EQ(board().CheckPossibleClearItem(), c.possible);
    }
    SetBoard({1, 2, 3, 0, 2});
    const int states = board().GetPrevStateCount();
    board().ClearLevel1_Level2();
    // Entries 0, 1 and 4 are emptied and the 3 stays at entry 2: the sweep moves no building.
    EXPECT_EQ(State(), (std::vector<int>{0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The sweep adds one undo state, but the history holds at most 25, so a full one keeps its
    // count.
    EXPECT_EQ(board().GetPrevStateCount(), std::min(states + 1, 25));
}

TEST_F(Items, SortLaysTheBuildingsOutFromTheTopTileInASnake) {
    // Five buildings lie scattered over the rows. The sort goes by level, largest first, and
    // ignores where they stood.
    SetBoard({1, 0, 5, 0, 0, 3, 0, 0, 4, 0, 0, 0, 0, 0, 2, 0});
    board().SortBuilding();
    // The path runs down the rows of column 3, from (3, 3) to (0, 3), then steps sideways to (0,
    // 2) and would climb from there. Neighbouring levels therefore stay on adjacent tiles where
    // the path turns.
    std::vector<int> want(16, 0);
    want[15] = 5;  // (3, 3)
    want[11] = 4;  // (2, 3)
    want[7] = 3;   // (1, 3)
    want[3] = 2;   // (0, 3)
    want[2] = 1;   // (0, 2)
    EXPECT_EQ(State(), want);
}

TEST_F(Items, TheSortOfferComesOncePerGameAndSortsTheBoard) {
    engine::RectTransform& offer = *hud()._sortUIAnchor->GetComponent<engine::RectTransform>();
    scene().SetOnSortUI();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(offer.anchoredPosition().y, 390.0f);
    // Showing the offer is what marks it as used in the record; the player need not have accepted
    // it. The second call below finds this flag and only logs.
    EXPECT_TRUE(record()._isAdViewSort);
    LogLines log(engine::LogLevel::Info);
    scene().SetOnSortUI();
    EXPECT_TRUE(log.Has("Already View"));
    SetBoard({1, 0, 3});
    // Read after SetBoard, which may change the history itself, so the difference below belongs to
    // the sort alone.
    const int states = board().GetPrevStateCount();
    Press("PlaySceneUIController.SortButton");
    Seconds(0.6f);
    EXPECT_EQ(State()[15], 3);
    EXPECT_EQ(board().GetPrevStateCount(), std::min(states + 1, 25));
    // Taking the offer slides the panel from 390 back to -260, and no loading screen may be left
    // over the board.
    EXPECT_FLOAT_EQ(offer.anchoredPosition().y, -260.0f);
    EXPECT_FALSE(LoadingUIController::_sharedInstance->gameObject().activeSelf());
}

TEST_F(Items, ItemButtonsSpendCountsOrOpenTheShop) {
    record()._clearItemCount = 1;
    record()._rewindItemCount = 0;
    SetBoard({1, 3});
    // Button 0 is the undo, 2 the cleaner and 3 the sort. The sort looks at the cleaner's stock
    // without lowering it.
    hud().OnItemButton(3);  // sort: needs a cleaner in stock, spends none
    EXPECT_EQ(record()._clearItemCount, 1);
    hud().OnItemButton(0);  // no undo left
    EXPECT_TRUE(ShopUIController::_sharedInstance->gameObject().activeSelf());
    // Closed again so that the last check proves a second opening and not a shop left over from
    // the undo button.
    ShopUIController::_sharedInstance->CloseUI();
    hud().OnItemButton(2);
    EXPECT_EQ(record()._clearItemCount, 0);
    EXPECT_EQ(State()[0], 0);
    // The cleaner has just used up the last item, so the same button that was accepted at the
    // start now leads to the shop.
    hud().OnItemButton(3);
    EXPECT_TRUE(ShopUIController::_sharedInstance->gameObject().activeSelf()) << "sort counts cleaners";
}

TEST_F(Items, UndoWithTwoStatesLeavesOneAndDisablesItsButton) {
    record()._rewindItemCount = 3;
    SetBoard({2});
    board().SaveCurrentBuildingState();
    // The saved state plus the one SetBoard leaves make two. Undo drops the newest, and the one
    // that remains has nothing before it to return to, hence the disabled button.
    ASSERT_EQ(board().GetPrevStateCount(), 2);
    hud().OnItemButton(0);
    EXPECT_EQ(board().GetPrevStateCount(), 1);
    EXPECT_FALSE(hud()._itemButton[0]->interactable());
    EXPECT_EQ(record()._rewindItemCount, 2);
}

TEST_F(Items, TheKeyMGivesTheWandOnlyWithOneInStock) {
    record()._levelUpItemCount = 0;
    // The key obeys the same stock rule as the item buttons: with none left it opens the shop and
    // leaves the wand mode off.
    Key(engine::KeyCode::M);
    EXPECT_FALSE(scene()._isEvolveMode);
    EXPECT_TRUE(ShopUIController::_sharedInstance->gameObject().activeSelf());
    ShopUIController::_sharedInstance->CloseUI();
    record()._levelUpItemCount = 1;
    Key(engine::KeyCode::M);
    EXPECT_TRUE(scene()._isEvolveMode);
}

// The ad layer calls the game's reward hook (index 5) once the video paid out.
TEST_F(Items, TheFreeItemVideoGivesOneOfEach) {
    // All three start at zero, so the exact values below show one item of each kind and not just
    // some increase.
    record()._rewindItemCount = record()._clearItemCount = record()._levelUpItemCount = 0;
    // The hook is called directly through the game's table entry, so no video has to play. The
    // reward must also refresh the count label and leave a stored record.
    GetGameHooks(MainAll::_PlayBuilding2048).reward();
    EXPECT_EQ(record()._rewindItemCount, 1);
    EXPECT_EQ(record()._clearItemCount, 1);
    EXPECT_EQ(record()._levelUpItemCount, 1);
    EXPECT_EQ(hud()._itemCountText[0]->text(), "1");
    const auto stored = engine::PlayerPrefs::GetString(GameDataManager::kStageClearState);
    EXPECT_FALSE(stored.empty());
}

TEST_F(Items, TheShopWithoutAVideoLeavesItselfOpen) {
    ShopUIController::_sharedInstance->SetOnSettingUI();
    // With no video to show, the request must not close the shop, or the player would lose the
    // screen without getting anything.
    ShopUIController::_sharedInstance->ShowVideo();
    EXPECT_TRUE(ShopUIController::_sharedInstance->gameObject().activeSelf());
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(ShopUIController::_sharedInstance->gameObject().activeSelf()) << "the back key closes the shop";
}

}  // namespace
}  // namespace skorvel::building2048::testing

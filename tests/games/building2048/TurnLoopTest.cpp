// Swipes, arrow keys and the turns they start.
#include "games/building2048/AndroidBackButtonManager.h"
#include "games/building2048/ControllerManager.h"
#include "games/building2048/ShopUIController.h"
#include "platform/render/Camera.h"
#include "tests/games/building2048/B2048Fixture.h"

namespace skorvel::building2048::testing {
namespace {

using engine::Vector2;

TEST(Swipes, TheLastDragStepGivesTheDiagonal) {
    struct Case {
        float dx, dy;
        Direction dir;
    };
    // Only the signs of the two parts count and not their sizes: left and up is Upper, left and
    // down is Left, right and up is Right, right and down is Lower. A step straight along one axis
    // fits none of them and gives None.
    for (const Case& c : {Case{-3, 2, Direction::Upper}, Case{-1, -1, Direction::Left}, Case{4, 1, Direction::Right},
                          Case{2, -5, Direction::Lower}, Case{0, 5, Direction::None}, Case{5, 0, Direction::None}})
        EXPECT_EQ(PlaySceneManager::SwipeDirection(c.dx, c.dy), c.dir) << c.dx << "," << c.dy;
}

TEST(Swipes, TallScreensWidenTheCamera) {
    EXPECT_NEAR(PlaySceneManager::CameraSizeFor(0.5f, 6.67f), 7.665f, 1e-3f);
    // This ratio is the limit: from here upwards the size passes through unchanged, and below it,
    // as with 0.5 above, it grows.
    EXPECT_FLOAT_EQ(PlaySceneManager::CameraSizeFor(0.5622189f, 5.0f), 5.0f);
    EXPECT_FLOAT_EQ(PlaySceneManager::CameraSizeFor(0.75f, 5.0f), 5.0f);
}

class TurnLoop : public B2048Test {
protected:
    void SetUp() override {
        B2048Test::SetUp();
        LoadPlay();
        // The value 1 chooses swiping, so a drag is accepted unless a test changes the setting.
        engine::PlayerPrefs::SetInt(GameDataManager::kController, 1);
        // The cell (x, y) has the index 4 * x + y. The tests below read the state that way: 12 is
        // (3, 0), 3 is (0, 3) and 15 is (3, 3).
        SetBoard({1});  // one building at (0, 0), the lowest tile
    }
    static const Vector2 kCentre;
};

const Vector2 TurnLoop::kCentre{270.0f, 480.0f};

TEST_F(TurnLoop, ADragPastFiftyPixelsMovesAlongItsLastStep) {
    // Up-right on screen is Right: (0, 0) slides to (3, 0).
    Drag(kCentre, kCentre + Vector2(60.0f, 60.0f));
    Seconds(0.3f);
    EXPECT_EQ(State()[12], 1);
    // A short drag moves nothing.
    const std::vector<int> before = State();
    // The drag is about 42 pixels long, below the limit of 50, while the first one was about 85.
    Drag(kCentre, kCentre + Vector2(-30.0f, 30.0f));
    Seconds(0.3f);
    EXPECT_EQ(State(), before);
}

TEST_F(TurnLoop, ABentStrokeEndsInTheDirectionOfItsLastStep) {
    engine::InputInjector::FingerDown(0, kCentre);
    Step();
    // Up-right within 50 pixels of the start, then a last step up-left that crosses the 50.
    for (Vector2 at : {kCentre + Vector2(20, 20), kCentre + Vector2(30, 30), kCentre + Vector2(26, 40),
                       kCentre + Vector2(20, 50)}) {
        // The distances from the start are about 28, 42, 48 and 54 pixels, so only the last point
        // crosses the limit. Its step is 6 left and 10 up, although the whole stroke leans to the
        // right and would give Right.
        engine::InputInjector::FingerMove(0, at);
        Step();
    }
    engine::InputInjector::FingerUp(0, kCentre + Vector2(20, 50));
    Step();
    Seconds(0.3f);
    // The last step went up-left: Upper, (0, 0) to (0, 3).
    EXPECT_EQ(State()[3], 1);
}

TEST_F(TurnLoop, ArrowsMoveAlsoWithThePadAndDuringTheWait) {
    engine::PlayerPrefs::SetInt(GameDataManager::kController, 2);
    ControllerManager::_sharedInstance->SetVisible(true);
    Key(engine::KeyCode::RightArrow);
    // The second key arrives before the first turn has ended and must be kept, not dropped, for
    // the building to reach the corner.
    Key(engine::KeyCode::UpArrow);  // inside the first turn's 0.15 s wait
    Seconds(0.4f);
    EXPECT_EQ(State()[15], 1) << "(3, 0) then (3, 3)";
    // Swipes stay refused while the pad is shown.
    const std::vector<int> before = State();
    // At about 113 pixels this drag is long enough, so only the visible pad can be the reason that
    // nothing moves.
    Drag(kCentre, kCentre + Vector2(-80.0f, -80.0f));
    Seconds(0.3f);
    EXPECT_EQ(State(), before);
}

// Keys and the pad do nothing behind the result screen or an open panel.
TEST_F(TurnLoop, KeysAndThePadWaitWhileSomethingCoversTheBoard) {
    const std::vector<int> before = State();
    ShopUIController::_sharedInstance->SetOnSettingUI();
    Key(engine::KeyCode::RightArrow);
    ControllerManager::_sharedInstance->PressRightButton();
    Key(engine::KeyCode::E);
    Seconds(0.3f);
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(scene()._isEvolveMode);
    ShopUIController::_sharedInstance->CloseUI();
    // The flag is set directly, which covers the board without running the animations of the
    // result screen.
    hud()._isResultUI = true;
    Key(engine::KeyCode::RightArrow);
    Seconds(0.3f);
    EXPECT_EQ(State(), before);
    hud()._isResultUI = false;
    // The same key now moves the building, which proves that the earlier silence came from the
    // covers and not from a board that could not move.
    Key(engine::KeyCode::RightArrow);
    Seconds(0.3f);
    EXPECT_NE(State(), before);
}

TEST_F(TurnLoop, TheKeyEOpensTheShopWithoutAWand) {
    record()._levelUpItemCount = 1;
    Key(engine::KeyCode::E);
    EXPECT_TRUE(scene()._isEvolveMode);
    // The mode is left again, so the second press of E starts from the same state and differs only
    // in the number of wands.
    scene().SetOnOffEvolveMode(false);
    record()._levelUpItemCount = 0;
    Key(engine::KeyCode::E);
    EXPECT_FALSE(scene()._isEvolveMode);
    EXPECT_TRUE(ShopUIController::_sharedInstance->gameObject().activeSelf());
}

TEST_F(TurnLoop, AnAbsentControlSettingRefusesSwipesAfterTheFirst) {
    // The setup stored a control choice, so the key has to be removed to get the state of a player
    // who never chose.
    engine::PlayerPrefs::DeleteKey(GameDataManager::kController);
    Drag(kCentre, kCentre + Vector2(60.0f, 60.0f));
    Seconds(0.3f);
    EXPECT_FALSE(scene()._isInputEnable);
}

TEST_F(TurnLoop, ATurnSpawnsScoresAndCountsAndTheBoardSurvivesANewGame) {
    // Equal buildings lie next to each other along x, so the left key merges them into one and the
    // turn then adds a new one.
    SetBoard({1, 0, 0, 0, 1});  // (0, 0) and (1, 0)
    board()._score = 0;
    Key(engine::KeyCode::LeftArrow);
    Seconds(0.3f);
    EXPECT_EQ(scene()._moveCount, 1);
    // The new building brings 4 points and the merge 5, which gives 9 only because the score was
    // set to 0 before.
    EXPECT_EQ(board().GetCurrentScore(), 4 + 5) << "a stone-age spawn and one merge of level 1";
    // The board and the scene are reset separately: the board starts its score and its history
    // anew, with one state in it, and the scene sets the move count back to 0.
    board().RegenerateBoard(0);
    scene().RegenerateGame();
    EXPECT_EQ(scene()._moveCount, 0);
    EXPECT_EQ(board().GetPrevStateCount(), 1);
    EXPECT_EQ(board().GetCurrentScore(), 0);
}

}  // namespace
}  // namespace skorvel::building2048::testing

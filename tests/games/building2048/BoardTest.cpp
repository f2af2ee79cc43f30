// The move and merge rule, the spawn and score arithmetic and the blocked-board test.
#include "tests/games/building2048/B2048Fixture.h"

#include "platform/core/Random.h"

namespace skorvel::building2048::testing {
namespace {

// The board index of a line's k-th cell, counted from the leading edge of a move (line 0).
int Cell(Direction dir, int k) {
    // An index is row x 4 + column. Upper and Lower run along the columns of row 0, Left and Right
    // along the rows of column 0. For Left, k = 2 gives index 8; for Right, k = 0 gives 12, the
    // far row. The numbers hold for a board of size 4.
    switch (dir) {
        case Direction::Upper: return 3 - k;        // (0, 3 - k)
        case Direction::Left: return k * 4;         // (k, 0)
        case Direction::Right: return (3 - k) * 4;  // (3 - k, 0)
        default: return k;                          // (0, k)
    }
}

// Most tests lay out a board with SetBoard, move it, and read it back as a flat list of levels
// with 0 for an empty cell. A move and the spawn after it are separate calls, so the result of a
// move can be checked before Respawn adds a building.
class Board : public B2048Test {
protected:
    void SetUp() override {
        B2048Test::SetUp();
        LoadPlay();
    }
    // Lays one line out against the leading edge, moves, and reads the line back.
    std::vector<int> MoveLine(Direction dir, const std::vector<int>& line) {
        // The other twelve cells stay empty, so the counted moves and points come from this line
        // alone.
        std::vector<int> levels(16, 0);
        for (size_t k = 0; k < line.size(); ++k) levels[static_cast<size_t>(Cell(dir, static_cast<int>(k)))] = line[k];
        SetBoard(levels);
        // Both the move count and the merge points add up over calls, so they are cleared before
        // the move under test.
        board().SetMoveCount(0);
        board()._matchingScore = 0;
        board().MoveTileDirection(dir);
        const std::vector<int> after = State();
        std::vector<int> out;
        for (int k = 0; k < 4; ++k) out.push_back(after[static_cast<size_t>(Cell(dir, k))]);
        return out;
    }
};

TEST_F(Board, LinesMoveAndMergeTowardsTheLeadingEdgeOnceEach) {
    struct Case {
        const char* name;
        std::vector<int> line;
        std::vector<int> after;
        // Counts one for each cell a tile slides and one for each merge. In {0, 0, 2, 2} both
        // tiles slide two cells and then merge: 2 + 2 + 1 = 5.
        int moves;
        // Points are five times the level of the merged pair: two pairs of level 2 give 10 + 10 =
        // 20, and a pair of level 8 gives 40.
        int matching;
    };
    const Case cases[] = {
        {"four equal merge in pairs", {2, 2, 2, 2}, {3, 3, 0, 0}, 4, 20},
        {"a made building does not merge again", {2, 2, 3, 0}, {3, 3, 0, 0}, 2, 10},
        {"the leading pair waits", {3, 2, 2, 0}, {3, 3, 0, 0}, 1, 10},
        {"a full line of others stays", {1, 2, 3, 4}, {1, 2, 3, 4}, 0, 0},
        {"a slide counts each tile and the merge", {0, 0, 2, 2}, {3, 0, 0, 0}, 5, 10},
        {"two wonders never merge", {9, 9, 0, 0}, {9, 9, 0, 0}, 0, 0},
        {"two below the wonder make it", {8, 8, 0, 0}, {9, 0, 0, 0}, 1, 40},
    };
    // The same table serves all four directions, because Cell lists a line from its leading edge
    // whichever way the move goes.
    for (Direction dir : {Direction::Upper, Direction::Left, Direction::Right, Direction::Lower})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " towards " + std::to_string(static_cast<int>(dir)));
            EXPECT_EQ(MoveLine(dir, c.line), c.after);
            EXPECT_EQ(board().GetMoveCount(), c.moves);
            EXPECT_EQ(board()._matchingScore, c.matching);
            // Ends the move as play does, with a spawn. The next case replaces the whole board, so
            // the new building does not disturb it.
            board().Respawn(1);
        }
}

TEST_F(Board, NoneAndAFullBoardWithoutPairsMoveNothing) {
    // A checkerboard of 1 and 2: no cell is empty and no neighbours are equal on either axis.
    const std::vector<int> full{1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1};
    SetBoard(full);
    board().SetMoveCount(0);
    board().MoveTileDirection(Direction::None);
    for (Direction dir : {Direction::Upper, Direction::Left, Direction::Right, Direction::Lower}) board().MoveTileDirection(dir);
    EXPECT_EQ(board().GetMoveCount(), 0);
    EXPECT_EQ(State(), full);
    EXPECT_FALSE(board().CheckMovable(Direction::Upper));
    EXPECT_FALSE(board().CheckMovable(Direction::Left));
}

TEST_F(Board, MovabilityDependsOnTheAxisAndIgnoresWonders) {
    // A pair along the rows (columns 0 and 1 of row 0) only.
    SetBoard({3, 3, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1});
    // Cells 0 and 1 lie side by side in a row, so a move along the columns can merge them in
    // either direction. The other axis has no equal neighbours and stays blocked.
    EXPECT_TRUE(board().CheckMovable(Direction::Upper));
    EXPECT_TRUE(board().CheckMovable(Direction::Lower));
    EXPECT_FALSE(board().CheckMovable(Direction::Left));
    EXPECT_FALSE(board().CheckMovable(Direction::Right));
    SetBoard({9, 9, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1});
    // The only equal neighbours are now two buildings of the top level, which do not merge, so the
    // board counts as blocked.
    EXPECT_FALSE(board().CheckMovable(Direction::Upper));
    SetBoard({0, 9, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1});
    // One empty cell makes both axes movable, even for Upper, whose leading edge is at the other
    // end of that row.
    EXPECT_TRUE(board().CheckMovable(Direction::Upper));
    EXPECT_TRUE(board().CheckMovable(Direction::Left));
}

TEST_F(Board, ASpawnAddsTwiceItsLevelAndTheMovesMergePoints) {
    SetBoard({3, 3, 1, 1});
    board()._score = 100;
    board()._matchingScore = 0;
    board().MoveTileDirection(Direction::Lower);
    EXPECT_EQ(board()._matchingScore, 20);  // 5 x 3 and 5 x 1
    const int states = board().GetPrevStateCount();
    board().Respawn(1);
    // 100 + 20 for the merges + 2 x 1 for the spawned level 1 = 122. Respawn adds the merge points
    // to the score and then clears them, so they are not counted twice.
    EXPECT_EQ(board().GetCurrentScore(), 122);
    EXPECT_EQ(board()._matchingScore, 0);
    // Each spawn adds a state to the undo history until it holds 25.
    EXPECT_EQ(board().GetPrevStateCount(), std::min(states + 1, 25));
    int buildings = 0;
    for (int level : State()) buildings += level > 0;
    EXPECT_EQ(buildings, 3) << "two merged, one spawned";
}

TEST_F(Board, SpawnLevelsFollowTheAge) {
    // A fixed seed makes the random run repeatable.
    engine::Random::InitState(7);
    int twos = 0;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(PlayBoardController::SpawnLevel(0), 2);
        EXPECT_EQ(PlayBoardController::SpawnLevel(1), 1);
        const int level = PlayBoardController::SpawnLevel(3);
        ASSERT_TRUE(level == 1 || level == 2);
        twos += level == 2;
    }
    // About one in ten is a level 2. The margin of 35 is over three times the usual spread for
    // 1000 draws, which is close to 9.5.
    EXPECT_NEAR(twos, 100, 35);
}

TEST_F(Board, TheSpaceBoardSpawnsTwiceButScoresTheFirstOnly) {
    record()._selectedAgeIndex = 5;
    // The old board is taken down before the new one is built, as the size goes from 16 cells to
    // 25. The age index in the record is changed first so that both agree.
    board().DestroyBoard();
    board().InitBoard(5);
    ASSERT_EQ(board().GetMapSize(), 5);
    int before = 0;
    for (int level : State()) before += level > 0;
    board()._score = 0;
    board().Respawn(1);
    int after = 0;
    for (int level : State()) after += level > 0;
    EXPECT_EQ(after, before + 2);
    // Two buildings appear, but the score rises by 2 x 1 once; scoring both would give 4.
    EXPECT_EQ(board().GetCurrentScore(), 2);
}

TEST_F(Board, TheSecondBlockedSwipeInARowEndsTheGame) {
    SetBoard({1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1});
    Key(engine::KeyCode::UpArrow);
    // The first blocked swipe gives a warning and the game goes on.
    EXPECT_TRUE(scene()._isUseItemNoti);
    EXPECT_FALSE(hud()._isResultUI);
    // An item in between does not clear the warning.
    board().UndoPlayBoard();
    // The undo has changed the board, so the blocked layout is put back to make the next swipe
    // fail as well.
    SetBoard({1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1});
    LogLines log(engine::LogLevel::Info);
    // A different direction counts as the second blocked swipe too.
    Key(engine::KeyCode::LeftArrow);
    EXPECT_TRUE(log.Has("Game Over"));
    EXPECT_TRUE(hud()._isResultUI);
}

TEST_F(Board, AMovingSwipeClearsTheWarning) {
    SetBoard({1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1});
    Key(engine::KeyCode::UpArrow);
    ASSERT_TRUE(scene()._isUseItemNoti);
    // A lone building at column 0 has room to slide to column 3, so this swipe does move something
    // and the warning is dropped.
    SetBoard({1, 0, 0, 0});
    Key(engine::KeyCode::UpArrow);
    EXPECT_FALSE(scene()._isUseItemNoti);
}

TEST_F(Board, TheFirstWonderOfAnAgeUnlocksTheNextOnce) {
    SetBoard({8, 8});
    board().MoveTileDirection(Direction::Lower);
    EXPECT_TRUE(record()._isAgeUnlock[1]);
    // Building indexes start at 0, so 8 stands for level 9, the result of merging two buildings of
    // level 8.
    EXPECT_EQ(record()._unlockBuildingIndex[0], 8);
    EXPECT_TRUE(GameDataManager::GetIsUnlockNewAge(1));
    EXPECT_EQ(board().GetCurrentMaxLevel(), 9);
    // The flag is cleared by hand, so if the second merge announced the age again it would be
    // seen. The age itself stays unlocked.
    GameDataManager::SetIsUnlockNewAge(1, false);
    SetBoard({8, 8});
    board().MoveTileDirection(Direction::Lower);
    EXPECT_FALSE(GameDataManager::GetIsUnlockNewAge(1)) << "already unlocked";
}

}  // namespace
}  // namespace skorvel::building2048::testing

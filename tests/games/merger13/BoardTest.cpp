// The board's rules without a scene: new boards, stars at game over, the undo stack.
#include <algorithm>
#include <map>

#include "Merger13Fixture.h"

namespace skorvel::merger13::testing {
namespace {

using BoardRules = Merger13App;

// For size 5 this means exactly one 6, at least four 1s, nothing outside 1 to 6, and no more than
// one of 2 to 5 absent. Seeding before each deal makes a failing board repeatable.
TEST_F(BoardRules, ANewBoardHasOneTopTileEnoughOnesAndAtMostOneNumberLeftOut) {
    for (int size : {3, 5, 7}) {
        for (int seed = 1; seed <= 150; ++seed) {
            SCOPED_TRACE(::testing::Message() << "size " << size << " seed " << seed);
            engine::Random::InitState(seed);
            const Grid grid = Systems::BoardTile.GetStartNumbers(size);
            ASSERT_EQ(static_cast<int>(grid.size()), size);
            std::map<int, int> count;
            for (const auto& row : grid) {
                ASSERT_EQ(static_cast<int>(row.size()), size);
                for (int n : row) ++count[n];
            }
            EXPECT_EQ(count[size + 1], 1);
            EXPECT_GE(count[1], size - 1);
            EXPECT_EQ(count.begin()->first, 1);
            EXPECT_EQ(count.rbegin()->first, size + 1);
            int missing = 0;
            for (int n = 2; n <= size; ++n) missing += count[n] == 0;
            EXPECT_LE(missing, 1);
        }
    }
}

TEST_F(BoardRules, GameOverStarsFollowTheBoardMaximum) {
    struct Case {
        int max, lo, hi;
    };
    // Maximums up to 6 share the lowest range, and each listed one from 7 up has its own. The last
    // two cases, 130 for 14 and 190 for 20, fit a rise of 10 per number.
    for (const Case& c : {Case{1, 10, 15}, Case{6, 10, 15}, Case{7, 15, 20}, Case{8, 20, 27}, Case{9, 27, 40},
                          Case{10, 40, 55}, Case{11, 55, 80}, Case{12, 80, 100}, Case{13, 100, 130},
                          Case{14, 130, 140}, Case{20, 190, 200}}) {
        SCOPED_TRACE(c.max);
        Components::GameBoard.maxNumber = c.max;
        int lo = 1 << 30, hi = -1;
        // The widest range, 100 to 130, has 31 values, so 600 even draws all but surely hit both
        // ends.
        for (int i = 0; i < 600; ++i) {
            const int stars = Systems::BoardTile.GetStarGameOver();
            lo = std::min(lo, stars);
            hi = std::max(hi, stars);
        }
        // Both ends come out: the draw includes them.
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
    }
}

TEST_F(BoardRules, TheUndoStackKeepsTheNewestSnapshotsUpToItsDepth) {
    Board& board = Components::GameBoard;
    board.size = 1;
    board.InitUndo(3, 1);
    Tile tile;
    board.tiles = {{&tile}};
    // Five saves go into three slots, so 1 and 2 are pushed out and the rest come back newest
    // first.
    for (int n = 1; n <= 5; ++n) {
        tile.number = n;
        Systems::BoardTile.SaveToUndo();
    }
    EXPECT_EQ(board.undoCount, 3);
    std::vector<int> popped;
    while (Systems::BoardTile.IsHaveSavedUndo()) popped.push_back(Systems::BoardTile.LoadFromUndo()[0][0]);
    EXPECT_EQ(popped, (std::vector<int>{5, 4, 3}));
    // A new board of the same depth keeps the arrays but offers no undo.
    tile.number = 9;
    // Leaves a snapshot behind, so InitUndo has something to discard.
    Systems::BoardTile.SaveToUndo();
    board.InitUndo(3, 1);
    EXPECT_FALSE(Systems::BoardTile.IsHaveSavedUndo());
    // The shared board points at the local tile, which dies when the test returns.
    board.tiles.clear();
}

}  // namespace
}  // namespace skorvel::merger13::testing

// Playing the board by taps: groups of several shapes merging with their score, falls and
// refills; a new maximum wiping the minimum; the target; game over and its stars; and taps at the
// wrong moment (while tiles move, during a new board's appearance, after a restart).
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "Merger13Fixture.h"
#include "games/merger13/framework/SecurityPlayerPrefs.h"
#include "platform/ui/Text.h"

namespace skorvel::merger13::testing {
namespace {

using Cell = std::pair<int, int>;  // row, column

// A board with no two equal neighbours: 5 and 6 in a checkerboard.
Grid Checkerboard(int size = 5) {
    Grid grid(static_cast<size_t>(size), std::vector<int>(static_cast<size_t>(size)));
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = (r + c) % 2 ? 5 : 6;
    return grid;
}

Grid With(Grid grid, const std::set<Cell>& cells, int number) {
    for (const auto& [r, c] : cells) grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = number;
    return grid;
}

// The board after the removed cells' tiles are gone, the tapped one holds its new number and every
// column has fallen; 0 marks a cell a refill tile comes into.
Grid AfterFalls(const Grid& before, const std::set<Cell>& removed, Cell tapped, int tappedNumber) {
    const int size = static_cast<int>(before.size());
    Grid after(before.size(), std::vector<int>(before.size(), 0));
    for (int c = 0; c < size; ++c) {
        int to = 0;
        for (int r = 0; r < size; ++r) {
            if (removed.contains({r, c})) continue;
            after[static_cast<size_t>(to++)][static_cast<size_t>(c)] =
                Cell{r, c} == tapped ? tappedNumber : before[static_cast<size_t>(r)][static_cast<size_t>(c)];
        }
    }
    return after;
}

class PlayTest : public Merger13Test {
protected:
    void SetUp() override {
        Merger13Test::SetUp();
        game().targetNumber = 99;  // no goal popup unless a test asks for one
    }
    // Every cell as expected (a refill within 1..cap), every tile record on its cell's centre.
    static void ExpectBoard(const Grid& expected, int cap) {
        const Grid actual = Numbers();
        for (int r = 0; r < board().size; ++r)
            for (int c = 0; c < board().size; ++c) {
                SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c);
                const int want = expected[static_cast<size_t>(r)][static_cast<size_t>(c)];
                const int got = actual[static_cast<size_t>(r)][static_cast<size_t>(c)];
                if (want == 0) {
                    EXPECT_GE(got, 1);
                    EXPECT_LE(got, cap);
                } else {
                    EXPECT_EQ(got, want);
                }
                const Tile& t = At(r, c);
                EXPECT_EQ(t.row, r);
                EXPECT_EQ(t.col, c);
                EXPECT_EQ(t.transform->position(), board().gridPos[static_cast<size_t>(r)][static_cast<size_t>(c)]);
            }
        EXPECT_EQ(static_cast<int>(Components::MapTile->Map().size()), board().size * board().size);
    }
    int CountRaised(const std::shared_ptr<EventObject>& event) {
        auto counter = std::make_shared<int>(0);
        events().ListenEvent(*event, [counter](EventParam) { ++*counter; });
        counters.push_back(counter);
        return static_cast<int>(counters.size()) - 1;
    }
    std::vector<std::shared_ptr<int>> counters;
};

using FirstBoard = Merger13Test;

TEST_F(FirstBoard, IsDealtAndInPlayAfterItsAppearance) {
    EXPECT_EQ(state(), MergerGameState::PLAY);
    EXPECT_EQ(board().size, tuning().size);
    EXPECT_EQ(board().maxNumber, tuning().size + 1);
    EXPECT_EQ(game().countAppPlay, 1);
    EXPECT_EQ(game().targetNumber, tuning().normalTargetNumber);
    EXPECT_FALSE(Systems::BoardTile.IsHaveSavedUndo());
    // The max-star shows on the board's top tile only.
    for (int r = 0; r < board().size; ++r)
        for (int c = 0; c < board().size; ++c)
            EXPECT_EQ(At(r, c).star->activeSelf(), At(r, c).number == board().maxNumber);
}

TEST_F(PlayTest, GroupsOfEveryShapeMergeIntoTheTappedTileScoreAndRefill) {
    struct Case {
        const char* name;
        std::set<Cell> group;
        Cell tapped;
    };
    const Case cases[] = {
        {"pair", {{0, 0}, {0, 1}}, {0, 0}},
        {"column tapped at its top", {{0, 2}, {1, 2}, {2, 2}}, {2, 2}},
        {"L", {{4, 0}, {3, 0}, {2, 0}, {2, 1}, {2, 2}}, {2, 2}},
        {"T", {{1, 1}, {1, 2}, {1, 3}, {2, 2}, {0, 2}}, {1, 2}},
        {"square", {{3, 3}, {3, 4}, {4, 3}, {4, 4}}, {3, 3}},
        {"U", {{4, 1}, {3, 1}, {3, 2}, {3, 3}, {4, 3}}, {4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnsurePlay();
        const Grid before = With(Checkerboard(), c.group, 2);
        SetBoard(before);
        const int score = game().score;
        Tap(c.tapped.first, c.tapped.second);
        EXPECT_EQ(state(), MergerGameState::MOVE_DOWN);
        Settle();
        ASSERT_NE(state(), MergerGameState::MOVE_DOWN);
        const int k = static_cast<int>(c.group.size());
        EXPECT_EQ(game().score, score + k * 2);
        std::set<Cell> removed = c.group;
        removed.erase(c.tapped);
        // Up to 6 on the board, so refills hold 1 to 3; 3 is not above it, so nothing is wiped.
        ExpectBoard(AfterFalls(before, removed, c.tapped, 3), 3);
        EXPECT_TRUE(Systems::BoardTile.IsHaveSavedUndo());
    }
}

TEST_F(PlayTest, AnLShapedGroupSlidesAroundTheCornerAndArrivesTogether) {
    const std::set<Cell> group = {{4, 0}, {3, 0}, {2, 0}, {2, 1}, {2, 2}};
    SetBoard(With(Checkerboard(), group, 2));
    std::vector<Tile*> members;
    for (const Cell& cell : group)
        if (cell != Cell{2, 2}) members.push_back(&At(cell.first, cell.second));
    Tile* far = &At(4, 0);
    Tile* end = &At(2, 2);
    const engine::Vector3 corner = board().gridPos[2][0], top = board().gridPos[4][0], target = board().gridPos[2][2];
    Tap(2, 2);
    int frames = 0;
    std::map<Tile*, int> arrived;
    while (end->number == 2 && frames < 60) {
        const engine::Vector3 p = far->transform->position();
        const bool onColumn = std::fabs(p.x - corner.x) < 1e-4f && p.y <= top.y + 1e-4f && p.y >= corner.y - 1e-4f;
        const bool onRow = std::fabs(p.y - corner.y) < 1e-4f && p.x >= corner.x - 1e-4f && p.x <= target.x + 1e-4f;
        EXPECT_TRUE(onColumn || onRow) << "off the cells' path at frame " << frames;
        for (Tile* m : members)
            if (m->transform->position() == target) arrived.emplace(m, frames);
        Step();
        ++frames;
    }
    // Together, but for the rounding of the frames' steps.
    for (Tile* m : members) {
        const auto it = arrived.find(m);
        EXPECT_GE(it == arrived.end() ? frames : it->second, frames - 1);
    }
    EXPECT_EQ(end->number, 3);
    // The whole slide takes the merge time, however long each member's path.
    EXPECT_NEAR(frames * kFrame, tuning().timeMergeTile, 3 * kFrame);
}

TEST_F(PlayTest, ANewMaximumWipesEveryTileOfTheMinimumInTheSameMove) {
    // Top row first: 6 is the maximum; merging the 6s makes 7 and wipes the 1s.
    const Grid before = FromTop({{1, 2, 3, 4, 5},
                                 {5, 4, 1, 2, 3},
                                 {2, 3, 4, 5, 1},
                                 {4, 5, 2, 3, 4},
                                 {6, 6, 5, 1, 2}});
    SetBoard(before);
    Tap(0, 1);
    Settle();
    std::set<Cell> removed = {{0, 0}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (before[static_cast<size_t>(r)][static_cast<size_t>(c)] == 1) removed.insert({r, c});
    EXPECT_EQ(board().maxNumber, 7);
    ExpectBoard(AfterFalls(before, removed, {0, 1}, 7), 4);
    EXPECT_EQ(game().score, 12);

    // A merge into a number at or below the maximum wipes nothing.
    const Grid second = FromTop({{1, 2, 3, 4, 5},
                                 {5, 4, 1, 2, 3},
                                 {2, 3, 4, 5, 1},
                                 {4, 5, 2, 3, 4},
                                 {7, 1, 5, 6, 6}});
    SetBoard(second);
    Tap(0, 3);
    Settle();
    ExpectBoard(AfterFalls(second, {{0, 4}}, {0, 3}, 7), 4);
}

TEST_F(PlayTest, ABoardOfOneNumberMergesWhollyIntoTheTappedTile) {
    SetBoard(Grid(5, std::vector<int>(5, 3)));
    Tile* tapped = &At(2, 2);
    Tap(2, 2);
    Settle();
    ASSERT_NE(state(), MergerGameState::MOVE_DOWN);
    EXPECT_EQ(game().score, 25 * 3);
    // The tapped tile survives as 4 and falls to the bottom; the other 24 cells are refills.
    Grid expected(5, std::vector<int>(5, 0));
    expected[0][2] = 4;
    ExpectBoard(expected, 3);
    EXPECT_EQ(&At(0, 2), tapped);
}

TEST_F(PlayTest, TapsWhileTilesMoveOrAfterGameOverChangeNothing) {
    SetBoard(With(Checkerboard(), {{0, 0}, {0, 1}, {1, 1}}, 2));
    Tap(0, 0);
    ASSERT_EQ(state(), MergerGameState::MOVE_DOWN);
    const int score = game().score;
    Tap(3, 3);
    Tap(0, 1);
    Settle();
    EXPECT_EQ(game().score, score);
    EXPECT_EQ(board().undoCount, 1);

    // A tile with no equal neighbour: nothing changes.
    EnsurePlay();
    SetBoard(Checkerboard());
    const Grid still = Numbers();
    Tap(2, 2);
    EXPECT_EQ(state(), MergerGameState::PLAY);
    EXPECT_EQ(Numbers(), still);
    EXPECT_EQ(board().undoCount, 1);

    spawn().GameOver();
    Tap(2, 2);
    Step(30);
    EXPECT_EQ(Numbers(), still);
}

TEST_F(PlayTest, ReachingTheTargetRaisesOneEventMovesTheTargetAndShowsTheGoal) {
    const int raised = CountRaised(eventList().GAME_GET_TARGET);
    struct Case {
        int target, expectedTarget;
    };
    // Passing the target by more than one still raises once, and the target moves by one.
    for (const Case& c : {Case{7, 8}, Case{5, 6}}) {
        SCOPED_TRACE(c.target);
        *counters[static_cast<size_t>(raised)] = 0;
        game().targetNumber = c.target;
        SetBoard(With(Checkerboard(), {{0, 0}, {0, 1}}, 6));
        Tap(0, 0);
        Settle();
        EXPECT_EQ(*counters[static_cast<size_t>(raised)], 1);
        EXPECT_EQ(game().targetNumber, c.expectedTarget);
        EXPECT_TRUE(hud().m_GetTarget->activeSelf());
        EXPECT_EQ(hud().m_TextTarget->text(), "7");
        EXPECT_EQ(hud().m_TextNextTarget->text(), "You made 7\nNow <color=#FCC113>8</color> is your new goal!");
        // The record is written with the new target at once.
        const auto stored = Stored(DataController::SAVE_DATA);
        ASSERT_TRUE(stored);
        EXPECT_EQ((*stored)["targetNumber"], c.expectedTarget);
        Click("Ok");
        EXPECT_FALSE(hud().m_GetTarget->activeSelf());
        EXPECT_EQ(state(), MergerGameState::PLAY);
    }
    EXPECT_EQ(UIController::GoalMessage(13), "You made 13\nNow <color=#FCC113>14</color> is your new goal!");
}

TEST_F(PlayTest, GameOverAwardsStarsByTheMaximumAndKeepsThemAtOnce) {
    struct Case {
        int max, lo, hi;
    };
    for (const Case& c : {Case{6, 10, 15}, Case{9, 27, 40}, Case{13, 100, 130}, Case{14, 130, 140}}) {
        SCOPED_TRACE(c.max);
        Raise(eventList().UI_RESTART);
        Settle();
        const int stars = game().star;
        SetBoard(With(Checkerboard(), {{2, 2}}, c.max));
        // After a fall with no two equal tiles touching, the game is over.
        spawn().CheckMoveDownEnd();
        ASSERT_EQ(state(), MergerGameState::NONE);
        EXPECT_GE(Components::Temp.starAdd, c.lo);
        EXPECT_LE(Components::Temp.starAdd, c.hi);
        EXPECT_EQ(game().star, stars + Components::Temp.starAdd);
        // Written at game over, so leaving before the next board keeps them; the board is dropped.
        const auto record = Stored(DataController::SAVE_DATA);
        ASSERT_TRUE(record);
        EXPECT_EQ((*record)["star"], game().star);
        EXPECT_EQ(SecurityPlayerPrefs::GetString(DataController::SAVE_GAME, ""), "null");
        EXPECT_EQ(Components::MapTileFill->Map().size(), 0u);
    }
}

TEST_F(PlayTest, OneTouchingPairAfterAFallKeepsTheGameGoing) {
    SetBoard(With(Checkerboard(), {{4, 3}, {4, 4}}, 1));
    spawn().CheckMoveDownEnd();
    EXPECT_EQ(state(), MergerGameState::PLAY);
    EXPECT_EQ(Components::MapTileFill->Map().size(), 1u);
}

TEST_F(PlayTest, ARestartDuringAMoveStopsTheOldBoardAndTapsWaitForTheNewOne) {
    for (int framesIntoMove : {2, 14, 20}) {
        SCOPED_TRACE(framesIntoMove);
        SetBoard(With(Checkerboard(), {{1, 1}, {1, 2}, {2, 2}, {3, 2}}, 2));
        Tap(3, 2);
        Step(framesIntoMove);  // sliding, wiping or falling
        Click("Pause");
        Click("Restart");
        ASSERT_TRUE(spawn().m_AppearTween.IsActive());
        const int score = game().score;
        EXPECT_EQ(score, 0);
        // Taps during the new board's appearance are ignored.
        Tap(0, 0);
        Tap(1, 1);
        Settle();
        ASSERT_EQ(state(), MergerGameState::PLAY);
        EXPECT_EQ(game().score, 0);
        Step(60);  // nothing of the old board is still moving
        ExpectBoard(Grid(5, std::vector<int>(5, 0)), 6);
        EXPECT_FALSE(spawn().IsFalling());
        EXPECT_FALSE(hud().m_Pause->activeSelf());
        // The new board plays.
        SetBoard(With(Checkerboard(), {{0, 0}, {0, 1}}, 2));
        Tap(0, 0);
        Settle();
        EXPECT_EQ(game().score, 4);
        Raise(eventList().UI_RESTART);
        Settle();
    }
}

}  // namespace
}  // namespace skorvel::merger13::testing

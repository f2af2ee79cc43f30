// The undo history: its 25 states, the two preference strings and the board it rebuilds.
#include "games/building2048/UndoHistory.h"
#include "tests/games/building2048/B2048Fixture.h"

namespace skorvel::building2048::testing {
namespace {

// Checks the undo history first as bare text, then through a live board. The early tests pass
// strings straight to the joiner and the reader, by way of a helper that returns the parsed states
// and, on request, the scores. The later ones set tiles, save states and undo, reload or pause,
// then compare cells and score. The two halves meet in the stored strings, which a test can plant
// before LoadPlay reads them.
std::vector<BoardState> States(const std::string& undo, const std::string& scores, std::vector<int32_t>* readScores = nullptr) {
    std::vector<BoardState> states;
    std::vector<int32_t> s;
    UndoHistory::Read(undo, scores, states, s);
    if (readScores) *readScores = s;
    return states;
}

// State i is sixteen cells of value i with a score of i * 10, so a value tells its own position.
// Of states 0 to 29 the newest 25 stay, 5 to 29, which puts 50 first and 290 last.
TEST(UndoStrings, JoinAndReadBackTheNewestTwentyFive) {
    std::vector<BoardState> states;
    std::vector<int32_t> scores;
    for (int i = 0; i < 30; ++i) {
        states.push_back(BoardState(16, i));
        scores.push_back(i * 10);
    }
    const std::string undo = UndoHistory::JoinStates(states), score = UndoHistory::JoinScores(scores);
    std::vector<int32_t> readScores;
    const auto read = States(undo, score, &readScores);
    ASSERT_EQ(read.size(), 25u);
    EXPECT_EQ(read.front(), BoardState(16, 5));
    EXPECT_EQ(readScores.front(), 50);
    EXPECT_EQ(readScores.back(), 290);
    EXPECT_EQ(UndoHistory::JoinStates({{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}}), "0-0-1-0-0-0-0-0-0-0-0-0-0-1-0-0");
}

TEST(UndoStrings, OddStoredTextReadsAsNoHistory) {
    struct Case {
        const char* name;
        const char* undo;
        const char* scores;
        size_t states;
        // Whether "No Matching" is logged. It marks two lists that parse but differ in length,
        // here 3 states against 2 scores; unreadable text gives no history without that line.
        bool noMatching;
    };
    const Case cases[] = {
        {"two states", "1-0/2-0", "4-8", 2, false},
        {"empty pieces skipped", "1-0//2-0/", "4--8-", 2, false},
        {"one piece reads nothing", "1-0", "4", 0, false},
        {"counts differ", "1-0/2-0/3-0", "4-8", 0, true},
        {"letters", "1-x/2-0", "4-8", 0, false},
        {"a sign or a space", "1-+2/2-0", "4- 8", 0, false},
        {"too large for an int", "1-0/99999999999-0", "4-8", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogLines log(engine::LogLevel::Info);
        EXPECT_EQ(States(c.undo, c.scores).size(), c.states);
        EXPECT_EQ(log.Has("No Matching"), c.noMatching);
    }
}

class Undo : public B2048Test {};

TEST_F(Undo, ThirtySpawnsKeepTwentyFiveAndUndoStopsAtTheOldest) {
    LoadPlay();
    for (int i = 0; i < 30; ++i) {
        // Back to a single tile each round, since thirty spawns without a merge would overrun the
        // sixteen cells.
        SetBoard({1});
        board().Respawn(1);
    }
    EXPECT_EQ(board().GetPrevStateCount(), 25);
    // An undo drops the newest state and shows the one before it, so 25 states allow 24 undos. The
    // 25th call finds a single state left and leaves the board alone.
    for (int i = 0; i < 24; ++i) board().UndoPlayBoard();
    EXPECT_EQ(board().GetPrevStateCount(), 1);
    const std::vector<int> oldest = State();
    board().UndoPlayBoard();
    EXPECT_EQ(State(), oldest);
}

TEST_F(Undo, UndoRebuildsThePreviousStateAndKeepsTheScore) {
    LoadPlay();
    SetBoard({2, 0, 0, 0, 0, 3});
    board().SaveCurrentBuildingState();
    // Set after the first save, so 40 at the end shows that undo does not go back to the score of
    // the state it rebuilds.
    board()._score = 40;
    SetBoard({4});
    board().SaveCurrentBuildingState();
    board().UndoPlayBoard();
    EXPECT_EQ(State(), (std::vector<int>{2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(board().GetCurrentScore(), 40);
}

TEST_F(Undo, TheBoardComesBackOnTheNextVisit) {
    LoadPlay();
    SetBoard({3, 0, 0, 0, 0, 2});
    board()._score = 70;
    board().SaveCurrentBuildingState();
    const std::vector<int> left = State();
    board().SavePrevTileData();
    LoadPlay();
    EXPECT_EQ(State(), left);
    EXPECT_EQ(board().GetCurrentScore(), 70);
    EXPECT_EQ(board().GetCurrentMaxLevel(), 0);
    // An undo right after the restore rebuilds the state before it.
    board().UndoPlayBoard();
    EXPECT_NE(State(), left);
}

TEST_F(Undo, AStoneAgeOneComesBackAsATwo) {
    // The last piece is the newest state and the one rebuilt. Its cell 0 holds 1 and the older
    // state's holds 0, so the 2 comes from raising the stored 1.
    GameDataManager::SetUndoData("0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-2/1-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0");
    GameDataManager::SetPrevScoreData("4-8");
    LoadPlay();
    EXPECT_EQ(State()[0], 2);
}

// A history that does not fit the board is dropped instead of indexing past it.
TEST_F(Undo, AHistoryThatDoesNotFitIsDropped) {
    struct Case {
        const char* name;
        std::string undo;
    };
    std::string fiveByFive;
    // Two pieces to match the two scores, so the text itself parses and the 25 cells are what
    // rules it out.
    for (int s = 0; s < 2; ++s) {
        if (s) fiveByFive += "/";
        for (int k = 0; k < 25; ++k) fiveByFive += (k ? "-" : "") + std::string(k == 0 ? "1" : "0");
    }
    const Case cases[] = {
        {"a 5x5 history on a 4x4 board", fiveByFive},
        {"a level above the wonder", "1-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0/12-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        GameDataManager::SetUndoData(c.undo);
        GameDataManager::SetPrevScoreData("4-8");
        LogLines log(engine::LogLevel::Info);
        LoadPlay();
        EXPECT_TRUE(log.Has("does not fit"));
        EXPECT_EQ(board().GetPrevStateCount(), 1) << "a fresh board";
        EXPECT_EQ(board().GetCurrentScore(), 0);
    }
}

TEST_F(Undo, LeavingTheAppSavesTheHistory) {
    LoadPlay();
    board().SaveCurrentBuildingState();
    engine::Engine::SendPause(true);
    EXPECT_FALSE(GameDataManager::GetUndoData().empty());
    EXPECT_FALSE(GameDataManager::GetPrevScoreData().empty());
    engine::Engine::SendPause(false);
}

}  // namespace
}  // namespace skorvel::building2048::testing

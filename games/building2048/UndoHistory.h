#pragma once
// The board's history as two preference strings: "UndoData" holds the states, oldest first,
// separated by "/", each state's levels by "-"; "PrevScoreData" the scores, separated by "-".
#include <cstdint>
#include <string>
#include <vector>

namespace skorvel::building2048 {

using BoardState = std::vector<int32_t>;

struct UndoHistory {
    static constexpr size_t kMaxStates = 25;

    // The newest 25 states (or all, when fewer) and their scores, oldest first.
    static std::string JoinStates(const std::vector<BoardState>& states);
    static std::string JoinScores(const std::vector<int32_t>& scores);

    // Both lists as stored. A text that splits into fewer than two pieces reads as nothing; one
    // that is not all decimal numbers reads as no history. Counts that differ log "No Matching"
    // and give two empty lists.
    static void Read(const std::string& undoData, const std::string& scoreData, std::vector<BoardState>& states,
                     std::vector<int32_t>& scores);
};

}  // namespace skorvel::building2048

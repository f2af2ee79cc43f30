/*
 * Turns the undo history into two strings and back. The two Join functions apply the same limit to
 * their lists, so lists of equal length stay paired state by score after trimming. Read splits and
 * checks both texts before judging the result, and gives back either two lists of equal length or
 * two empty ones.
 */
#include "games/building2048/UndoHistory.h"

#include <cctype>

#include "platform/core/Debug.h"
#include "platform/core/Format.h"

namespace skorvel::building2048 {

namespace {

// Empty pieces are kept: "a/" gives "a" and "", and an empty text gives one empty piece. The
// result therefore has at least one entry.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return pieces;
        start = at + 1;
    }
}

// Plain decimal digits with an optional minus, as the writer gives them.
bool Number(const std::string& text, int32_t& value) {
    if (text.empty()) return false;
    // The cast matters because isdigit is undefined for negative char values. A lone "-" is
    // refused by the size test.
    for (size_t i = 0; i < text.size(); ++i)
        if (!(std::isdigit(static_cast<unsigned char>(text[i])) || (i == 0 && text[i] == '-' && text.size() > 1))) return false;
    return engine::Format::TryParseInt(text, value);
}

template <class T>
size_t First(const std::vector<T>& list) {
    // Index of the oldest entry to keep: 30 states start at 5, so the last 25 are written.
    return list.size() > UndoHistory::kMaxStates ? list.size() - UndoHistory::kMaxStates : 0;
}

}  // namespace

std::string UndoHistory::JoinStates(const std::vector<BoardState>& states) {
    std::string out;
    for (size_t i = First(states); i < states.size(); ++i) {
        if (!out.empty()) out += '/';
        for (size_t k = 0; k < states[i].size(); ++k) {
            if (k) out += '-';
            out += std::to_string(states[i][k]);
        }
    }
    return out;
}

std::string UndoHistory::JoinScores(const std::vector<int32_t>& scores) {
    std::string out;
    for (size_t i = First(scores); i < scores.size(); ++i) {
        if (!out.empty()) out += '-';
        out += std::to_string(scores[i]);
    }
    return out;
}

void UndoHistory::Read(const std::string& undoData, const std::string& scoreData, std::vector<BoardState>& states,
                       std::vector<int32_t>& scores) {
    states.clear();
    scores.clear();
    bool readable = true;
    // A single stored state such as "1-0-2" has no "/", so it is one piece and is skipped; a
    // single score is skipped in the same way.
    if (const auto pieces = Split(undoData, '/'); pieces.size() >= 2) {
        for (const std::string& piece : pieces) {
            if (piece.empty()) continue;
            BoardState state;
            for (const std::string& part : Split(piece, '-')) {
                if (part.empty()) continue;
                int32_t level = 0;
                // After the first failure the && stops further parsing. The zeros pushed from then
                // on do not matter, as both lists are cleared below.
                readable = readable && Number(part, level);
                state.push_back(level);
            }
            states.push_back(std::move(state));
        }
    }
    if (const auto pieces = Split(scoreData, '-'); pieces.size() >= 2) {
        for (const std::string& piece : pieces) {
            if (piece.empty()) continue;
            int32_t score = 0;
            readable = readable && Number(piece, score);
            scores.push_back(score);
        }
    }
    if (!readable) {
        engine::Debug::LogWarning("The stored undo history is not a list of numbers; the board starts afresh.");
        states.clear();
        scores.clear();
        return;
    }
    // Each state needs the score at its own index, so unequal lists cannot be paired.
    if (states.size() != scores.size()) {
        engine::Debug::Log("No Matching");
        states.clear();
        scores.clear();
    }
}

}  // namespace skorvel::building2048

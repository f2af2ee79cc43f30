// The undo history is two stored strings; the first byte splits the input between them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "games/building2048/UndoHistory.h"
#include "platform/core/Debug.h"

// Cuts one input into two strings for the history reader, then joins whatever states it left.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Debug::setLogEnabled(false);
        return true;
    }();
    (void)quiet;
    // Without a first byte there is no split, and the modulo would divide by zero.
    if (size == 0) return 0;
    // At most size - 1, the text's length: size 5 and first byte 7 give 2, so two bytes each.
    const size_t split = data[0] % size;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<skorvel::building2048::BoardState> states;
    std::vector<int32_t> scores;
    skorvel::building2048::UndoHistory::Read(text.substr(0, split), text.substr(std::min(split, text.size())), states, scores);
    skorvel::building2048::UndoHistory::JoinStates(states);
    return 0;
}

#pragma once
// The bytes of one frame's changes, as PrefsFile appends them to its journal table. A frame is a
// version byte (1) followed by records in the order they apply. A record's tag is its kind, plus
// 0x10 when its key is given as an id instead of spelled out:
//   1 key zigzag-varint        set an int
//   2 key u32 little-endian    set a float (its bit pattern, so every float reads back exactly)
//   3 key varint-length bytes  set a string
//   4 key                      delete
//   5                          delete everything (the player's DeleteAll)
//   6                          restate: what follows states every value there is
// A key spelled out is a varint length and its bytes, and takes the next id (0, 1, ...) counted
// from the journal's first frame; a key given as an id is that varint. A key re-set every frame
// costs a few bytes, not its name each time, so every frame needs the ones before it in the
// journal: the journal is only ever emptied or cut down to a frame that spells every key anew.
//
// A restatement compacts the journal without touching the table: every key not set after it is
// gone, but unlike a delete-all it leaves alone the table rows the reader could not read (unless
// a delete after it names them). Each record replaces what came before for its key, so replaying
// a frame twice gives the same values.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/PrefValue.h"

namespace engine {

class PrefsFrameWriter {
public:
    // Starts a new frame, keeping the buffer.
    void Clear();
    // By a key spelled out, which takes the next id.
    void Set(std::string_view key, const PrefValue& value);
    void Delete(std::string_view key);
    // By the id of a key spelled out earlier in the journal.
    void Set(uint32_t id, const PrefValue& value);
    void Delete(uint32_t id);
    void DeleteAll();
    void Restate();

    std::string_view bytes() const { return std::string_view(_bytes.data(), _size); }

private:
    char* Reserve(size_t n);
    void PutValue(char*& p, const PrefValue& value);

    std::string _bytes;  // a buffer, grown and never shrunk; the frame is its first _size bytes
    size_t _size = 0;
};

struct PrefsFrameVisitor {
    // The key is valid for the call only.
    std::function<void(std::string_view key, PrefValue&& value)> set;
    std::function<void(std::string_view key)> remove;
    std::function<void()> removeAll;
    std::function<void()> restate;
};

// Reads a journal's frames, first to last, calling the visitor for each record in order.
class PrefsJournalReader {
public:
    // A frame that does not decode to the end (unknown version or tag, a length past the end, an
    // unknown id, an int out of range) returns false with the reason; the records before the
    // fault have been visited by then.
    bool Read(std::string_view frame, const PrefsFrameVisitor& visitor, std::string& error);

private:
    std::vector<std::string> _keys;  // by id
};

}  // namespace engine

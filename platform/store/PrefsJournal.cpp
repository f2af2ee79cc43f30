/*
 * Encodes preference changes into a compact byte frame and decodes such frames back into visitor
 * calls. Each writer method reserves the worst-case room for its record once, writes through a raw
 * pointer and then advances the frame size by the bytes really used. Clear must come before the
 * first record, since it writes the version byte the reader checks. The reader hands out key ids
 * by counting spelled-out keys across calls, so one reader has to see the journal's frames in
 * order from the first.
 */
#include "platform/store/PrefsJournal.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr uint8_t kVersion = 1;
// These numbers are stored in the journal, so renumbering one changes what existing frames mean.
enum Tag : uint8_t { kSetInt = 1, kSetFloat = 2, kSetString = 3, kDelete = 4, kDeleteAll = 5, kRestate = 6 };
// A bit above every kind, so it can be or-ed in and masked off: 0x12 is kind 2, a float, with its
// key given by id.
constexpr uint8_t kById = 0x10;
// 64 bits at 7 per byte need 10 bytes.
constexpr size_t kMaxVarint = 10;

// Zigzag: small negative ints (a -1 "unset" marker) stay one byte like small positive ones.
uint32_t Zigzag(int32_t v) { return (uint32_t(v) << 1) ^ uint32_t(v >> 31); }
// Undoes Zigzag: 3 gives 1 ^ -1 = -2, and 4 gives 2 ^ 0 = 2.
int32_t Unzigzag(uint32_t v) { return int32_t(v >> 1) ^ -int32_t(v & 1); }

// Low 7 bits first, with the high bit set on each byte but the last: 300 becomes 0xAC 0x02.
void PutVarint(char*& p, uint64_t v) {
    while (v >= 0x80) {
        *p++ = char(uint8_t(v) | 0x80);
        v >>= 7;
    }
    *p++ = char(v);
}

void PutBytes(char*& p, std::string_view bytes) {
    PutVarint(p, bytes.size());
    std::memcpy(p, bytes.data(), bytes.size());
    p += bytes.size();
}

// Relies on the order of the types in PrefValue: reordering the variant would mislabel values.
Tag KindOf(const PrefValue& value) {
    switch (value.index()) {
        case 0:
            return kSetInt;
        case 1:
            return kSetFloat;
        default:
            return kSetString;
    }
}

// An upper bound, not the exact size: 10 bytes cover an int's varint (at most 5), a float's 4 or a
// string's length prefix.
size_t ValueSize(const PrefValue& value) {
    const auto* s = std::get_if<std::string>(&value);
    return s ? kMaxVarint + s->size() : kMaxVarint;
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    bool done() const { return _rest.empty(); }

    bool Byte(uint8_t& out) {
        if (_rest.empty()) return false;
        out = uint8_t(_rest[0]);
        _rest.remove_prefix(1);
        return true;
    }

    bool Varint(uint64_t& out) {
        out = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t b = 0;
            if (!Byte(b)) return false;
            out |= uint64_t(b & 0x7f) << shift;
            // The tenth byte lands at shift 63, where just one bit is left, so a value above 1
            // there would overflow and is refused.
            if (!(b & 0x80)) return shift < 63 || b <= 1;
        }
        return false;
    }

    bool Bytes(std::string_view& out) {
        uint64_t size = 0;
        // Compared as 64 bits before the cast, so a huge length cannot be truncated into one that
        // fits.
        if (!Varint(size) || size > _rest.size()) return false;
        out = _rest.substr(0, size_t(size));
        _rest.remove_prefix(size_t(size));
        return true;
    }

    bool U32(uint32_t& out) {
        if (_rest.size() < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) out |= uint32_t(uint8_t(_rest[i])) << (8 * i);
        _rest.remove_prefix(4);
        return true;
    }

private:
    std::string_view _rest;
};

}  // namespace

void PrefsFrameWriter::Clear() {
    _size = 0;
    *Reserve(1) = char(kVersion);
    _size = 1;
}

// Growing may move the buffer, so the pointer holds only until the next Reserve. Doubling keeps
// the cost of many small appends low.
char* PrefsFrameWriter::Reserve(size_t n) {
    if (_bytes.size() - _size < n) _bytes.resize(std::max(2 * _bytes.size(), _size + n));
    return _bytes.data() + _size;
}

void PrefsFrameWriter::PutValue(char*& p, const PrefValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        PutVarint(p, Zigzag(*i));
    } else if (const auto* f = std::get_if<float>(&value)) {
        const uint32_t bits = std::bit_cast<uint32_t>(*f);
        for (int i = 0; i < 4; ++i) *p++ = char(bits >> (8 * i));
    } else {
        PutBytes(p, std::get<std::string>(value));
    }
}

void PrefsFrameWriter::Set(std::string_view key, const PrefValue& value) {
    char* const start = Reserve(1 + kMaxVarint + key.size() + ValueSize(value));
    char* p = start;
    *p++ = char(KindOf(value));
    PutBytes(p, key);
    PutValue(p, value);
    // Counts just the bytes written; the next record overwrites the unused reserve.
    _size += size_t(p - start);
}

void PrefsFrameWriter::Set(uint32_t id, const PrefValue& value) {
    char* const start = Reserve(1 + kMaxVarint + ValueSize(value));
    char* p = start;
    *p++ = char(KindOf(value) | kById);
    PutVarint(p, id);
    PutValue(p, value);
    _size += size_t(p - start);
}

void PrefsFrameWriter::Delete(std::string_view key) {
    char* const start = Reserve(1 + kMaxVarint + key.size());
    char* p = start;
    *p++ = char(kDelete);
    PutBytes(p, key);
    _size += size_t(p - start);
}

void PrefsFrameWriter::Delete(uint32_t id) {
    char* const start = Reserve(1 + kMaxVarint);
    char* p = start;
    *p++ = char(kDelete | kById);
    PutVarint(p, id);
    _size += size_t(p - start);
}

void PrefsFrameWriter::DeleteAll() {
    *Reserve(1) = char(kDeleteAll);
    ++_size;
}

void PrefsFrameWriter::Restate() {
    *Reserve(1) = char(kRestate);
    ++_size;
}

bool PrefsJournalReader::Read(std::string_view frame, const PrefsFrameVisitor& visitor, std::string& error) {
    Reader in(frame);
    uint8_t version = 0;
    if (!in.Byte(version) || version != kVersion) {
        error = frame.empty() ? "an empty frame" : "unknown frame version " + std::to_string(version);
        return false;
    }
    for (size_t record = 0; !in.done(); ++record) {
        auto fail = [&](const char* why) {
            error = std::string(why) + " in record " + std::to_string(record);
            return false;
        };
        uint8_t tag = 0;
        // Cannot fail: the loop condition guarantees a byte.
        in.Byte(tag);
        if (tag == kDeleteAll) {
            visitor.removeAll();
            continue;
        }
        if (tag == kRestate) {
            visitor.restate();
            continue;
        }
        const uint8_t kind = tag & ~kById;
        // Also refuses 0x15 and 0x16, as the keyless kinds have no by-id form.
        if (kind < kSetInt || kind > kDelete) return fail("unknown record tag");
        std::string_view key;
        if (tag & kById) {
            uint64_t id = 0;
            if (!in.Varint(id) || id >= _keys.size()) return fail("an unknown key id");
            key = _keys[size_t(id)];
        } else {
            if (!in.Bytes(key)) return fail("a key past the end");
            // Keeps a copy, since later frames may name this key by id after this frame's bytes
            // are gone. Deletes take an id here too, matching the writer's numbering.
            key = _keys.emplace_back(key);
        }
        switch (kind) {
            case kSetInt: {
                uint64_t v = 0;
                // A varint can carry 64 bits, so the range is checked before narrowing.
                if (!in.Varint(v) || v > std::numeric_limits<uint32_t>::max()) return fail("a bad int");
                visitor.set(key, PrefValue(Unzigzag(uint32_t(v))));
                break;
            }
            case kSetFloat: {
                uint32_t bits = 0;
                if (!in.U32(bits)) return fail("a float past the end");
                visitor.set(key, PrefValue(std::bit_cast<float>(bits)));
                break;
            }
            case kSetString: {
                std::string_view text;
                if (!in.Bytes(text)) return fail("a string past the end");
                visitor.set(key, PrefValue(std::string(text)));
                break;
            }
            default:
                visitor.remove(key);
                break;
        }
    }
    return true;
}

}  // namespace engine

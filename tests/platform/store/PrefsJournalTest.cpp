/*
 * Checks the binary frames of the prefs journal from both ends. PrefsFrameWriter builds frames,
 * PrefsJournalReader decodes them, and a visitor turns the callbacks into plain text and values to
 * compare. Keys are spelled out once and later named by a number, so writer and reader both carry
 * state from frame to frame, and frames must be read in the order they were written. A second test
 * feeds hand-made bytes and expects a refusal with an error text.
 */
#include "platform/store/PrefsJournal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using engine::PrefsFrameVisitor;
using engine::PrefsFrameWriter;
using engine::PrefsJournalReader;
using engine::PrefValue;

namespace {

// What a reader saw, one line a record: "set k int 5", "remove k", "removeAll", "restate".
struct Seen {
    // Only set records add to values, so an index into one vector doesn't fit the other. The
    // callbacks capture this, so the object must stay in place while its visitor is in use.
    std::vector<std::string> records;
    std::vector<PrefValue> values;

    PrefsFrameVisitor Visitor() {
        return PrefsFrameVisitor{
            .set =
                [this](std::string_view key, PrefValue&& value) {
                    // The type name is read before the next line moves the value away.
                    records.push_back("set " + std::string(key) + " " + engine::PrefTypeName(value));
                    values.push_back(std::move(value));
                },
            .remove = [this](std::string_view key) { records.push_back("remove " + std::string(key)); },
            .removeAll = [this] { records.push_back("removeAll"); },
            .restate = [this] { records.push_back("restate"); },
        };
    }
};

TEST(PrefsJournalTest, FramesReadBackRecordForRecordWithKeysById) {
    // Plain comparison would fail or mislead for some of these: NaN is unequal to itself and -0.0f
    // equals 0.0f. The check below therefore compares bit patterns.
    const std::vector<float> floats = {-0.0f, std::numeric_limits<float>::quiet_NaN(),
                                       std::numeric_limits<float>::denorm_min(),
                                       -std::numeric_limits<float>::infinity()};
    // The explicit length keeps the text after the zero byte, where the constructor would
    // otherwise stop.
    const std::string nul("a\0b", 3);
    PrefsFrameWriter writer;
    std::vector<std::string> frames;

    writer.Clear();
    writer.Set("coins", PrefValue(std::numeric_limits<int32_t>::min()));  // id 0
    writer.Set("", PrefValue(nul));                                       // id 1
    writer.Delete("gone");                                                // id 2
    for (float f : floats) writer.Set(0u, PrefValue(f));
    frames.emplace_back(writer.bytes());

    // Clear starts a new frame but keeps the key numbers: ids 1 and 2 below come from the first
    // frame, and the next new key gets 3. DeleteAll and Restate don't restart the numbering
    // either.
    writer.Clear();
    writer.DeleteAll();
    writer.Set(1u, PrefValue(std::numeric_limits<int32_t>::max()));
    writer.Delete(2u);
    writer.Restate();
    writer.Set("long", PrefValue(std::string(300, 'x')));  // id 3: a length past one varint byte
    writer.Set(3u, PrefValue(-1));
    frames.emplace_back(writer.bytes());

    Seen seen;
    PrefsJournalReader reader;
    std::string error;
    for (const std::string& frame : frames) ASSERT_TRUE(reader.Read(frame, seen.Visitor(), error)) << error;

    // The double space in some entries is the empty key.
    const std::vector<std::string> expected = {
        "set coins int",   "set  string",     "remove gone",  "set coins float", "set coins float",
        "set coins float", "set coins float", "removeAll",    "set  int",        "remove gone",
        "restate",         "set long string", "set long int",
    };
    EXPECT_EQ(seen.records, expected);
    // Two sets, four floats, then three sets in the second frame make nine, so the floats sit at 2
    // to 5.
    ASSERT_EQ(seen.values.size(), 9u);
    EXPECT_EQ(std::get<int32_t>(seen.values[0]), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(std::get<std::string>(seen.values[1]), nul);
    for (size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(std::bit_cast<uint32_t>(std::get<float>(seen.values[2 + i])),
                  std::bit_cast<uint32_t>(floats[i]));
    }
    EXPECT_EQ(std::get<int32_t>(seen.values[6]), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(std::get<std::string>(seen.values[7]), std::string(300, 'x'));
    EXPECT_EQ(std::get<int32_t>(seen.values[8]), -1);
}

TEST(PrefsJournalTest, MalformedFramesAreRefused) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Lengths are given wherever a zero byte would end the literal early. Literals are split after
    // \x05 and \x04 because a hex escape would swallow the letters a, b and c as digits. In the
    // 32-bit case the fifth varint byte, 0x10, is shifted by 28 and gives 2^32, one past the
    // range.
    const Case cases[] = {
        {"empty", ""},
        {"unknown version", "\x02"},
        {"unknown tag", std::string("\x01\x07", 2)},
        {"unknown tag with the id flag", std::string("\x01\x15", 2)},
        {"key longer than the frame", std::string("\x01\x01\x05"
                                                  "ab",
                                                  5)},
        {"id never spelled out", std::string("\x01\x11\x00\x02", 4)},
        {"int missing", std::string("\x01\x01\x01k", 4)},
        {"int past 32 bits", std::string("\x01\x01\x01k\x80\x80\x80\x80\x10", 9)},
        {"varint past 64 bits", std::string("\x01\x04\xff\xff\xff\xff\xff\xff\xff\xff\xff\x02", 12)},
        {"float cut short", std::string("\x01\x02\x01k\x00\x00\x00", 7)},
        {"string cut short", std::string("\x01\x03\x01k\x04"
                                         "abc",
                                         8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seen seen;
        // A new reader for each case keeps key numbers from leaking into the next.
        PrefsJournalReader reader;
        std::string error;
        EXPECT_FALSE(reader.Read(c.bytes, seen.Visitor(), error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace

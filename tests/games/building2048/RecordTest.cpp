// The player record in the binary object format, its Base64 key and the typed preference keys.
#include <cstdint>
#include <string>
#include <vector>

#include "games/building2048/BinaryRecord.h"
#include "tests/games/building2048/B2048Fixture.h"

namespace skorvel::building2048::testing {
namespace {

// Bytes of the format, spelled out record by record: a fixture of our own hand, not the writer's.
struct Bytes {
    // Each helper appends to this buffer and returns the object itself, so a chain of calls lays
    // the bytes down from left to right in the order they are read.
    std::vector<uint8_t> b;
    Bytes& U8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Bytes& I32(int32_t v) {
        // The cast to unsigned comes before the shift, so a negative value goes out as its two's
        // complement bytes, lowest first: -1 becomes FF FF FF FF and 300 becomes 2C 01 00 00.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // The length in seven-bit groups, low first, the top bit saying another group follows.
    Bytes& Str(const std::string& s) {
        // One or two groups are enough here, which covers names of up to 16383 bytes. The two list
        // names fall on either side of the limit: the Int32 list name has 126 characters and takes
        // the single byte 7E, the Boolean one has 128 and takes 80 01.
        if (s.size() < 128) {
            b.push_back(static_cast<uint8_t>(s.size()));
        } else {
            b.push_back(static_cast<uint8_t>(0x80 | (s.size() & 0x7F)));
            b.push_back(static_cast<uint8_t>(s.size() >> 7));
        }
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // One record byte and four integers, 17 bytes in all. The root id says which object the reader
    // has to return, wherever that object stands in the data.
    Bytes& Header(int32_t root) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Bytes& Library(int32_t id, const std::string& name) { return U8(12).I32(id).Str(name); }
    // Writes the description of a list class but not its values: the caller must follow it with
    // the reference to the items, the size and the version, in that order.
    Bytes& ListClass(int32_t id, const std::string& type, uint8_t itemType) {
        // After the three names come three kind bytes, 7 for an array of primitives and 0 for a
        // plain primitive, and then one detail byte for each: the item type of the array and 8,
        // Int32, for the size and the version.
        return U8(4).I32(id).Str(type).I32(3).Str("_items").Str("_size").Str("_version").U8(7).U8(0).U8(0).U8(itemType).U8(8).U8(8);
    }
    // Stands in place of a member's value and names an object by its id. That object may be
    // written before or after the reference.
    Bytes& Ref(int32_t id) { return U8(9).I32(id); }
    Bytes& BoolArray(int32_t id, const std::vector<bool>& v) {
        // Id, length and item type precede the raw values. Type 1 is Boolean with one byte for
        // each item, and type 8 in IntArray is Int32 with four.
        U8(15).I32(id).I32(static_cast<int32_t>(v.size())).U8(1);
        for (bool x : v) U8(x ? 1 : 0);
        return *this;
    }
    Bytes& IntArray(int32_t id, const std::vector<int32_t>& v) {
        U8(15).I32(id).I32(static_cast<int32_t>(v.size())).U8(8);
        for (int32_t x : v) I32(x);
        return *this;
    }
    Bytes& RecordClass(int32_t id, int32_t library) {
        // Only the description of the class is written here. The caller must append the eight
        // values in exactly the order of these names, since the values carry no names of their
        // own.
        U8(5).I32(id).Str("PlayerStatistics").I32(8);
        for (const char* m : {"_isAgeUnlock", "_unlockBuildingIndex", "_selectedAgeIndex", "_rewindItemCount",
                              "_clearItemCount", "_levelUpItemCount", "_bestScore", "_isAdViewSort"})
            Str(m);
        // Kinds in the order of the names: 3 for the two lists, which are classes of the system,
        // and 0 for the six primitives.
        U8(3).U8(3).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0);
        // The details follow the same order, a class name for each list and then a primitive type
        // for each of the others: five times Int32 and once Boolean. A detail out of place would
        // make the reader take the wrong number of bytes for a value.
        Str(kBoolList).Str(kIntList).U8(8).U8(8).U8(8).U8(8).U8(8).U8(1);
        // The library id closes the description and refers to the Library record with the same id.
        return I32(library);
    }
    static inline const std::string kBoolList =
        "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";
    static inline const std::string kIntList =
        "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";
};

// The bytes new records must have: header, library, class with its eight typed members, the two
// lists, their arrays and the end.
std::vector<uint8_t> Expected(const PlayerStatistics& r) {
    Bytes x;
    x.Header(1).Library(2, "Building2048, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // The lists are only referred to here, as objects 3 and 4. Their contents follow after the
    // last plain member.
    x.RecordClass(1, 2).Ref(3).Ref(4).I32(r._selectedAgeIndex).I32(r._rewindItemCount).I32(r._clearItemCount);
    x.I32(r._levelUpItemCount).I32(r._bestScore).U8(r._isAdViewSort ? 1 : 0);
    const auto unlocks = static_cast<int32_t>(r._isAgeUnlock.size());
    const auto progress = static_cast<int32_t>(r._unlockBuildingIndex.size());
    // The count is written twice, once as the size and once as the version of the list, so both
    // numbers must equal the number of entries.
    x.ListClass(3, Bytes::kBoolList, 1).Ref(5).I32(unlocks).I32(unlocks);
    x.ListClass(4, Bytes::kIntList, 8).Ref(6).I32(progress).I32(progress);
    // Both arrays come after both lists, in the order of their ids, and record 11 ends the data.
    x.BoolArray(5, r._isAgeUnlock).IntArray(6, r._unlockBuildingIndex).U8(11);
    return x.b;
}

PlayerStatistics Filled() {
    PlayerStatistics r = GameDataManager::FreshRecord();
    // The values are chosen to differ from a fresh record, so a member that is dropped or swapped
    // shows up. The item counts 7, 0 and -1 stand against the fresh 5, 2 and 2, and -1 also takes
    // a negative number through the format.
    r._isAgeUnlock = {true, true, true, false, false, false, true, false};
    r._unlockBuildingIndex = {8, 10, 4, 0, 0, 0, 2, 0};
    r._selectedAgeIndex = 2;
    r._rewindItemCount = 7;
    r._clearItemCount = 0;
    r._levelUpItemCount = -1;
    r._bestScore = 123456;
    r._isAdViewSort = true;
    return r;
}

TEST(Record, NewRecordsHaveTheFixedGraphByteForByte) {
    for (const PlayerStatistics& r : {GameDataManager::FreshRecord(), Filled()}) {
        const std::vector<uint8_t> bytes = BinaryRecord::Write(r), want = Expected(r);
        // The size needs its own check: if the written bytes were only a shorter beginning of the
        // expected ones, the search below would reach their end and find no difference.
        EXPECT_EQ(bytes.size(), want.size());
        const auto diff = std::mismatch(bytes.begin(), bytes.end(), want.begin(), want.end());
        EXPECT_TRUE(diff.first == bytes.end()) << "first difference at byte " << (diff.first - bytes.begin());
        // Reading back what was written closes the circle, so writer and reader agree with each
        // other as well as with the bytes spelled out by hand.
        const auto back = BinaryRecord::Read(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, r);
    }
}

// A graph the writer never makes: the lists and arrays come before the class that refers to them,
// the library stands late, `_items` is longer than `_size`, and the lists hold six ages.
TEST(Record, TheReaderTakesAnyOrderAndOnlyTheUsedEntries) {
    Bytes x;
    x.Header(1);
    // Six entries are used of the ten that the array holds. The version of 99 matches neither
    // number and must not matter.
    x.ListClass(3, "any list name", 1).Ref(5).I32(6).I32(99);
    x.BoolArray(5, {true, false, true, false, false, false, true, true, true, true});
    x.IntArray(6, {3, 1, 0, 0, 0, 0, 77, 77});
    // The second list names its members in reverse, so the reader has to find the size and the
    // items by name and not by position.
    x.U8(4).I32(4).Str("another list").I32(3).Str("_version").Str("_size").Str("_items");
    x.U8(0).U8(0).U8(7).U8(8).U8(8).U8(8).I32(5).I32(6).Ref(6);  // members in another order, typed
    // The library name differs from the one the writer uses, and the record must still be
    // accepted.
    x.Library(2, "Old, Version=1.2.3.4");
    x.RecordClass(1, 2).Ref(3).Ref(4).I32(4).I32(5).I32(2).I32(2).I32(900).U8(0).U8(11);
    std::string error;
    const auto r = BinaryRecord::Read(x.b, &error);
    ASSERT_TRUE(r) << error;
    // Only the first six of the ten flags arrive. The four after them, all true, would be easy to
    // spot if they leaked in.
    EXPECT_EQ(r->_isAgeUnlock, (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_EQ(r->_rewindItemCount, 5);
    EXPECT_EQ(r->_unlockBuildingIndex, (std::vector<int32_t>{3, 1, 0, 0, 0, 0}));
    EXPECT_EQ(r->_selectedAgeIndex, 4);
    EXPECT_EQ(r->_bestScore, 900);
}

// Members without types carry each value as a record of its own, and arrays may come as the
// general array record.
TEST(Record, UntypedMembersAndGeneralArraysRead) {
    Bytes x;
    x.Header(1);
    // Record 3 gives the names of the members but neither kinds nor details, so the reader learns
    // the type of a value only when it reaches it.
    x.U8(3).I32(1).Str("PlayerStatistics").I32(8);
    for (const char* m : {"_isAgeUnlock", "_unlockBuildingIndex", "_selectedAgeIndex", "_rewindItemCount",
                          "_clearItemCount", "_levelUpItemCount", "_bestScore", "_isAdViewSort"})
        x.Str(m);
    x.I32(2);  // library id
    x.Ref(3).Ref(4);
    // Each integer is a small record: 8 for a typed primitive, 8 again for Int32, then the four
    // bytes of the value. The Boolean below has type 1 and a single byte.
    for (int32_t v : {1, 5, 2, 2, 40}) x.U8(8).U8(8).I32(v);
    x.U8(8).U8(1).U8(1);
    x.U8(2).I32(3).Str("list").I32(2).Str("_size").Str("_items").U8(8).U8(8).I32(2).Ref(5);
    // The two lists put size and items in opposite orders, so here too the names decide which
    // value is which.
    x.U8(2).I32(4).Str("list").I32(2).Str("_items").Str("_size").Ref(6).U8(8).U8(8).I32(1);
    x.U8(7).I32(5).U8(0).I32(1).I32(2).U8(0).U8(1).U8(1).U8(0);  // a single-dimension Boolean array
    x.U8(16).I32(6).I32(3).U8(8).U8(8).I32(6).U8(13).U8(2);        // objects: one Int32, two nulls
    // The class above already named library 2, which is defined only now, just before the end.
    x.Library(2, "lib").U8(11);
    std::string error;
    const auto r = BinaryRecord::Read(x.b, &error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->_isAgeUnlock, (std::vector<bool>{true, false}));
    EXPECT_EQ(r->_unlockBuildingIndex, (std::vector<int32_t>{6}));
    EXPECT_EQ(r->_rewindItemCount, 5);
    EXPECT_TRUE(r->_isAdViewSort);
}

TEST(Record, BrokenAndForeignRecordsAreRefused) {
    const std::vector<uint8_t> good = BinaryRecord::Write(Filled());
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    // The cuts fall at different depths: after the first record byte, exactly behind the 17 bytes
    // of the header, inside the library name, and just before the end record. The last one shows
    // that complete data without its end is refused as well.
    for (size_t cut : {size_t{1}, size_t{17}, size_t{60}, good.size() - 1})
        cases.push_back({"truncated", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(cut))});
    Bytes foreign;
    // The data is well formed from header to end, with a root object and its library. Only the
    // name of the class is not the one expected.
    foreign.Header(1).U8(5).I32(1).Str("Other").I32(0).I32(2).Library(2, "x").U8(11);
    cases.push_back({"another class", foreign.b});
    Bytes longSize;
    longSize.Header(1).ListClass(3, "l", 1).Ref(5).I32(9).I32(0).BoolArray(5, {true}).U8(11);
    cases.push_back({"size past the items", longSize.b});
    std::vector<uint8_t> hugeArray = good;
    // The Boolean array's length field claims far more than the data holds.
    Bytes arrayStart;
    // The record byte 15 and the id 5 make a pattern of five bytes that finds the array, so the
    // four bytes of its length begin at offset 5.
    arrayStart.U8(15).I32(5);
    auto at = std::search(hugeArray.begin(), hugeArray.end(), arrayStart.b.begin(), arrayStart.b.end());
    // Without a match the writes below would go past the end of the vector, so the test has to
    // stop here.
    ASSERT_NE(at, hugeArray.end());
    // Lowest byte first, these four give 0x7FFFFFFF, the largest positive Int32. The reader has to
    // compare a length with the bytes that are left before it relies on it.
    at[5] = 0xFF;
    at[6] = 0xFF;
    at[7] = 0xFF;
    at[8] = 0x7F;
    cases.push_back({"array longer than the data", hugeArray});
    Bytes dangling;
    // All eight members have values, but objects 3 and 4 are never written, so the references are
    // still open when the end record arrives.
    dangling.Header(1).RecordClass(1, 2).Ref(3).Ref(4).I32(0).I32(0).I32(0).I32(0).I32(0).U8(0).U8(11);
    cases.push_back({"references to nothing", dangling.b});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so the message of one case cannot satisfy the check of the
        // next.
        std::string error;
        EXPECT_FALSE(BinaryRecord::Read(c.bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(Record, Base64IsTheStandardAlphabetWithPadding) {
    // FB FF 00 splits into the six-bit values 62, 63, 60 and 0, which gives both special
    // characters of the alphabet in "+/8A". The single byte 41 left over gives "QQ" and two
    // padding signs.
    const std::vector<uint8_t> bytes{0xFB, 0xFF, 0x00, 0x41};
    EXPECT_EQ(Base64::Encode(bytes), "+/8AQQ==");
    EXPECT_EQ(Base64::Decode("+/8AQQ=="), bytes);
    // In turn: a length that is no multiple of four, a space, a character outside the alphabet,
    // padding in the middle, and nothing but padding.
    for (const char* bad : {"+/8AQQ=", "+/8A QQ==", "+/8A*Q==", "+/8=AQ==", "===="}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

class StoredRecord : public B2048Test {};

TEST_F(StoredRecord, AFreshInstallPlaysTheDefaults) {
    LoadPlay(true);
    const PlayerStatistics& r = record();
    EXPECT_EQ(r._selectedAgeIndex, 0);
    EXPECT_EQ(r._bestScore, 0);
    // The number is the index of the highest building found in an age, so 1 stands for two
    // buildings, 0 and 1.
    EXPECT_EQ(r._unlockBuildingIndex, (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 0, 0})) << "the two opening buildings";
    EXPECT_EQ(r._isAgeUnlock, (std::vector<bool>{true, false, false, false, false, false, false, false}));
    EXPECT_EQ(r._rewindItemCount, 5);
    EXPECT_EQ(r._clearItemCount, 2);
    EXPECT_EQ(r._levelUpItemCount, 2);
}

TEST_F(StoredRecord, AStoredRecordLoadsPaddedAndSavesBackWithEightAges) {
    PlayerStatistics old = Filled();
    // Six entries instead of eight make a record with fewer ages than the game has now.
    old._isAgeUnlock.resize(6);
    old._unlockBuildingIndex.resize(6);
    // The preference has to be in place before the scene loads, because the scene takes its record
    // from there.
    engine::PlayerPrefs::SetString(GameDataManager::kStageClearState, Base64::Encode(BinaryRecord::Write(old)));
    LoadPlay();
    EXPECT_EQ(record()._isAgeUnlock.size(), 8u);
    // The two added ages come in locked and without progress, while the stored values, such as the
    // best score, are kept.
    EXPECT_FALSE(record()._isAgeUnlock[6]);
    EXPECT_EQ(record()._unlockBuildingIndex[7], 0);
    EXPECT_EQ(record()._bestScore, 123456);
    GameDataManager::GetSharedInstance()->SaveData(false);
    const auto saved = Base64::Decode(engine::PlayerPrefs::GetString(GameDataManager::kStageClearState));
    ASSERT_TRUE(saved);
    EXPECT_EQ(BinaryRecord::Read(*saved)->_isAgeUnlock.size(), 8u);
}

// A damaged record must not stop the scene: it is logged and the defaults play.
TEST_F(StoredRecord, AnUnreadableRecordStartsFromTheDefaults) {
    PlayerStatistics outOfRange = Filled();
    // This record is well formed and decodes without trouble. It is refused for its value, since
    // there are only eight ages.
    outOfRange._selectedAgeIndex = 40;
    const std::vector<uint8_t> good = BinaryRecord::Write(Filled());
    for (const std::string& stored :
         {std::string("not*base64"), Base64::Encode(std::vector<uint8_t>(good.begin(), good.begin() + 80)),
          Base64::Encode(std::vector<uint8_t>{1, 2, 3}), Base64::Encode(BinaryRecord::Write(outOfRange))}) {
        SCOPED_TRACE(stored.substr(0, 20));
        // Each round starts from empty preferences, so nothing the previous scene stored can help
        // this one.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetString(GameDataManager::kStageClearState, stored);
        // The log has to be listening before the scene loads, because the message is written
        // during the load.
        LogLines log(engine::LogLevel::Info);
        LoadPlay();
        EXPECT_TRUE(log.Has("unreadable"));
        // The fresh values 5 and 0 prove that nothing was taken over from the damaged record,
        // whose own values would be 7 and 2 or 40.
        EXPECT_EQ(record()._rewindItemCount, 5);
        EXPECT_EQ(record()._selectedAgeIndex, 0);
        EXPECT_TRUE(PlayBoardController::_sharedInstance);
    }
}

TEST_F(StoredRecord, TypedKeysStoreTheirValuesAndDefaults) {
    EXPECT_FALSE(GameDataManager::GetBrackwenClicked());
    GameDataManager::SetBrackwenClicked(true);
    // This key works in reverse: clicked is stored as 0. The fallback of -9 tells a stored 0 from
    // a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BrackwenClicked_5", -9), 0);
    EXPECT_TRUE(GameDataManager::GetBrackwenClicked());
    engine::PlayerPrefs::SetInt("QuenmoorClicked_5", 2);
    EXPECT_TRUE(GameDataManager::GetQuenmoorClicked());
    // The age number is joined to the key, so every age has a flag of its own.
    GameDataManager::SetIsUnlockNewAge(7, true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsUnlockNewAge7", 0), 1);
    // None of the keys read from here to the update version has been set, so these are the
    // defaults of the getters.
    EXPECT_TRUE(GameDataManager::GetIsFirstPlay());
    EXPECT_TRUE(GameDataManager::GetIsUpdateAge());
    EXPECT_EQ(GameDataManager::GetReviewVersion(), "0");
    EXPECT_EQ(GameDataManager::GetReviewDate().Year(), 2000);
    EXPECT_EQ(GameDataManager::GetUpdateVersion(), 4);
    GameDataManager::SetReviewDate(engine::DateTime(2026, 3, 4, 15, 6, 7));
    // The hour is stored in twelve-hour form, so 15 becomes 03.
    EXPECT_EQ(engine::PlayerPrefs::GetString("ReviewDate"), "2026/03/04 03:06:07");
}

TEST_F(StoredRecord, ThePlayAgeFollowsTheFlagsAndTheSceneStartClearsThem) {
    LoadPlay();
    record()._selectedAgeIndex = 3;
    EXPECT_EQ(GameDataManager::PlayAge(), 3);
    GameDataManager::SetChinaAdPlay(true);
    // The China flag puts age 7 in front of the selected age. The second flag, set while the first
    // still holds, puts 6 in front of both.
    EXPECT_EQ(GameDataManager::PlayAge(), 7);
    GameDataManager::SetSpeicalAdPlay(true);
    EXPECT_EQ(GameDataManager::PlayAge(), 6);
    // Saving first lets the reload bring back the selected age 3, so the last value of PlayAge can
    // only come from the cleared flags.
    GameDataManager::GetSharedInstance()->SaveData(false);
    LoadPlay();
    EXPECT_EQ(GameDataManager::PlayAge(), 3);
    // The scene start writes a 0 and does not merely remove the key; a missing key would read as
    // -1 here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChinaAgeAdPlay", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SpeicalAgeAdPlay", -1), 0);
}

}  // namespace
}  // namespace skorvel::building2048::testing

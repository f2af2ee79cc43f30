/*
 * Exercises PlayerPrefs through its static calls: typed storage under string keys, fallback
 * values, deletion and change notices. The main test is table-driven. Each row runs a few writes
 * on one key, then asks the same five questions, so a row fixes what every getter answers for that
 * state and not just the matching one. The other tests cover argument-free getters, letter case,
 * clearing and the observer's record of events. The fixture resets static state around each test
 * because the store has no instance to throw away.
 */
#include "platform/store/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/StaticState.h"

using engine::PlayerPrefs;
using engine::PrefChange;

namespace {

// These fallbacks differ from 0, 0.0f and "", so a getter that falls back can't be mistaken for
// one that found a stored zero or empty string. The row that ends with SetInt(k, 0) expects 0,
// where a missing int would give -1.
constexpr int kDefaultInt = -1;
constexpr float kDefaultFloat = -1.5f;
const std::string kDefaultString = "default";

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::StaticState::ResetAll(); }
    void TearDown() override { engine::StaticState::ResetAll(); }
};

struct TypeCase {
    const char* what;
    std::function<void(const std::string& key)> store;
    const char* type;
    bool hasKey;
    int asInt;
    float asFloat;
    std::string asString;
};

TEST_F(PlayerPrefsTest, KeyHoldsOneValueOfOneType) {
    // Getters don't convert between types: after SetString(k, "7"), GetInt still gives -1. A later
    // write of another type replaces the earlier value, so after 7 and then "seven" the int is
    // gone too.
    const TypeCase cases[] = {
        {"nothing stored", [](auto&) {}, "", false, kDefaultInt, kDefaultFloat, kDefaultString},
        {"int", [](auto& k) { PlayerPrefs::SetInt(k, 7); }, "int", true, 7, kDefaultFloat, kDefaultString},
        {"float", [](auto& k) { PlayerPrefs::SetFloat(k, 2.5f); }, "float", true, kDefaultInt, 2.5f,
         kDefaultString},
        {"string", [](auto& k) { PlayerPrefs::SetString(k, "7"); }, "string", true, kDefaultInt,
         kDefaultFloat, "7"},
        {"empty string", [](auto& k) { PlayerPrefs::SetString(k, ""); }, "string", true, kDefaultInt,
         kDefaultFloat, ""},
        {"int replaced by string",
         [](auto& k) {
             PlayerPrefs::SetInt(k, 7);
             PlayerPrefs::SetString(k, "seven");
         },
         "string", true, kDefaultInt, kDefaultFloat, "seven"},
        {"string replaced by float",
         [](auto& k) {
             PlayerPrefs::SetString(k, "seven");
             PlayerPrefs::SetFloat(k, 7.25f);
         },
         "float", true, kDefaultInt, 7.25f, kDefaultString},
        {"float replaced by int",
         [](auto& k) {
             PlayerPrefs::SetFloat(k, 7.25f);
             PlayerPrefs::SetInt(k, 0);
         },
         "int", true, 0, kDefaultFloat, kDefaultString},
        {"deleted",
         [](auto& k) {
             PlayerPrefs::SetInt(k, 7);
             PlayerPrefs::DeleteKey(k);
         },
         "", false, kDefaultInt, kDefaultFloat, kDefaultString},
    };
    // The empty string is a key like any other, so the whole table runs on it as well.
    for (const std::string key : {"", "Level"}) {
        for (const TypeCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", key '" + key + "'");
            PlayerPrefs::UseMemory();
            c.store(key);
            EXPECT_EQ(PlayerPrefs::HasKey(key), c.hasKey);
            EXPECT_EQ(PlayerPrefs::TypeOf(key), c.type);
            EXPECT_EQ(PlayerPrefs::GetInt(key, kDefaultInt), c.asInt);
            EXPECT_EQ(PlayerPrefs::GetFloat(key, kDefaultFloat), c.asFloat);
            EXPECT_EQ(PlayerPrefs::GetString(key, kDefaultString), c.asString);
        }
    }
}

TEST_F(PlayerPrefsTest, DefaultsWithoutArguments) {
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
}

TEST_F(PlayerPrefsTest, KeysAreCaseSensitive) {
    PlayerPrefs::SetInt("score", 1);
    PlayerPrefs::SetInt("Score", 2);
    // This spelling was never stored, so the delete must leave both neighbours in place.
    PlayerPrefs::DeleteKey("SCORE");
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Score"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("SCORE"));
}

TEST_F(PlayerPrefsTest, DeleteAllEmptiesTheStoreAndItStaysUsable) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 2);
    PlayerPrefs::SetString("", "c");
    PlayerPrefs::DeleteAll();
    for (const char* key : {"a", "b", ""}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    PlayerPrefs::SetInt("a", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
}

TEST_F(PlayerPrefsTest, ObserverSeesEachChangeAsItHappens) {
    std::vector<PrefChange> seen;
    // The lambda holds a reference to the local vector, so the observer has to be detached before
    // this test body returns.
    PlayerPrefs::SetObserver([&](const PrefChange& c) {
        seen.push_back(c);
        // The store already holds the change when the observer hears of it.
        if (c.kind == PrefChange::Kind::Set) {
            EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
        }
    });
    PlayerPrefs::SetInt("coins", -3);
    // Writing an unchanged value is still reported, which is why the expected list has the same
    // entry twice.
    PlayerPrefs::SetInt("coins", -3);
    // The notice carries the value as short text, "0.1", without the extra digits of the nearest
    // float.
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetString("name", "Ann");
    // A delete reports the type the key held but no value. For a key that was never stored, the
    // type is empty as well.
    PlayerPrefs::DeleteKey("volume");
    PlayerPrefs::DeleteKey("never");
    // Two keys are still stored here, yet clearing gives a single notice with no key rather than
    // one for each.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetObserver(nullptr);
    PlayerPrefs::SetInt("unseen", 1);

    using K = PrefChange::Kind;
    const std::vector<PrefChange> expected = {
        {K::Set, "coins", "int", "-3"},      {K::Set, "coins", "int", "-3"},
        {K::Set, "volume", "float", "0.1"},  {K::Set, "name", "string", "Ann"},
        {K::Deleted, "volume", "float", ""}, {K::Deleted, "never", "", ""},
        {K::DeleteAll, "", "", ""},
    };
    // Stops the test on a length mismatch, since the loop indexes both vectors.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].kind, expected[i].kind);
        EXPECT_EQ(seen[i].key, expected[i].key);
        EXPECT_EQ(seen[i].type, expected[i].type);
        EXPECT_EQ(seen[i].value, expected[i].value);
    }
}

}  // namespace

/*
 * Compares a string-keyed table with a standard map while random operations run on both. The map
 * is the reference for keys and values, and a separate list tracks the id last handed out for each
 * key. Inserts, erases and renumberings change all of them together, and a full comparison runs at
 * intervals and at the end. The id list then shows that ids stay valid until their key is erased
 * or the table is renumbered.
 */
#include "platform/store/KeyTable.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

using Table = KeyTable<int>;

// Every key the model holds is found with its value, and no other key of the run is.
void ExpectMatches(const Table& table, const std::map<std::string, int>& model, int keyCount) {
    ASSERT_EQ(table.size(), model.size());
    // Looking up absent keys matters as much as present ones: a badly mended erase could leave a
    // removed key findable.
    for (int k = 0; k < keyCount; ++k) {
        const std::string key = "key" + std::to_string(k);
        const auto it = model.find(key);
        const Table::Id id = table.Find(key);
        if (it == model.end()) {
            EXPECT_EQ(id, Table::kNone) << key;
        } else {
            ASSERT_NE(id, Table::kNone) << key;
            EXPECT_EQ(table.Key(id), key);
            EXPECT_EQ(table[id], it->second) << key;
        }
    }
    // The walk is counted because the lookups above would not notice an entry that ForEach visits
    // twice or skips.
    size_t walked = 0;
    table.ForEach([&](Table::Id id, const std::string& key, const int& value) {
        ++walked;
        EXPECT_EQ(table.Find(key), id);
        EXPECT_EQ(model.at(key), value);
    });
    EXPECT_EQ(walked, model.size());
}

// Random adds, erases and renumberings against a map: an erase mends the probe runs it cuts
// (keys further along still found), erased ids are reused, and renumbering keeps every key.
TEST(KeyTableTest, AddsErasesAndRenumberingsKeepEveryKeyFindable) {
    constexpr int kKeys = 3000;
    // The fixed seed makes each run repeat the same sequence, so a failure can be reproduced.
    std::mt19937 random(7);
    Table table;
    std::map<std::string, int> model;
    std::vector<Table::Id> ids(kKeys, Table::kNone);
    for (int step = 0; step < 40000; ++step) {
        const int k = int(random() % kKeys);
        const std::string key = "key" + std::to_string(k);
        // Out of ten, 0 to 5 insert or overwrite, 6 to 8 erase, and 9 may renumber, so the table
        // grows on balance while still freeing ids for reuse.
        const unsigned action = random() % 10;
        if (action < 6) {
            const auto [id, added] = table.Emplace(key);
            EXPECT_EQ(added, !model.count(key)) << key;
            if (added) {
                EXPECT_EQ(table[id], 0) << "a reused id starts from a fresh value";
            }
            table[id] = step;
            model[key] = step;
            ids[k] = id;
        } else if (action < 9) {
            // Erasing is only tried on a present key, since Find would otherwise return kNone. The
            // continue also skips the periodic comparison for this step.
            if (!model.count(key)) continue;
            table.Erase(table.Find(key));
            model.erase(key);
            ids[k] = Table::kNone;
        } else if (step % 500 == 9) {
            // The live keys in a shuffled order go first.
            std::vector<Table::Id> order;
            table.ForEach([&](Table::Id id, const std::string&, const int&) { order.push_back(id); });
            std::shuffle(order.begin(), order.end(), random);
            // Only half of the live keys are named. They must take ids 0, 1, 2 and so on in the
            // given order, while the others get whatever ids the mapping reports.
            order.resize(order.size() / 2);
            std::vector<Table::Id> renumbered;
            ASSERT_TRUE(table.Renumber(order, renumbered));
            for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(renumbered[order[i]], Table::Id(i));
            // The mapping is indexed by old id and gives the new one, so it must be applied to the
            // tracked ids before any further step uses them.
            for (Table::Id& id : ids)
                if (id != Table::kNone) id = renumbered[id];
            std::vector<Table::Id> unchanged;
            for (size_t i = 0; i < order.size(); ++i) unchanged.push_back(Table::Id(i));
            // Naming the keys that already hold the leading ids, in that order, is no change, and
            // the table reports so by returning false.
            EXPECT_FALSE(table.Renumber(unchanged, renumbered)) << "already in order";
        }
        if (step % 4000 == 0) ExpectMatches(table, model, kKeys);
    }
    ExpectMatches(table, model, kKeys);
    // Ids recorded long ago must still match, which shows that inserting and erasing other keys
    // never moves an entry.
    for (int k = 0; k < kKeys; ++k) {
        if (ids[k] != Table::kNone) {
            EXPECT_EQ(table.Find("key" + std::to_string(k)), ids[k]);
        }
    }

    table.Clear();
    // Against an empty model every key must be absent, so this fails if Clear leaves anything
    // findable.
    ExpectMatches(table, {}, kKeys);
    EXPECT_TRUE(table.Emplace("").second) << "the empty key is a key like any other";
    EXPECT_NE(table.Find(""), Table::kNone);
}

}  // namespace
}  // namespace engine

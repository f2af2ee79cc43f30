/*
 * Checks that preferences survive in their SQLite file through reopening, crashes, damage and
 * failed writes. Changes are made in memory, a flush appends them to a journal table as one frame,
 * and closing or opening the store folds the journal into the main table. Tests look at both ends:
 * the store through its getters, and the file through direct SQL. Crashes are real, with a forked
 * child killed by a signal. The store is global state, so the fixture resets it around each test
 * and collects logged errors and warnings to show how a problem was handled.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefValue.h"
#include "tests/platform/store/TempDir.h"

using engine::PlayerPrefs;
using engine::PrefValue;

namespace {

class PlayerPrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is static, so whatever an earlier test left open must go before this one
        // starts.
        engine::StaticState::ResetAll();
        ASSERT_FALSE(dir.path().empty());
        path = dir.File("prefs.db");
        // Logged messages are how the tests tell apart a skipped row (a warning) and a file set
        // aside or not opened (an error).
        sinkToken = engine::Debug::AddSink([this](engine::LogLevel level, std::string_view text, bool) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::StaticState::ResetAll();
        // The sink captures this fixture and must be removed before the fixture is destroyed.
        engine::Debug::RemoveSink(sinkToken);
    }

    // May be called while the store is still open; several tests do so to force a fresh read from
    // the file.
    void Reopen() { ASSERT_TRUE(PlayerPrefs::OpenFile(path)); }

    TempDir dir;
    std::string path;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    int sinkToken = 0;
};

std::string ReadFile(const std::string& path) {
    // Binary mode, because the bytes are compared exactly with what was written.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void ExecSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // sqlite3_exec runs every statement in a string separated by semicolons, which the cases that
    // create and fill a table rely on.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The first column of each row, as text.
std::vector<std::string> Query(const std::string& path, const char* sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // SQLite returns a null pointer for a NULL column, which cannot be used to build a
            // string.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            rows.emplace_back(text ? text : "");
        }
    }
    // A statement that did not prepare, for example because its table is missing, stays null. The
    // test then fails here, and an empty list is returned.
    EXPECT_NE(stmt, nullptr) << sqlite3_errmsg(db);
    // The statement has to be finalized first: sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

int JournalRows(const std::string& path) {
    const auto rows = Query(path, "SELECT count(*) FROM prefs_journal");
    // A count always yields one row, so no rows means the query itself failed. Returning -1 keeps
    // that apart from an empty journal.
    return rows.empty() ? -1 : std::stoi(rows[0]);
}

// Runs a session in a child process that then dies by SIGKILL, the way a crash ends the app: only
// what its flushes wrote can be left in the file.
void RunAndKill(const std::string& path, const std::function<void()>& session) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // _exit ends the child without running exit handlers or the rest of the test program,
        // which belong to the parent.
        if (!PlayerPrefs::OpenFile(path)) _exit(2);
        session();
        raise(SIGKILL);
        // Reached only if the signal did not end the process; the parent then sees a normal exit
        // and fails the check.
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Insisting on SIGKILL rules out a child that crashed or left early through _exit, whose code
    // appears in the message.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the session ended by itself with " << WEXITSTATUS(status);
}

struct Pref {
    std::string key;
    PrefValue value;
};

// The store holds exactly these values (floats by bits), and the file's table exactly these keys.
void ExpectHolds(const std::string& path, const std::vector<Pref>& expected,
                 const std::vector<std::string>& absent) {
    std::vector<std::string> keys;
    for (const Pref& p : expected) {
        SCOPED_TRACE(p.key);
        keys.push_back(p.key);
        // The type is checked first, because a getter of another type would just return its
        // default and hide what is stored.
        EXPECT_EQ(PlayerPrefs::TypeOf(p.key), engine::PrefTypeName(p.value));
        if (const auto* i = std::get_if<int32_t>(&p.value)) {
            EXPECT_EQ(PlayerPrefs::GetInt(p.key, -1), *i);
        } else if (const auto* f = std::get_if<float>(&p.value)) {
            // Comparing bits instead of values lets NaN match itself and tells -0.0 from 0.0,
            // which == cannot do.
            EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat(p.key, -1)), std::bit_cast<uint32_t>(*f));
        } else {
            EXPECT_EQ(PlayerPrefs::GetString(p.key, "?"), std::get<std::string>(p.value));
        }
    }
    for (const std::string& key : absent) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    // SQLite orders text by its bytes by default, as std::string does for these keys, so the two
    // lists can be compared directly.
    std::sort(keys.begin(), keys.end());
    // Restricting the types leaves out rows that the store cannot read, which some tests plant on
    // purpose.
    EXPECT_EQ(Query(path, "SELECT key FROM prefs WHERE type IN ('int', 'float', 'string') ORDER BY key"),
              keys);
}

// A valid main table for the cases where only the journal is at fault, so the rejection cannot
// come from anything else.
const std::string kPrefsTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;";

// Longer than SQLite's 100-byte file header, so it is rejected for its content and not for being
// too short.
const std::string kGarbage =
    "this is not a database, just bytes \x01\x02\xff and more bytes to pass 100 of them....."
    "..............................................................................";

TEST_F(PlayerPrefsFileTest, FlushedValuesSurviveReopenExactly) {
    // Values that a conversion to text or a comparison with == would lose. 16777217 is one above 2
    // to the power 24 and already rounds to 16777216 as a float, and that rounded value is what
    // must come back.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN(),
                                       16777217.0f};
    // Covers an empty string, one that looks like a number, UTF-8 text, an embedded nul and a long
    // one. The explicit length of 10 is needed because the string would otherwise end at the nul.
    const std::vector<std::string> strings = {"", "123", "h\xc3\xa9llo \xe2\x9c\x93",
                                              std::string("nul\0inside", 10), std::string(10000, 'x')};
    Reopen();
    // The empty string is a valid key. The smallest int also checks the far end of the range.
    PlayerPrefs::SetInt("", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    for (size_t i = 0; i < floats.size(); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i) PlayerPrefs::SetString("s" + std::to_string(i), strings[i]);
    PlayerPrefs::Flush();

    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("", 1), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    for (size_t i = 0; i < floats.size(); ++i) {
        // The default of 1 differs from each listed value, so a missing key cannot pass for a
        // stored one.
        EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("f" + std::to_string(i), 1)),
                  std::bit_cast<uint32_t>(floats[i]))
            << floats[i];
    }
    for (size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(PlayerPrefs::GetString("s" + std::to_string(i), "?"), strings[i]) << i;
        // "123" is the telling case: it must not turn into a number on its way through the
        // database.
        EXPECT_EQ(PlayerPrefs::GetInt("s" + std::to_string(i), -1), -1) << "a string stays a string";
    }
}

TEST_F(PlayerPrefsFileTest, ReplacementsDeletesAndDeleteAllReachTheFile) {
    Reopen();
    PlayerPrefs::SetInt("typeChanges", 1);
    PlayerPrefs::SetString("deleted", "x");
    PlayerPrefs::SetFloat("kept", 2.5f);
    PlayerPrefs::Flush();

    // Positive zero goes into the file first, so that the later change to negative zero is the
    // only difference to be noticed.
    PlayerPrefs::SetFloat("zero", 0.0f);
    PlayerPrefs::Flush();

    Reopen();
    // Reuses the key of an int for a string, so the stored type has to be replaced along with the
    // value.
    PlayerPrefs::SetString("typeChanges", "now text");
    PlayerPrefs::DeleteKey("deleted");
    PlayerPrefs::SetFloat("zero", -0.0f);  // equal under ==, yet a different value to keep
    PlayerPrefs::Flush();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("typeChanges"), "now text");
    EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
    EXPECT_EQ(PlayerPrefs::GetFloat("kept"), 2.5f);
    // An ordinary comparison would accept either zero, so the sign bit is tested.
    EXPECT_TRUE(std::signbit(PlayerPrefs::GetFloat("zero")));

    // Only what was set after DeleteAll in the same frame survives it.
    PlayerPrefs::SetInt("before", 1);
    // Two kinds of key have to go: "kept", already in the file, and "before", which is still
    // waiting to be flushed.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 2);
    PlayerPrefs::Flush();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
    EXPECT_FALSE(PlayerPrefs::HasKey("before"));
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 2);
}

TEST_F(PlayerPrefsFileTest, CloseAndSaveWritePendingChanges) {
    Reopen();
    PlayerPrefs::SetInt("closed", 1);
    // No Flush before this: closing must write pending changes by itself.
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("closed")) << "a closed store is empty";
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("closed"), 1);

    PlayerPrefs::SetInt("saved", 2);
    // Save must put the change in the file at once, as the reset below gives no other chance to
    // write it.
    PlayerPrefs::Save();
    // A reset drops the store like a fresh app start; only what was saved is read back.
    engine::StaticState::ResetAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("saved"));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 2);
}

TEST_F(PlayerPrefsFileTest, KilledProcessKeepsExactlyTheFlushedFrame) {
    // The child shares nothing with the parent but the file, so what the parent reads later can
    // only have come from there.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (!PlayerPrefs::OpenFile(path)) _exit(2);
        PlayerPrefs::SetInt("kept", 1);
        PlayerPrefs::SetString("changedLater", "flushed");
        PlayerPrefs::SetFloat("deletedLater", 1.5f);
        PlayerPrefs::Flush();  // the end of a frame
        PlayerPrefs::SetString("changedLater", "unflushed");
        PlayerPrefs::DeleteKey("deletedLater");
        PlayerPrefs::SetInt("unflushed", 3);
        // SIGKILL cannot be caught, so no destructor or exit handler gets to write the three
        // changes made after the flush.
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    // Each later change went a different way: an overwrite, a delete and a new key. All must be
    // undone together, back to the flushed frame.
    EXPECT_EQ(PlayerPrefs::GetString("changedLater"), "flushed");
    EXPECT_EQ(PlayerPrefs::GetFloat("deletedLater"), 1.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("unflushed"));
}

TEST_F(PlayerPrefsFileTest, UnreadableFileIsSetAsideAndAFreshOneStarted) {
    struct Case {
        const char* what;
        // Creates the unreadable file at the given path; each runs in a freshly emptied folder.
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"garbage bytes", [](const std::string& p) { WriteFile(p, kGarbage); }},
        {"foreign database",
         [](const std::string& p) { ExecSql(p, "CREATE TABLE scores (name TEXT, points INT)"); }},
        {"wrong columns",
         [](const std::string& p) {
             ExecSql(p, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('x')");
         }},
        {"key not unique",
         [](const std::string& p) { ExecSql(p, "CREATE TABLE prefs (key TEXT, type TEXT, value)"); }},
        // A frame that sets k to 1, then one whose first record has no known tag.
        {"journal frame that does not decode",
         [](const std::string& p) {
             // The row x and the first frame are both readable. The case shows that one bad frame
             // condemns the whole file, as x must be gone afterwards.
             ExecSql(p, (kPrefsTable + "INSERT INTO prefs VALUES ('x', 'int', 1);"
                                       "CREATE TABLE prefs_journal (seq INTEGER PRIMARY KEY, changes BLOB);"
                                       "INSERT INTO prefs_journal VALUES (1, X'0101016B02'), (2, X'01FF')")
                            .c_str());
         }},
        {"journal with the wrong columns",
         [](const std::string& p) {
             ExecSql(p, (kPrefsTable + "CREATE TABLE prefs_journal (id INTEGER)").c_str());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        // Emptying the folder also removes the copies set aside by the previous case, so the
        // numbering starts again at 1.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        c.make(path);
        // Taken before the store touches the file, to prove that the copy set aside is byte for
        // byte the same.
        const std::string original = ReadFile(path);
        const std::string aside = path + ".corrupt-1";

        ASSERT_TRUE(PlayerPrefs::OpenFile(path));
        ASSERT_EQ(errors.size(), 1u);
        // The space matters: the name of the copy begins with the same path, so searching for the
        // path alone would also match the copy.
        EXPECT_NE(errors[0].find(path + " "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(aside), std::string::npos) << errors[0];
        EXPECT_EQ(ReadFile(aside), original);
        EXPECT_FALSE(PlayerPrefs::HasKey("x"));

        PlayerPrefs::SetInt("fresh", 5);
        PlayerPrefs::Flush();
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 5);
        // Still the one error from the first opening, so the fresh file was accepted as it is.
        EXPECT_EQ(errors.size(), 1u);
        // Must come before the next round deletes the folder from under an open database.
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsFileTest, SettingAsideNeverOverwritesAnEarlierCopy) {
    WriteFile(path + ".corrupt-1", "earlier");
    WriteFile(path, kGarbage);
    // A leftover write-ahead log beside the database. SQLite looks for it by name, so it would
    // otherwise be taken as belonging to the new file.
    WriteFile(path + "-wal", "stale journal");
    Reopen();
    EXPECT_EQ(ReadFile(path + ".corrupt-1"), "earlier");
    EXPECT_EQ(ReadFile(path + ".corrupt-2"), kGarbage);
    EXPECT_NE(ReadFile(path + "-wal"), "stale journal") << "the fresh file must not inherit the old journal";

    PlayerPrefs::Close();
    WriteFile(path, kGarbage + "again");
    Reopen();
    EXPECT_EQ(ReadFile(path + ".corrupt-2"), kGarbage);
    // Numbers 1 and 2 are taken, so the next copy gets 3 and the earlier ones stay as they were.
    EXPECT_EQ(ReadFile(path + ".corrupt-3"), kGarbage + "again");
}

TEST_F(PlayerPrefsFileTest, UnreadableRowIsSkippedAndTheRestKept) {
    Reopen();
    PlayerPrefs::SetInt("good", 1);
    PlayerPrefs::Close();
    // Two ways for a row to be unreadable: a value that does not match its type, and a type the
    // store does not know.
    ExecSql(path, "INSERT INTO prefs VALUES ('bad', 'int', 'not a number'), ('odd', 'colour', 3)");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
    // One warning for each bad row and no error, so the file stays in use instead of being set
    // aside.
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerPrefsFileTest, UnopenablePathKeepsAWorkingStoreInMemory) {
    // A folder where the file should be: not corrupt, so nothing is moved.
    std::filesystem::create_directories(path);
    // Opening reports failure, yet the store goes on working without a file, so callers can still
    // set and read values.
    EXPECT_FALSE(PlayerPrefs::OpenFile(path));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));

    PlayerPrefs::SetInt("memory", 4);
    // With no file behind it, a flush must not lose the value.
    PlayerPrefs::Flush();
    EXPECT_EQ(PlayerPrefs::GetInt("memory"), 4);
}

TEST_F(PlayerPrefsFileTest, JournalOfAKilledSessionReplaysOverTheTable) {
    struct Case {
        const char* what;
        std::function<void()> before;   // folded into the table by Close
        std::function<void()> session;  // flushed frame by frame, then killed
        std::vector<Pref> expected;
        std::vector<std::string> absent;
    };
    // Captured by the session that stores it and also listed among the expected values, where the
    // comparison by bits lets it match.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"sets, deletes and type changes",
         [] {
             PlayerPrefs::SetInt("table", 1);
             PlayerPrefs::SetString("retyped", "s");
             PlayerPrefs::SetInt("deletedFromTable", 2);
         },
         [nan] {
             // Replaces a string that is already in the table, so replaying has to change the type
             // of an existing row.
             PlayerPrefs::SetFloat("retyped", 1.5f);
             PlayerPrefs::DeleteKey("deletedFromTable");
             PlayerPrefs::SetInt("score", 10);
             PlayerPrefs::SetString("name", "Ann");
             PlayerPrefs::Flush();
             PlayerPrefs::SetInt("score", 11);
             PlayerPrefs::SetString("name", "Bob");
             PlayerPrefs::SetInt("temp", 5);
             PlayerPrefs::Flush();
             // The key was created in the previous frame and never reached the table, so only
             // replaying the frames in order makes it disappear.
             PlayerPrefs::DeleteKey("temp");
             PlayerPrefs::SetFloat("zero", -0.0f);
             PlayerPrefs::SetFloat("nan", nan);
             PlayerPrefs::Flush();
             PlayerPrefs::SetInt("score", 99);  // never flushed
         },
         {{"table", 1},
          {"retyped", 1.5f},
          {"score", 11},
          {"name", std::string("Bob")},
          {"zero", -0.0f},
          {"nan", nan}},
         {"deletedFromTable", "temp"}},
        {"DeleteAll between frames",
         [] {
             PlayerPrefs::SetInt("a", 1);
             PlayerPrefs::SetString("b", "x");
         },
         [] {
             PlayerPrefs::SetInt("c", 1);
             PlayerPrefs::Flush();
             // Clears "c" from an earlier frame as well as "a" and "b" from the table. "d" is set
             // afterwards in the same frame and must survive.
             PlayerPrefs::DeleteAll();
             PlayerPrefs::SetInt("d", 4);
             PlayerPrefs::Flush();
             PlayerPrefs::SetInt("d", 5);
             // The table still holds this key as an int from before the session; after the replay
             // only the new string may remain.
             PlayerPrefs::SetString("a", "new");
             PlayerPrefs::Flush();
         },
         {{"a", std::string("new")}, {"d", 5}},
         {"b", "c"}},
        {"DeleteAll last",
         [] { PlayerPrefs::SetInt("a", 1); },
         [] {
             PlayerPrefs::SetInt("b", 2);
             PlayerPrefs::Flush();
             // Nothing follows the clearing, so this frame carries no values and must still be
             // written and replayed.
             PlayerPrefs::DeleteAll();
             PlayerPrefs::Flush();
         },
         {},
         {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        Reopen();
        c.before();
        // Closing folds these values into the table and leaves the journal empty, so any rows
        // found after the kill belong to the session.
        PlayerPrefs::Close();

        RunAndKill(path, c.session);
        // Confirms that the case really tests a replay: with an empty journal the checks below
        // would only read the table.
        EXPECT_GT(JournalRows(path), 0) << "the kill should leave the session's frames unfolded";
        Reopen();
        ExpectHolds(path, c.expected, c.absent);
        EXPECT_EQ(JournalRows(path), 0) << "opening folds the journal into the table";
        // Read back from the table alone.
        Reopen();
        ExpectHolds(path, c.expected, c.absent);
        PlayerPrefs::Close();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerPrefsFileTest, CompactingDuringASessionKeepsEveryValue) {
    // 100 KB a frame crosses the journal's first megabyte every ten frames or so.
    auto big = [](int n) { return std::string(100 * 1024, char('a' + n % 26)); };
    constexpr int kKeys = 2000;
    auto key = [](int i) { return "k" + std::to_string(i); };
    // The churned keys as the last frame left them, then the others.
    auto churned = [&](std::vector<Pref> others) {
        // The 40 is the number of frames below. Frame n sets key i to n + i, so after the last one
        // k0 holds 40 and k5 holds 45. Changing one number means changing the other.
        for (int i = 0; i < kKeys; ++i) others.push_back({key(i), 40 + i});
        return others;
    };
    struct Case {
        const char* what;
        std::function<void(int frame)> frame;
        std::vector<Pref> expected;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        // Two keys change: each compaction folds them into the table.
        {"few keys churning",
         [&](int n) {
             PlayerPrefs::SetString("blob", big(n));
             PlayerPrefs::SetInt("frame", n);
             // Deleted well before the first compaction, at about frame ten, so the deletion
             // itself has to be carried through it and not undone by the old row.
             if (n == 5) PlayerPrefs::DeleteKey("doomed");
         },
         {{"blob", big(40)}, {"frame", 40}, {"kept", 7}},
         {"doomed"}},
        // Every key changes: each compaction restates them all, and the table lags behind.
        {"most keys churning",
         [&](int n) {
             PlayerPrefs::SetString("blob", big(n));
             for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetInt(key(i), n + i);
             if (n == 5) PlayerPrefs::DeleteKey("doomed");
         },
         churned({{"blob", big(40)}, {"kept", 7}}),
         {"doomed"}},
        {"most keys churning after a DeleteAll",
         [&](int n) {
             // Runs once at the start, so each later compaction must remember that the old rows in
             // the table are void.
             if (n == 1) PlayerPrefs::DeleteAll();
             PlayerPrefs::SetString("blob", big(n));
             for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetInt(key(i), n + i);
         },
         churned({{"blob", big(40)}}),
         {"doomed", "kept"}},
    };
    for (const Case& c : cases) {
        // Both endings are needed: a kill leaves the last frames for the next opening to replay,
        // while a close folds them itself.
        for (const bool killed : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (killed ? ", killed" : ", closed"));
            std::filesystem::remove_all(dir.path());
            std::filesystem::create_directories(dir.path());
            Reopen();
            PlayerPrefs::SetInt("kept", 7);
            PlayerPrefs::SetInt("doomed", 1);
            PlayerPrefs::Close();
            // Rows no version of the store could read survive every compaction, unless deleted.
            ExecSql(path, "INSERT INTO prefs VALUES ('odd', 'colour', 3), ('gone', 'colour', 4)");

            constexpr int kFrames = 40;
            auto session = [&] {
                for (int n = 1; n <= kFrames; ++n) {
                    c.frame(n);
                    // The store skipped this row when it loaded, yet deleting its key must still
                    // remove it from the file.
                    if (n == 5) PlayerPrefs::DeleteKey("gone");
                    PlayerPrefs::Flush();
                }
            };
            if (killed) {
                RunAndKill(path, session);
                const int left = JournalRows(path);
                EXPECT_GT(left, 0);
                // Without compaction there would be one row for each of the 40 frames. Compacting
                // about every ten leaves far fewer, and 20 allows some slack.
                EXPECT_LT(left, 20) << "the journal should have been compacted during the session";
            } else {
                Reopen();
                session();
                PlayerPrefs::Close();
                EXPECT_EQ(JournalRows(path), 0);
            }

            Reopen();
            ExpectHolds(path, c.expected, c.absent);
            // Whether the case clears everything is read from its name, so a renamed case must
            // keep or leave out the word "DeleteAll" accordingly.
            const bool clearedAll = std::string(c.what).find("DeleteAll") != std::string::npos;
            // The unreadable row "odd" stays through every compaction and goes only with a
            // DeleteAll; "gone" was deleted by key in all cases.
            EXPECT_EQ(Query(path, "SELECT key FROM prefs WHERE type = 'colour'"),
                      clearedAll ? std::vector<std::string>{} : std::vector<std::string>{"odd"});
            PlayerPrefs::Close();
        }
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerPrefsFileTest, FlushThatFailsIsWrittenWithTheNextOne) {
    // All of this happens in the child, including the error it logs; the parent's own list stays
    // empty and later covers only the reopening.
    RunAndKill(path, [&] {
        PlayerPrefs::SetInt("a", 1);
        PlayerPrefs::Flush();
        // Another writer holding the file makes the next flush fail.
        sqlite3* other = nullptr;
        sqlite3_open(path.c_str(), &other);
        // BEGIN IMMEDIATE takes the write lock at once, so the store can still be open but cannot
        // write.
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        PlayerPrefs::SetInt("b", 2);  // a key new to the journal, in a frame that is never written
        PlayerPrefs::SetInt("a", 3);
        PlayerPrefs::Flush();
        // Exactly one error shows that the flush did fail. Leaving with a code makes the parent
        // fail, because it expects a kill.
        if (errors.size() != 1) _exit(4);
        // Releases the lock before the next flush, which has to write its own change and those of
        // the failed one.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        PlayerPrefs::SetInt("c", 4);
        PlayerPrefs::Flush();
    });
    Reopen();
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    // "a" must be 3 and not the 1 from the first frame, and "b" must exist although the only flush
    // made right after it was set had failed.
    ExpectHolds(path, {{"a", 3}, {"b", 2}, {"c", 4}}, {});
}

}  // namespace

namespace {

// Damaged copies of a real store: runs of bytes overwritten across every page, and truncations.
// Whatever the damage, a session's writes must reach the next sessions: the store opens from its
// file (set aside and started afresh where needed) and never falls back to memory for good.
TEST_F(PlayerPrefsFileTest, EveryDamagedFileStillKeepsTheProgressOfLaterSessions) {
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    for (int i = 0; i < 300; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
    PlayerPrefs::Close();
    // Close has already folded everything into the main file, so the copies are built from that
    // one file alone.
    std::filesystem::remove(path + "-wal");
    std::filesystem::remove(path + "-shm");
    const std::string good = ReadFile(path);
    constexpr size_t kPage = 4096;
    // Guarantees several pages to damage, and that the cuts below all really shorten the file.
    ASSERT_GT(good.size(), 4 * kPage);

    std::vector<std::pair<std::string, std::string>> damaged;
    // A page's header (the first page's follows the 100-byte file header), its free-space fields
    // alone (which reads pass and the first write to the page trips on), and its cells.
    struct Damage {
        size_t offset;
        size_t length;
    };
    // Six places on each page of the file, every one giving its own damaged copy, so a failure
    // names the page and offset responsible.
    for (size_t page = 0; page * kPage < good.size(); ++page)
        for (const Damage d : {Damage{0, 32}, Damage{1, 2}, Damage{5, 3}, Damage{8, 32}, Damage{2000, 32},
                               Damage{kPage - 40, 32}}) {
            std::string bytes = good;
            // On the first page, offsets below 100 are shifted past the file header: offset 8
            // becomes 108, while 2000 stays. On page 1, offset 8 is byte 4104.
            const size_t at = page * kPage + (page == 0 && d.offset < 100 ? 100 : 0) + d.offset;
            if (at + d.length > bytes.size()) continue;
            // The pattern changes from byte to byte, so the damage is not a uniform run that might
            // pass for empty space.
            for (size_t i = 0; i < d.length; ++i) bytes[at + i] = static_cast<char>(0xA5 ^ i);
            damaged.emplace_back("page " + std::to_string(page) + " +" + std::to_string(d.offset), bytes);
        }
    // The cuts keep just the file header, exactly one page, two pages and a fragment, and
    // everything but the last page.
    for (size_t keep : {size_t(100), kPage, 2 * kPage + 10, good.size() - kPage})
        damaged.emplace_back("cut at " + std::to_string(keep), good.substr(0, keep));

    for (const auto& [what, bytes] : damaged) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        WriteFile(path, bytes);
        errors.clear();
        // Some damage shows only on a later write, so one session is not enough: each must find
        // the values of all sessions before it.
        for (int session = 1; session <= 3; ++session) {
            ASSERT_TRUE(PlayerPrefs::OpenFile(path)) << "session " << session;
            for (int earlier = 1; earlier < session; ++earlier)
                EXPECT_EQ(PlayerPrefs::GetInt("session" + std::to_string(earlier)), earlier) << "in session " << session;
            PlayerPrefs::SetInt("session" + std::to_string(session), session);
            // Flushing and closing are separate writes to the file, the journal first and then the
            // table, and either may be the one to meet the damage.
            PlayerPrefs::Flush();
            PlayerPrefs::Close();
        }
        // Errors as such are expected here, since a damaged file may be set aside; only the
        // fallback to memory would lose later progress.
        for (const std::string& e : errors) EXPECT_EQ(e.find("memory only"), std::string::npos) << e;
    }
}

}  // namespace

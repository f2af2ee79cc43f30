#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "tests/platform/store/TempDir.h"

using engine::PlayerPrefs;

namespace {

class PlayerPrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticState::ResetAll();
        ASSERT_FALSE(dir.path().empty());
        path = dir.File("prefs.db");
        sinkToken = engine::Debug::AddSink([this](engine::LogLevel level, std::string_view text, bool) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::StaticState::ResetAll();
        engine::Debug::RemoveSink(sinkToken);
    }

    void Reopen() { ASSERT_TRUE(PlayerPrefs::OpenFile(path)); }

    TempDir dir;
    std::string path;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    int sinkToken = 0;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void ExecSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

const std::string kGarbage =
    "this is not a database, just bytes \x01\x02\xff and more bytes to pass 100 of them....."
    "..............................................................................";

TEST_F(PlayerPrefsFileTest, FlushedValuesSurviveReopenExactly) {
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN(),
                                       16777217.0f};
    const std::vector<std::string> strings = {"", "123", "h\xc3\xa9llo \xe2\x9c\x93",
                                              std::string("nul\0inside", 10), std::string(10000, 'x')};
    Reopen();
    PlayerPrefs::SetInt("", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    for (size_t i = 0; i < floats.size(); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i) PlayerPrefs::SetString("s" + std::to_string(i), strings[i]);
    PlayerPrefs::Flush();

    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("", 1), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    for (size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("f" + std::to_string(i), 1)),
                  std::bit_cast<uint32_t>(floats[i]))
            << floats[i];
    }
    for (size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(PlayerPrefs::GetString("s" + std::to_string(i), "?"), strings[i]) << i;
        EXPECT_EQ(PlayerPrefs::GetInt("s" + std::to_string(i), -1), -1) << "a string stays a string";
    }
}

TEST_F(PlayerPrefsFileTest, ReplacementsDeletesAndDeleteAllReachTheFile) {
    Reopen();
    PlayerPrefs::SetInt("typeChanges", 1);
    PlayerPrefs::SetString("deleted", "x");
    PlayerPrefs::SetFloat("kept", 2.5f);
    PlayerPrefs::Flush();

    PlayerPrefs::SetFloat("zero", 0.0f);
    PlayerPrefs::Flush();

    Reopen();
    PlayerPrefs::SetString("typeChanges", "now text");
    PlayerPrefs::DeleteKey("deleted");
    PlayerPrefs::SetFloat("zero", -0.0f);  // equal under ==, yet a different value to keep
    PlayerPrefs::Flush();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("typeChanges"), "now text");
    EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
    EXPECT_EQ(PlayerPrefs::GetFloat("kept"), 2.5f);
    EXPECT_TRUE(std::signbit(PlayerPrefs::GetFloat("zero")));

    // Only what was set after DeleteAll in the same frame survives it.
    PlayerPrefs::SetInt("before", 1);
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
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("closed")) << "a closed store is empty";
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("closed"), 1);

    PlayerPrefs::SetInt("saved", 2);
    PlayerPrefs::Save();
    // A reset drops the store like a fresh app start; only what was saved is read back.
    engine::StaticState::ResetAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("saved"));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 2);
}

TEST_F(PlayerPrefsFileTest, KilledProcessKeepsExactlyTheFlushedFrame) {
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
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("changedLater"), "flushed");
    EXPECT_EQ(PlayerPrefs::GetFloat("deletedLater"), 1.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("unflushed"));
}

TEST_F(PlayerPrefsFileTest, UnreadableFileIsSetAsideAndAFreshOneStarted) {
    struct Case {
        const char* what;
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        c.make(path);
        const std::string original = ReadFile(path);
        const std::string aside = path + ".corrupt-1";

        ASSERT_TRUE(PlayerPrefs::OpenFile(path));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path + " "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(aside), std::string::npos) << errors[0];
        EXPECT_EQ(ReadFile(aside), original);
        EXPECT_FALSE(PlayerPrefs::HasKey("x"));

        PlayerPrefs::SetInt("fresh", 5);
        PlayerPrefs::Flush();
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 5);
        EXPECT_EQ(errors.size(), 1u);
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsFileTest, SettingAsideNeverOverwritesAnEarlierCopy) {
    WriteFile(path + ".corrupt-1", "earlier");
    WriteFile(path, kGarbage);
    WriteFile(path + "-wal", "stale journal");
    Reopen();
    EXPECT_EQ(ReadFile(path + ".corrupt-1"), "earlier");
    EXPECT_EQ(ReadFile(path + ".corrupt-2"), kGarbage);
    EXPECT_NE(ReadFile(path + "-wal"), "stale journal") << "the fresh file must not inherit the old journal";

    PlayerPrefs::Close();
    WriteFile(path, kGarbage + "again");
    Reopen();
    EXPECT_EQ(ReadFile(path + ".corrupt-2"), kGarbage);
    EXPECT_EQ(ReadFile(path + ".corrupt-3"), kGarbage + "again");
}

TEST_F(PlayerPrefsFileTest, UnreadableRowIsSkippedAndTheRestKept) {
    Reopen();
    PlayerPrefs::SetInt("good", 1);
    PlayerPrefs::Close();
    ExecSql(path, "INSERT INTO prefs VALUES ('bad', 'int', 'not a number'), ('odd', 'colour', 3)");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlayerPrefsFileTest, UnopenablePathKeepsAWorkingStoreInMemory) {
    // A folder where the file should be: not corrupt, so nothing is moved.
    std::filesystem::create_directories(path);
    EXPECT_FALSE(PlayerPrefs::OpenFile(path));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));

    PlayerPrefs::SetInt("memory", 4);
    PlayerPrefs::Flush();
    EXPECT_EQ(PlayerPrefs::GetInt("memory"), 4);
}

}  // namespace

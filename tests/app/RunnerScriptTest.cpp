/*
 * Checks the script runner from two sides. Whole scripts go through RunScript, which starts the
 * scenario app as a separate process and hands back its exit status and messages; the reader, the
 * option parser and the screen shaping are called directly in the test process. Most tests walk a
 * table of cases, so a new rule usually needs just one more row. Messages are matched as
 * substrings, which leaves room for other output around them.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/Options.h"
#include "app/runner/Script.h"

namespace {

using ::testing::HasSubstr;

// Status stays -1 when the app did not exit normally, so a crash matches neither the 0 nor the 1
// the tests expect.
struct RunResult {
    int status = -1;
    std::string output;
};

// Runs the scenario app headless on a script and collects its exit status and messages.
RunResult RunScript(const std::string& script, const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("runner-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The name matters to callers: the app's messages begin with it, as in "bad.txt:2:".
    const auto path = dir / name;
    std::ofstream(path) << script;
    // popen captures standard output alone, so the shell folds the error stream into it.
    const std::string command = std::string(SCENARIO_APP) + " --headless --data-dir " + (dir / "data").string() +
                                " --script " + path.string() + " 2>&1";
    RunResult r;
    FILE* pipe = popen(command.c_str(), "r");
    // A line longer than 511 characters arrives in several pieces, which the loop joins again.
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) r.output += buffer.data();
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // The data folder goes too, so a preference saved by one script cannot satisfy an expectation
    // in the next.
    std::filesystem::remove_all(dir);
    return r;
}

TEST(RunnerScript, FailuresEndTheRunNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 0.1\nfly away\n", "bad.txt:2: fly away: unknown command 'fly'"},
        {"# comment\n\npress Nobody.Handler\n", "bad.txt:3: press Nobody.Handler: no active interactable button"},
        {"expect scene Elsewhere\n", "bad.txt:1: expect scene Elsewhere: the active scene is 'TestMenu'"},
        {"expect text Not on screen\n", "bad.txt:1: expect text Not on screen: no visible text contains it"},
        {"expect pref Missing 1\n", "bad.txt:1: expect pref Missing 1: the key is not set"},
        {"ads fill maybe\n", "bad.txt:1: ads fill maybe: usage: ads fill on|off"},
        {"screenshot hub.png\n", "bad.txt:1: screenshot hub.png: screenshots need the window"},
        {"tap Nothing\n", "bad.txt:1: tap Nothing: no active object has that name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const RunResult r = RunScript(c.script, "bad.txt");
        EXPECT_EQ(r.status, 1);
        EXPECT_THAT(r.output, HasSubstr(c.message));
    }
}

// The tap names the label, yet the click has to reach the button it belongs to; the scene change
// and the saved preference show that it did.
TEST(RunnerScript, PressedLabelReachesItsButtonAndTheRunEndsCleanly) {
    const RunResult r = RunScript("tap Label\nexpect scene TestSecond\nexpect pref Visited 1\n", "ok.txt");
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(RunnerScript, LinesSplitIntoWordsAndKeepTheirRest) {
    std::istringstream in("  press Menu.Play #2  \n# only a comment\nexpect text TOUCH TO CONTINUE!\n");
    const auto lines = skorvel::ReadScript(in);
    // Stops the test on a wrong count, since the checks below index into the list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 1);
    EXPECT_THAT(lines[0].words, ::testing::ElementsAre("press", "Menu.Play", "#2"));
    // The second entry keeps number 3, its place in the file, although the comment line before it
    // produced no entry.
    EXPECT_EQ(lines[1].number, 3);
    // Rest(2) skips "expect" and "text" and returns what follows as one string, spaces included.
    EXPECT_EQ(lines[1].Rest(2), "TOUCH TO CONTINUE!");
}

TEST(RunnerScript, LinesOfOnlyBlanksOfAnyKindAreSkipped) {
    std::istringstream in("\f\n\v\n \t\f\v\r\nwait\f0.1\n");
    const auto lines = skorvel::ReadScript(in);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].number, 4);
    EXPECT_THAT(lines[0].words, ::testing::ElementsAre("wait", "0.1"));
    EXPECT_EQ(lines[0].Rest(1), "0.1");
    const RunResult r = RunScript("\f\n\v\nexpect scene TestMenu\n", "blank.txt");
    EXPECT_EQ(r.status, 0) << r.output;
}

// The cases pin the limits: the height stays between 4/3 and 22/9 of the width. Too wide, and the
// width shrinks: 1280x720 gives 720 * 3/4 = 540. Too tall, and the height shrinks: 400x2000 gives
// 400 * 22/9 = 977.8, cut to 977. For 1x1 the width would be 0.75 and is kept at 1.
TEST(RunnerOptions, AScreenOutsideThePortraitShapesShowsAPortraitOfItsSize) {
    struct Case {
        int width, height, phoneWidth, phoneHeight;
    };
    for (const Case& c : {Case{540, 960, 540, 960}, Case{1080, 2400, 1080, 2400}, Case{540, 720, 540, 720},
                          Case{540, 1320, 540, 1320}, Case{1280, 720, 540, 720}, Case{960, 960, 720, 960},
                          Case{400, 2000, 400, 977}, Case{1, 1, 1, 1}}) {
        const auto phone = skorvel::PhoneScreen(c.width, c.height);
        EXPECT_EQ(phone.width, c.phoneWidth) << c.width << "x" << c.height;
        EXPECT_EQ(phone.height, c.phoneHeight) << c.width << "x" << c.height;
    }
}

TEST(RunnerOptions, BadValuesAreRefusedWithAMessage) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    const Case cases[] = {
        {{"app", "--screen", "big"}, "--screen takes WIDTHxHEIGHT"},
        {{"app", "--seed"}, "--seed needs a value"},
        {{"app", "--frame-time", "-1"}, "--frame-time needs a positive number"},
        {{"app", "--bogus"}, "unknown option '--bogus'"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The parser takes a writable argv while the table is const, so it works on a copy.
        auto args = c.args;
        EXPECT_FALSE(skorvel::ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), error));
        EXPECT_THAT(error, HasSubstr(c.error));
    }
    std::string error;
    std::vector<const char*> ok = {"app", "--headless", "--screen", "720x1280", "--seed", "7"};
    auto options = skorvel::ParseOptions(static_cast<int>(ok.size()), const_cast<char**>(ok.data()), error);
    // The result is dereferenced below, so an empty one must end the test here.
    ASSERT_TRUE(options);
    EXPECT_EQ(options->screenWidth, 720);
    EXPECT_EQ(*options->seed, 7);
}

}  // namespace

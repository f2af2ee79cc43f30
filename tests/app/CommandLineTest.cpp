// The app's command line as a new user meets it: a data folder it cannot use, a headless run with
// nothing to do, signals, and the temporary folder of a headless run.
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct RunResult {
    // Exit code, or the negated signal number when a signal ended the app, so a death by SIGTERM
    // reads as -15.
    int status = -1;
    std::string output;  // stdout and stderr together
};

// A folder of its own per test, gone afterwards.
class Scratch {
public:
    // The pid keeps test processes running side by side apart, and the counter separates folders
    // within one process. An earlier process may have had the same pid, so whatever lies at the
    // path is removed before the folder is made.
    Scratch() : path(fs::temp_directory_path() / ("cmdline-" + std::to_string(::getpid()) + "-" + std::to_string(next++))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    // A test may have taken write permission from a folder inside, and its entries could then not
    // be removed, so owner rights go back on before the removal. The error_code overloads report
    // failures without throwing, as a destructor must not let an exception out.
    ~Scratch() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto& entry : fs::recursive_directory_iterator(path, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    fs::path path;

private:
    static inline int next = 0;
};

// Starts the scenario app with args; the child gets env on top of ours. Returns its pid and the read
// end of its merged output.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int& out) {
    int fds[2];
    // On failure the caller gets -1 and out keeps its value.
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        // Both streams share one pipe, so messages arrive in the order they were written. The
        // original descriptors are closed after the copies are made, leaving stdout and stderr as
        // the child's only write ends.
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        // putenv keeps the pointer instead of copying the string; env stays alive here until execv
        // replaces the process.
        for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv{const_cast<char*>(SCENARIO_APP)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(SCENARIO_APP, argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and stdio buffers
        // inherited from the test process, and 127 then shows up as the status.
        _exit(127);
    }
    // The parent has to drop its own write end, or ReadAll would never see the end of the output
    // and would wait forever.
    close(fds[1]);
    out = fds[0];
    return pid;
}

// Reads until the last write end is closed, normally when the app exits, and then closes fd, so a
// descriptor can be passed in only once.
std::string ReadAll(int fd) {
    std::string text;
    std::array<char, 512> buffer{};
    for (ssize_t n; (n = read(fd, buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), static_cast<size_t>(n));
    close(fd);
    return text;
}

int ExitStatus(pid_t pid) {
    int raw = 0;
    waitpid(pid, &raw, 0);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
}

RunResult RunApp(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    int out = -1;
    const pid_t pid = Spawn(args, env, out);
    RunResult r;
    // Output is drained before the wait. The other way round, an app that filled the pipe would
    // block on its write while the test blocked in waitpid.
    r.output = ReadAll(out);
    r.status = ExitStatus(pid);
    return r;
}

std::string WriteScript(const fs::path& dir, const std::string& text) {
    const fs::path file = dir / "script.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before an
    // app is started on it.
    std::ofstream(file) << text;
    return file.string();
}

TEST(CommandLine, AnUnusableDataFolderStopsTheAppBeforeItsFirstFrame) {
    Scratch scratch;
    const std::string script = WriteScript(scratch.path, "wait 0.1\n");
    const fs::path file = scratch.path / "a-file";
    std::ofstream(file) << "not a folder";
    const fs::path readOnly = scratch.path / "read-only";
    fs::create_directories(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);

    // Neither path can become a folder: the first is a regular file, the second would need that
    // file as its parent.
    std::vector<fs::path> unusable = {file, file / "below"};
    // Root writes into a read-only folder all the same.
    if (geteuid() != 0) unusable.push_back(readOnly);
    for (const fs::path& dir : unusable) {
        SCOPED_TRACE(dir.string());
        const RunResult r = RunApp({"--headless", "--data-dir", dir.string(), "--script", script});
        EXPECT_EQ(r.status, 2);
        EXPECT_THAT(r.output, HasSubstr("cannot use the data folder '" + dir.string() + "'"));
    }
    // The counterpart to the refusals: two missing levels, "new" and "data", are created, and the
    // same script runs through.
    const RunResult ok = RunApp({"--headless", "--data-dir", (scratch.path / "new" / "data").string(), "--script", script});
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_TRUE(fs::exists(scratch.path / "new" / "data" / "prefs.sqlite"));
}

TEST(CommandLine, AHeadlessScreenshotIsRefusedWithAReason) {
    const RunResult r = RunApp({"--headless", "--screenshot", "shot.png", "--after", "1"});
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.output, HasSubstr("--screenshot needs the window"));
}

TEST(CommandLine, HeadlessWithoutAScriptSaysWhatItDoesAndStopsCleanlyOnASignal) {
    for (int signal : {SIGINT, SIGTERM}) {
        Scratch scratch;
        int out = -1;
        const pid_t pid = Spawn({"--headless", "--data-dir", (scratch.path / "data").string()}, {}, out);
        // kill below would reach a whole group of processes if pid were 0 or negative, so a failed
        // start has to end the test here.
        ASSERT_GT(pid, 0);
        // The first line comes once the app runs its frames.
        std::string text;
        // Reading byte by byte stops right at the first newline without waiting for more; ReadAll
        // picks up the rest after the signal.
        for (char c; text.find('\n') == std::string::npos && read(out, &c, 1) == 1;) text += c;
        EXPECT_THAT(text, HasSubstr("running headless without a script"));
        EXPECT_THAT(text, HasSubstr("Ctrl+C"));
        kill(pid, signal);
        text += ReadAll(out);
        // Zero means the app caught the signal and exited by itself; dying from it would give -2
        // for SIGINT or -15 for SIGTERM.
        EXPECT_EQ(ExitStatus(pid), 0) << text;
        EXPECT_THAT(text, HasSubstr(signal == SIGINT ? "stopped by SIGINT" : "stopped by SIGTERM"));
        EXPECT_TRUE(fs::exists(scratch.path / "data" / "prefs.sqlite"));
    }
}

TEST(CommandLine, AHeadlessRunWithoutADataFolderLeavesNoTemporaryFolderBehind) {
    Scratch scratch;
    const fs::path tmp = scratch.path / "tmp";
    fs::create_directories(tmp);
    const std::string script = WriteScript(scratch.path, "wait 0.2\nexpect scene TestMenu\n");
    // The script lies beside tmp, not in it, so anything found in tmp afterwards was left by the
    // app.
    const RunResult r = RunApp({"--headless", "--script", script}, {"TMPDIR=" + tmp.string()});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::is_empty(tmp)) << fs::directory_iterator(tmp)->path();
    // A failing run cleans up as well.
    const std::string bad = WriteScript(scratch.path, "expect scene Elsewhere\n");
    EXPECT_EQ(RunApp({"--headless", "--script", bad}, {"TMPDIR=" + tmp.string()}).status, 1);
    EXPECT_TRUE(fs::is_empty(tmp));
}

}  // namespace

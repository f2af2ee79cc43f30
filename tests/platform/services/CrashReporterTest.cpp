/*
 * Checks the crash log from two sides. Fatal signals are raised in a forked child, since the
 * process has to die of them, and the parent then reads the log the child left on disk. Non-fatal
 * reports go through the crash reporting service in the test process itself, which records logged
 * exceptions once it is initialised.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ServicesFixture.h"
#include "platform/core/Debug.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/LocalCrashReporting.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct SignalCase {
    int number;
    const char* name;
};

class FatalSignalTest : public ::testing::TestWithParam<SignalCase> {};

TEST_P(FatalSignalTest, AChildKilledByTheSignalLeavesARecordAndDiesOfIt) {
    TempDir dir;
    const int sig = GetParam().number;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // The child leaves only by the signal or by _exit, so it never returns into the test runner.
    // Its exit code is its one way to report trouble: 2 if the handlers could not be installed, 3
    // if it survived the signal.
    if (child == 0) {
        if (!CrashReporter::Install(dir.path())) _exit(2);
        raise(sig);
        _exit(3);  // only if the signal did not end us
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // This has to hold before WTERMSIG is read, which has a meaning only for a child ended by a
    // signal.
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), sig) << "the default action ran after the record";

    const std::string log = ReadFile(CrashReporter::LogPath(dir.path()));
    EXPECT_THAT(log, HasSubstr(std::string("fatal signal ") + GetParam().name + " (" + std::to_string(sig) +
                               ") at 20"));
    EXPECT_THAT(log, HasSubstr("backtrace:\n"));
    // The closing line shows that the handler got through the whole record before the process
    // ended.
    EXPECT_THAT(log, HasSubstr("end of crash record\n"));
}

INSTANTIATE_TEST_SUITE_P(Signals, FatalSignalTest,
                         ::testing::Values(SignalCase{SIGSEGV, "SIGSEGV"}, SignalCase{SIGABRT, "SIGABRT"},
                                           SignalCase{SIGFPE, "SIGFPE"}, SignalCase{SIGBUS, "SIGBUS"}),
                         [](const auto& info) { return std::string(info.param.name); });

class CrashReportingTest : public ServicesTest {
protected:
    static LocalCrashReporting& crash() { return Services::localCrash(); }
};

TEST_F(CrashReportingTest, DependencyCheckAnswersLaterThenInitialiseRecordsLoggedExceptions) {
    TempDir dir;
    Application::SetDataDirectory(dir.path());
    std::vector<DependencyStatus> answers;
    crash().CheckAndFixDependencies([&](DependencyStatus s) { answers.push_back(s); });
    // The answer must not come from inside the call, so callers can rely on their own code
    // finishing first.
    EXPECT_TRUE(answers.empty());
    Step();
    ASSERT_THAT(answers, ElementsAre(DependencyStatus::Available));

    Debug::LogException("before initialisation");
    crash().Initialize();
    Debug::LogException("test exception please ignore");
    Debug::LogError("a plain error is not a crash report");
    // One entry out of three logs: the first exception came before Initialize, and the plain error
    // is not an exception.
    EXPECT_THAT(crash().nonFatalErrors, ElementsAre("test exception please ignore"));

    const std::string log = ReadFile(CrashReporter::LogPath(dir.path()));
    EXPECT_THAT(log, HasSubstr("crash reporting initialised\n"));
    EXPECT_THAT(log, HasSubstr("non-fatal: test exception please ignore\n"));

    // A reset gives a fresh service that no longer listens to the log.
    Services::Reset();
    Debug::LogException("after reset");
    // The logged exception must not reach the new service either, since that one has not been
    // initialised.
    EXPECT_TRUE(Services::localCrash().nonFatalErrors.empty());
}

}  // namespace

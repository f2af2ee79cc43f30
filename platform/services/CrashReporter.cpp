/*
 * Writes a crash record from inside a signal handler and then lets the process die of the same
 * signal. Install does the work that needs allocation up front: it stores the log path in a static
 * buffer, loads the unwinder, provides an alternate stack and saves the previous handlers.
 * OnFatalSignal then relies on those globals and on the small Write helpers, which format into
 * stack buffers. AppendLine shares the log file but uses ordinary streams, so it must stay out of
 * the handler.
 */
#include "platform/services/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

constexpr size_t kPathCapacity = 4096;
constexpr int kMaxFrames = 64;
// Room for the handler and backtrace() when the fault was a stack overflow.
constexpr size_t kAltStackSize = 64 * 1024;

struct FatalSignal {
    int number;
    const char* name;
};
constexpr std::array<FatalSignal, 5> kFatalSignals{{
    {SIGSEGV, "SIGSEGV"},
    {SIGABRT, "SIGABRT"},
    {SIGFPE, "SIGFPE"},
    {SIGILL, "SIGILL"},
    {SIGBUS, "SIGBUS"},
}};

// Everything the handler touches is prepared before any signal can arrive.
char gLogPath[kPathCapacity];
// Index i holds the earlier action for kFatalSignals[i]; Uninstall depends on that pairing.
std::array<struct sigaction, kFatalSignals.size()> gPrevious;
bool gInstalled = false;

// Loops because write may accept only part of the text; an error ends the attempt, as the handler
// has no one to report it to.
void WriteText(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

// Zero-padded decimal into buf; returns buf.
char* Digits(char* buf, long long value, int width) {
    char tmp[24];
    int n = 0;
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the lowest long long value defined, where a plain
    // minus would overflow.
    unsigned long long v =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // Runs at least once, so zero still yields a digit. Digits come out lowest first and are
    // reversed below; the sign is not counted in the width, so -5 at width 2 becomes "-05".
    do {
        tmp[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0 && n < 23);
    while (n < width && n < 23) tmp[n++] = '0';
    int i = 0;
    if (negative) buf[i++] = '-';
    while (n > 0) buf[i++] = tmp[--n];
    buf[i] = '\0';
    return buf;
}

void WriteNumber(int fd, long long value, int width = 0) {
    // Fits the longest result of Digits: 23 digits, a sign and the terminator.
    char buf[26];
    WriteText(fd, Digits(buf, value, width));
}

// yyyy-MM-ddTHH:mm:ssZ from Unix seconds, by arithmetic alone (civil-from-days).
void WriteUtc(int fd, long long seconds) {
    long long days = seconds / 86400;
    long long secOfDay = seconds % 86400;
    // Division truncates toward zero, so times before 1970 need a borrow: -1 second becomes day
    // -1, second 86399.
    if (secOfDay < 0) {
        secOfDay += 86400;
        --days;
    }
    // Shifts the day count to start at 0000-03-01, which puts the leap day at the end of each
    // counted year. Day 0 gives z 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, hence
    // 1970-01-01.
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before, so they add one.
    const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    WriteNumber(fd, year, 4);
    WriteText(fd, "-");
    WriteNumber(fd, month, 2);
    WriteText(fd, "-");
    WriteNumber(fd, day, 2);
    WriteText(fd, "T");
    WriteNumber(fd, secOfDay / 3600, 2);
    WriteText(fd, ":");
    WriteNumber(fd, secOfDay / 60 % 60, 2);
    WriteText(fd, ":");
    WriteNumber(fd, secOfDay % 60, 2);
    WriteText(fd, "Z");
}

const char* NameOf(int sig) {
    for (const auto& s : kFatalSignals)
        if (s.number == sig) return s.name;
    return "signal";
}

void OnFatalSignal(int sig) {
    // Appending keeps earlier records. If the open fails, the record is skipped but the signal is
    // still raised below.
    const int fd = open(gLogPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
        WriteText(fd, "fatal signal ");
        WriteText(fd, NameOf(sig));
        WriteText(fd, " (");
        WriteNumber(fd, sig);
        WriteText(fd, ") at ");
        struct timespec now {};
        clock_gettime(CLOCK_REALTIME, &now);
        WriteUtc(fd, static_cast<long long>(now.tv_sec));
        WriteText(fd, "\nbacktrace:\n");
        void* frames[kMaxFrames];
        const int count = backtrace(frames, kMaxFrames);
        // Writes straight to the descriptor, unlike backtrace_symbols, which allocates its result.
        backtrace_symbols_fd(frames, count, fd);
        WriteText(fd, "end of crash record\n");
        close(fd);
    }
    // SA_RESETHAND put the default action back; the raised signal is delivered when this handler
    // returns and ends the process as the original signal would have.
    raise(sig);
}

void EnsureAltStack() {
    // Keep a stack someone else (a sanitizer) already set up; it also owns its memory.
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE)) return;
    // The mapping stays in place after Uninstall; it is released here only when sigaltstack
    // refuses it.
    void* memory = mmap(nullptr, kAltStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return;
    stack_t stack{};
    stack.ss_sp = memory;
    stack.ss_size = kAltStackSize;
    if (sigaltstack(&stack, nullptr) != 0) munmap(memory, kAltStackSize);
}

}  // namespace

std::string CrashReporter::LogPath(const std::string& dataDirectory) {
    return (std::filesystem::path(dataDirectory) / kLogFile).string();
}

bool CrashReporter::Install(const std::string& dataDirectory) {
    if (dataDirectory.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(dataDirectory, ec);
    const std::string path = LogPath(dataDirectory);
    // The size excludes the terminator, so the longest accepted path is 4095 characters.
    if (ec || path.size() >= kPathCapacity) return false;
    // Block the fatal signals while the path changes, so a handler never reads half of it.
    sigset_t block, old;
    sigemptyset(&block);
    for (const auto& s : kFatalSignals) sigaddset(&block, s.number);
    pthread_sigmask(SIG_BLOCK, &block, &old);
    std::memcpy(gLogPath, path.c_str(), path.size() + 1);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    // A repeat install stops after changing the path. Going on would save our own handler into
    // gPrevious and lose the original ones.
    if (gInstalled) return true;

    // backtrace() loads its unwinder on first use, which allocates; do that now, not in the handler.
    void* warmUp[1];
    backtrace(warmUp, 1);
    EnsureAltStack();

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    // SA_ONSTACK runs the handler on the alternate stack, since an overflowed normal stack has no
    // room left for it.
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i].number, &action, &gPrevious[i]);
    gInstalled = true;
    return true;
}

// Clearing the flag lets a later Install save the then-current handlers afresh.
void CrashReporter::Uninstall() {
    if (!gInstalled) return;
    for (size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i].number, &gPrevious[i], nullptr);
    gInstalled = false;
}

bool CrashReporter::installed() { return gInstalled; }

void CrashReporter::AppendLine(const std::string& dataDirectory, const std::string& line) {
    if (dataDirectory.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(dataDirectory, ec);
    // A folder or file that cannot be opened loses the line silently, as the failed stream ignores
    // the write.
    std::ofstream out(LogPath(dataDirectory), std::ios::app);
    out << line << '\n';
}

}  // namespace engine

#pragma once
// Fatal signals leave a record in <dataDirectory>/crash.log: the signal, the time and a backtrace.
// The handler uses only async-signal-safe calls (the path is prepared at install time), then lets
// the default action end the process with the same signal, so the exit status still tells.
#include <string>

namespace engine {

class CrashReporter {
public:
    static constexpr const char* kLogFile = "crash.log";

    // Handles SIGSEGV, SIGABRT, SIGFPE, SIGILL and SIGBUS. False when the folder cannot be made or
    // its path is too long for the prepared buffer. Installing again moves the log to the new folder.
    static bool Install(const std::string& dataDirectory);
    // Puts back the handlers that were there before Install.
    static void Uninstall();
    static bool installed();
    static std::string LogPath(const std::string& dataDirectory);
    // Appends one line outside a signal handler (initialisation, non-fatal errors).
    static void AppendLine(const std::string& dataDirectory, const std::string& line);
};

}  // namespace engine

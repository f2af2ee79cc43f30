#pragma once
// The debug log: levels, an off switch for the console and log file, and sinks that always see
// every line (the runner's trace records muted lines too).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

const char* LogLevelName(LogLevel level);

class Debug {
public:
    using Sink = std::function<void(LogLevel level, std::string_view text, bool muted)>;

    static void Log(std::string_view text) { Write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { Write(LogLevel::Error, text); }
    static void LogException(std::string_view text) { Write(LogLevel::Exception, text); }
    static void Write(LogLevel level, std::string_view text);

    // The switch the ad layer turns off at start: silences console and file only.
    static bool logEnabled();
    static void setLogEnabled(bool on);

    // Console echo (stderr); off by default in tests.
    static void setConsole(bool on);
    static void setLogFile(const std::string& path);

    // Returns a token for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
};

}  // namespace engine

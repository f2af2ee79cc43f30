/*
 * Sends log lines to stderr, an append-mode file and a list of callback sinks, all held in one
 * LogState. Write is the single path: the enabled flag gates console and file, while sinks get the
 * line either way, along with the muted flag. AddSink hands out the token that RemoveSink later
 * matches.
 */
#include "platform/core/Debug.h"

#include <cstdio>
#include <fstream>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
    bool enabled = true;
    bool console = false;
    std::ofstream file;
    std::vector<std::pair<int, Debug::Sink>> sinks;
    int nextToken = 1;
};

LogState& State() {
    // Built on first use, so code that logs during static initialisation already finds a
    // constructed state.
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "info";
}

void Debug::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    const bool muted = !s.enabled;
    if (!muted) {
        if (s.console) std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), int(text.size()), text.data());
        if (s.file.is_open()) {
            s.file << '[' << LogLevelName(level) << "] " << text << '\n';
            s.file.flush();
        }
    }
    // Copy: a sink may add or remove sinks.
    auto sinks = s.sinks;
    for (auto& [token, sink] : sinks) sink(level, text, muted);
}

bool Debug::logEnabled() { return State().enabled; }
void Debug::setLogEnabled(bool on) { State().enabled = on; }
void Debug::setConsole(bool on) { State().console = on; }

void Debug::setLogFile(const std::string& path) {
    LogState& s = State();
    if (s.file.is_open()) s.file.close();
    // Append mode keeps earlier lines; an empty path just closes the current file.
    if (!path.empty()) s.file.open(path, std::ios::app);
}

int Debug::AddSink(Sink sink) {
    LogState& s = State();
    s.sinks.emplace_back(s.nextToken, std::move(sink));
    return s.nextToken++;
}

void Debug::RemoveSink(int token) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [token](const auto& p) { return p.first == token; });
}

}  // namespace engine

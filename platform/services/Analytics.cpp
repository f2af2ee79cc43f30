/*
 * Funnels every analytics event into one string form, then keeps it in memory, traces it and
 * appends it to a file. The numeric overloads only format their value and call the virtual string
 * overload, so an implementation overrides just that one.
 */
#include "platform/services/Analytics.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/services/RecentRecords.h"

namespace engine {

namespace {
constexpr const char* kAnalyticsFile = "analytics.jsonl";
}

void Analytics::LogEvent(const std::string& category, const std::string& parameter, int value) {
    LogEvent(category, parameter, Format::Int(value));
}

void Analytics::LogEvent(const std::string& category, const std::string& parameter, double value) {
    LogEvent(category, parameter, Format::Double(value));
}

void LocalAnalytics::LogEvent(const std::string& category, const std::string& parameter,
                              const std::string& value) {
    detail::Record(events, {category, parameter, value});
    // An ordered object keeps the keys in the order written here; the trace and the file line
    // share it.
    const nlohmann::ordered_json fields{{"category", category}, {"parameter", parameter}, {"value", value}};
    Trace::Emit("analytics", fields);

    const std::string& dir = Application::dataDirectory();
    if (dir.empty()) return;
    // Built with time first, so update adds the event's fields after it.
    nlohmann::ordered_json line{{"time", Time::realtimeAsDouble()}};
    line.update(fields);
    // Opened per event: events are rare, and an append survives a crash right after it.
    std::ofstream out(std::filesystem::path(dir) / kAnalyticsFile, std::ios::app);
    if (!out) {
        // Warns once per object, but later events still try the file again.
        if (_fileWarned) return;
        _fileWarned = true;
        Debug::LogWarning("Analytics: cannot append to " +
                          (std::filesystem::path(dir) / kAnalyticsFile).string());
        return;
    }
    // Indent -1 keeps the record on one line, and the replace handler substitutes invalid UTF-8
    // where dump would otherwise throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace engine

#pragma once
// Analytics: events of (category, parameter, value), as the games log them.
#include <string>
#include <vector>

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& category, const std::string& parameter,
                          const std::string& value) = 0;
    // Numbers are written under the invariant culture ("1234", "0.5").
    void LogEvent(const std::string& category, const std::string& parameter, int value);
    void LogEvent(const std::string& category, const std::string& parameter, double value);
    // A literal would otherwise pick the bool-like pointer conversion over std::string.
    void LogEvent(const std::string& category, const std::string& parameter, const char* value) {
        LogEvent(category, parameter, std::string(value));
    }
};

struct AnalyticsEvent {
    std::string category;
    std::string parameter;
    std::string value;
    bool operator==(const AnalyticsEvent&) const = default;
};

// Records every event, traces it and appends it as a JSON line to <dataDirectory>/analytics.jsonl
// when the app has a data folder.
class LocalAnalytics : public Analytics {
public:
    using Analytics::LogEvent;
    void LogEvent(const std::string& category, const std::string& parameter,
                  const std::string& value) override;

    std::vector<AnalyticsEvent> events;

private:
    bool _fileWarned = false;
};

}  // namespace engine

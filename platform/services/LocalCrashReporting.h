#pragma once
// Crash reporting on this machine: lines go to <dataDirectory>/crash.log beside the fatal-signal
// records. Once initialised, every exception the engine logs is recorded as a non-fatal error,
// as a device SDK records logged exceptions.
#include <string>
#include <vector>

#include "platform/services/CrashReporting.h"

namespace engine {

class LocalCrashReporting : public CrashReporting {
public:
    LocalCrashReporting() = default;
    LocalCrashReporting(const LocalCrashReporting&) = delete;
    LocalCrashReporting& operator=(const LocalCrashReporting&) = delete;
    ~LocalCrashReporting() override;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> callback) override;
    void Initialize() override;
    bool isInitialized() const override { return _initialized; }
    void SetLogLevel(CrashLogLevel level) override { _logLevel = level; }
    void RecordException(const std::string& message) override;

    // What the dependency check answers (a device without the services gives another status).
    void SetDependencyStatus(DependencyStatus status) { _status = status; }
    CrashLogLevel logLevel() const { return _logLevel; }

    std::vector<std::string> nonFatalErrors;
    // What was asked, in order: "CheckAndFixDependencies", "Initialize", ...
    std::vector<std::string> calls;

private:
    DependencyStatus _status = DependencyStatus::Available;
    CrashLogLevel _logLevel = CrashLogLevel::Warning;
    bool _initialized = false;
    int _sink = 0;
};

}  // namespace engine

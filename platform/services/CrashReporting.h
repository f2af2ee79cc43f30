#pragma once
// The crash-reporting service the start-up scene talks to: a dependency check answered later, an
// initialisation, and non-fatal errors recorded while the app goes on. Fatal signals are
// CrashReporter's.
#include <functional>
#include <string>

namespace engine {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther
};
enum class CrashLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

const char* DependencyStatusName(DependencyStatus status);

class CrashReporting {
public:
    virtual ~CrashReporting() = default;
    // Answers on the main thread in a later frame.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> callback) = 0;
    virtual void Initialize() = 0;
    virtual bool isInitialized() const = 0;
    virtual void SetLogLevel(CrashLogLevel level) = 0;
    virtual void RecordException(const std::string& message) = 0;
};

}  // namespace engine

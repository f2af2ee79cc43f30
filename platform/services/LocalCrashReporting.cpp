/*
 * Appends timestamped lines to the crash log and, once initialised, turns logged exceptions into
 * non-fatal records. Initialize registers a log sink that forwards exception text to
 * RecordException, which can also be called directly. The dependency check is separate and answers
 * through the service queue.
 */
#include "platform/services/LocalCrashReporting.h"

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/ServiceQueue.h"
#include "platform/services/RecentRecords.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            break;
    }
    return "UnavailableOther";
}

LocalCrashReporting::~LocalCrashReporting() {
    // _sink is 0 until Initialize stores a registration. The sink captures this, so it must not
    // outlive the object.
    if (_sink) Debug::RemoveSink(_sink);
}

void LocalCrashReporting::CheckAndFixDependencies(std::function<void(DependencyStatus)> callback) {
    detail::Record(calls, "CheckAndFixDependencies");
    // The status is copied at the call, so a later SetDependencyStatus doesn't change this answer,
    // and the queued work doesn't touch the object.
    ServiceQueue::Post([status = _status, callback = std::move(callback)] {
        if (callback) callback(status);
    });
}

void LocalCrashReporting::Initialize() {
    detail::Record(calls, "Initialize");
    // A second sink would record each exception twice, and the destructor would remove only the
    // newer one.
    if (_initialized) return;
    _initialized = true;
    CrashReporter::AppendLine(Application::dataDirectory(),
                              Format::Iso8601(Clock::UtcNow()) + " crash reporting initialised");
    _sink = Debug::AddSink([this](LogLevel level, std::string_view text, bool) {
        if (level == LogLevel::Exception) RecordException(std::string(text));
    });
}

void LocalCrashReporting::RecordException(const std::string& message) {
    // No Debug call here: this runs inside the log's own sink.
    detail::Record(nonFatalErrors, message);
    CrashReporter::AppendLine(Application::dataDirectory(),
                              Format::Iso8601(Clock::UtcNow()) + " non-fatal: " + message);
}

}  // namespace engine

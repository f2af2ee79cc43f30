/*
 * Initialises crash reporting only after the dependency check answers Available; any other status
 * is logged instead. A separate test component throws on a frame countdown.
 */
#include "shell/CrashReportInit.h"

#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/services/CrashReporting.h"
#include "platform/services/Services.h"

namespace skorvel {

void CrashReportInit::Start() {
    // The answer comes in a later frame; the service is only reached through Services.
    engine::Services::crash().CheckAndFixDependencies([](engine::DependencyStatus status) {
        if (status == engine::DependencyStatus::Available) {
            engine::Services::crash().Initialize();
            return;
        }
        engine::Debug::LogError(std::string("Could not resolve all crash reporting dependencies: ") +
                                engine::DependencyStatusName(status));
    });
}

void CrashReportTest::Start() { engine::Services::crash().SetLogLevel(engine::CrashLogLevel::Debug); }

void CrashReportTest::Update() {
    // From 1160, the 1160th Update reaches 0 and still returns; the 1161st reaches -1 and throws.
    if (--frameCount >= 0) return;
    // Must precede the throw, or every later Update would throw too.
    frameCount = kFramesBetweenErrors;
    throw std::runtime_error(kMessage);
}

}  // namespace skorvel

#pragma once
// Crash reporting at start-up, and a test component that raises a non-fatal error now and then.
#include "platform/core/Component.h"

namespace skorvel {

class CrashReportInit : public engine::Behaviour {
public:
    void Start() override;
};

// In no scene of the app: it exists to check the reporting end to end.
class CrashReportTest : public engine::Behaviour {
public:
    static constexpr int kFramesBetweenErrors = 1160;
    static constexpr const char* kMessage = "test exception please ignore";
    int frameCount = kFramesBetweenErrors;

    void Start() override;
    void Update() override;
};

}  // namespace skorvel

#pragma once
// The device-speed probe of the first launch: measures the frame rate over the second and third
// runs and picks the high-end level set and graphics quality when the device keeps up.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace skorvel::game {

class QualityController : public engine::Behaviour {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr int kProbeQuality = 2;
    static constexpr int kHighQuality = 3;
    static constexpr float kHighAverage = 55.0f;
    static constexpr float kLowestFps = 45.0f;
    static constexpr int kRuns = 3;
    static constexpr float kNoMinimumYet = 999999.0f;

    static engine::Ref<QualityController> instance;

    bool isCalculating = false;
    float fpsTotal = 0.0f;
    float minFps = 0.0f;
    int totalUpdate = 0;

    void Awake() override;
    void Update() override;

    float average() const;

private:
    engine::Routine probe();
};

}  // namespace skorvel::game

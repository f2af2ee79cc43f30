#pragma once
// Frame time as the games read it. In the fixed step, deltaTime and time answer for that step.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float fixedUnscaledTime();
    static float realtimeSinceStartup();
    static double realtimeAsDouble();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float timeSinceLevelLoad();
    static int frameCount();
    static bool inFixedTimeStep();

    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float dt);

    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace engine

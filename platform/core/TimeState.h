#pragma once
// The clock values behind Time, advanced by the frame driver.
#include <array>
#include <cstdint>

namespace engine::detail {

struct TimeState {
    double time = 0;           // scaled, at the start of the frame
    double unscaledTime = 0;
    double fixedTime = 0;
    double fixedUnscaledTime = 0;
    double realtime = 0;
    double levelLoadTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::array<float, 8> recent{};  // for smoothDeltaTime
    int recentCount = 0;
    int frameCount = 0;
    bool inFixedStep = false;
    double accumulator = 0;

    static TimeState& Get();
};

}  // namespace engine::detail

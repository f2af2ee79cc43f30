/*
 * Answers clock queries from one shared TimeState, which the getters read and nothing here
 * advances; the setters change just the time scale and the two step lengths. Several getters
 * switch to the fixed-step value while inFixedStep is set, so the same call can answer differently
 * in different phases of a frame. Running times are held as double and narrowed to float on
 * return.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/StaticState.h"
#include "platform/core/TimeState.h"
#include "platform/math/Mathf.h"

namespace engine {

namespace detail {
TimeState& TimeState::Get() {
    static TimeState state;
    return state;
}
}  // namespace detail

namespace {
detail::TimeState& S() { return detail::TimeState::Get(); }
// Overwrites the whole struct with a default-built one, so a field added to TimeState is reset too
// without being listed here.
const bool kTimeReset = StaticState::Register([] { detail::TimeState::Get() = detail::TimeState{}; });
// SmoothDamp's default frame time.
const bool kMathsFrameTime = (Mathf::frameDeltaTimeSource = &Time::deltaTime, true);
}  // namespace

float Time::deltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime; }
float Time::unscaledDeltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().unscaledDeltaTime; }

float Time::smoothDeltaTime() {
    const auto& s = S();
    // Avoids a division by zero while no sample is stored. The order of the samples does not
    // matter to the mean: 0.01, 0.02 and 0.03 give 0.02.
    if (s.recentCount == 0) return s.deltaTime;
    float sum = 0;
    for (int i = 0; i < s.recentCount; ++i) sum += s.recent[static_cast<size_t>(i)];
    return sum / static_cast<float>(s.recentCount);
}

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return S().inFixedStep ? S().fixedTime : S().time; }
float Time::unscaledTime() { return static_cast<float>(S().inFixedStep ? S().fixedUnscaledTime : S().unscaledTime); }
double Time::unscaledTimeAsDouble() { return S().unscaledTime; }
float Time::fixedTime() { return static_cast<float>(S().fixedTime); }
float Time::fixedUnscaledTime() { return static_cast<float>(S().fixedUnscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(S().realtime); }
double Time::realtimeAsDouble() { return S().realtime; }
float Time::timeSinceLevelLoad() { return static_cast<float>(S().time - S().levelLoadTime); }
int Time::frameCount() { return S().frameCount; }
bool Time::inFixedTimeStep() { return S().inFixedStep; }

float Time::timeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) { S().timeScale = std::max(0.0f, scale); }
float Time::fixedDeltaTime() { return S().fixedDeltaTime; }
// The floor keeps the step above zero: a request of 0 stores 0.0001.
void Time::SetFixedDeltaTime(float dt) { S().fixedDeltaTime = std::max(1e-4f, dt); }
float Time::maximumDeltaTime() { return S().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float dt) { S().maximumDeltaTime = std::max(S().fixedDeltaTime, dt); }

}  // namespace engine

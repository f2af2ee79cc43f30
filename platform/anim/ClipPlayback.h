#pragma once
// What the animator and the legacy animation share: firing a clip's events over a step, the time a
// sampler is given, name hashes, and calling game code the way every engine callback is called.
#include <cstdint>
#include <exception>
#include <string_view>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Debug.h"

namespace engine::detail {

// Step times add up in float; a point within this of a step's end belongs to that step.
constexpr double kClipTimeEpsilon = 1e-6;

// A throw is logged and the step goes on.
template <class Fn>
void Guarded(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(e.what());
    } catch (...) {
        Debug::LogException("unknown exception");
    }
}

// Fires the events whose time falls in the step from t0 to t1 (seconds of play, counting on past
// the clip's end): (t0, t1], or [t0, t1] when the step begins the clip. A looping clip fires each
// event once per loop; the rest fire once. In time order, ties in the clip's order. Returns false
// if the target was destroyed by one of them.
bool FireEvents(const AnimationClip& clip, GameObject& target, double t0, double t1, bool fromStart,
                bool loop);

// The clip's normalized time for its sampler at play time t.
float SamplerTime(double t, double length, WrapMode wrap);

// CRC-32 of the UTF-8 bytes, as a signed int: state and parameter ids.
int NameHash(std::string_view name);

}  // namespace engine::detail

#pragma once
// What a suspended routine waits for. The scheduler checks these in one switch per step, so a frame
// or time wait costs no allocation and no virtual call; only predicate waits call user code.
#include <cstdint>
#include <functional>

namespace engine {

enum class WaitKind : uint8_t {
    None,  // running, or parked on something no step resumes
    NextFrame,
    Seconds,   // scaled time
    Realtime,  // unscaled time
    Predicate,
    Routine,  // another started routine, by id
    FixedUpdate,
    EndOfFrame,
};

struct WaitState {
    WaitKind kind = WaitKind::None;
    bool resumeWhen = true;  // Predicate: resume once the predicate returns this value
    uint64_t stamp = 0;      // frame, fixed-step or end-of-frame count when parked
    double since = 0.0;      // time (or unscaled time) when parked
    double seconds = 0.0;
    const std::function<bool()>* predicate = nullptr;  // owned by the awaiter in the waiting frame
    uint64_t target = 0;                               // awaited routine id
};

}  // namespace engine

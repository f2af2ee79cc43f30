#pragma once
// Service results reach the game the way a device SDK's callbacks do: later, on the main thread,
// in the input phase of a frame. Local services post their answers here instead of calling back
// inside the request. Main thread only, as everything it calls back into is.
#include <functional>

namespace engine {

class ServiceQueue {
public:
    using Id = int;

    // Runs `action` in the input phase of a later frame, once `delaySeconds` of unscaled time have
    // passed since the call (so it runs at time scale 0 as well). A delay of 0 means the next frame.
    // Actions due in the same frame run in order of due time, then of posting.
    static Id Post(std::function<void()> action, double delaySeconds = 0);
    static void Cancel(Id id);
    static bool IsPending(Id id);
    static int pendingCount();
    // Drops everything queued (a fresh app run).
    static void Clear();
};

}  // namespace engine

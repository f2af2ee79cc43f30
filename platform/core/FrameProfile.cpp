/*
 * Charges steady-clock time to the parts of a frame: Begin sets the shared starting point, and
 * each Mark books the nanoseconds since the previous reading.
 */
#include "platform/core/FrameProfile.h"

#include <chrono>

namespace engine {

namespace {

uint64_t Now() {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

}  // namespace

const char* FrameProfile::Name(FramePart part) {
    // Indexed by the enum value, so the order must match FramePart.
    static constexpr const char* kNames[kParts] = {"input",      "starts",  "fixed_update", "physics", "update",
                                                   "routines",   "tweens",  "animators",    "late_update",
                                                   "layout",     "render",  "on_gui",       "end_of_frame",
                                                   "after_frame"};
    return kNames[static_cast<size_t>(part)];
}

void FrameProfile::Begin() { _last = Now(); }

void FrameProfile::Mark(FramePart part) {
    const uint64_t now = Now();
    // Begin at 100, then marks at 130 and 180, book 30 and 50.
    _nanoseconds[static_cast<size_t>(part)] += now - _last;
    _last = now;
}

}  // namespace engine

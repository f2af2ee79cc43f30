#pragma once
// Where a frame's time goes, part by part, for benchmarks. Off unless turned on: then the frame
// reads the steady clock between its parts and adds up nanoseconds.
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

enum class FramePart {
    Input,         // devices, pointer raycast and dispatch, service events
    Starts,
    FixedUpdate,
    Physics,       // the fixed-step systems: physics and contact callbacks
    Update,
    Routines,
    Tweens,
    Animators,
    LateUpdate,
    Layout,
    Render,
    OnGUI,
    EndOfFrame,    // end-of-frame waits, destroys, a scene switch
    AfterFrame,    // preference flush, trace
    Count
};

class FrameProfile {
public:
    static constexpr size_t kParts = static_cast<size_t>(FramePart::Count);

    static void Enable(bool on) { _enabled = on; }
    static bool enabled() { return _enabled; }
    static void Clear() { _nanoseconds = {}; }
    static const std::array<uint64_t, kParts>& nanoseconds() { return _nanoseconds; }
    static const char* Name(FramePart part);

    // Adds the time since the previous mark to the part and starts the next one.
    static void Mark(FramePart part);
    static void Begin();

private:
    static inline bool _enabled = false;
    static inline std::array<uint64_t, kParts> _nanoseconds{};
    static inline uint64_t _last = 0;
};

}  // namespace engine

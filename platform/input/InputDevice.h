#pragma once
// The input state behind Input and InputInjector, updated once a frame in the input step. Only
// this module's files include it.
#include <bitset>
#include <cstdint>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

namespace engine::detail {

enum class InputEventType { FingerDown, FingerMove, FingerUp, FingerCancel, MouseMove, MouseScroll, KeyDown, KeyUp };

struct InputEvent {
    InputEventType type;
    int id = 0;  // finger id or key code
    Vector2 position;
};

struct Finger {
    int source = 0;  // the injector's id for the physical finger
    uint64_t sequence = 0;
    Touch touch;
    bool drivesMouse = false;
    double lastChange = 0;
    // The fixed-step view: edges and movement not yet seen by a fixed step.
    bool beganForFixed = true;
    bool endedForFixed = false;
    bool movedForFixed = false;
    Vector2 deltaForFixed;
};

class InputDevice {
public:
    static InputDevice& Get();

    void Queue(const InputEvent& e) { _queue.push_back(e); }
    int pendingCount() const { return static_cast<int>(_queue.size()); }

    // The frame's input step.
    void Poll();
    // After each fixed step: what it saw is spent.
    void FixedStepDone();

    std::vector<Touch> FrameTouches() const;
    std::vector<Touch> FixedTouches() const;

    bool Held(KeyCode key) const { return _held.test(Index(key)); }
    bool Down(KeyCode key) const;
    bool Up(KeyCode key) const;
    bool AnyHeld() const { return _held.any(); }
    bool AnyDown() const;

    Vector2 mousePosition() const { return _mousePosition; }
    Vector2 mouseDelta() const { return _mouseDelta; }
    Vector2 scrollDelta() const { return _scrollDelta; }
    bool mousePresent() const { return _mousePresent; }
    bool multiTouch() const { return _multiTouch; }
    void SetMultiTouch(bool on) { _multiTouch = on; }

    void ResetState();

    // The desktop mouse's left button is this finger.
    static constexpr int kMouseSource = -1000;
    // Taps closer than this in time and space count up tapCount.
    static constexpr double kMultiTapSeconds = 0.5;
    static constexpr float kMultiTapPixels = 40.0f;

private:
    InputDevice() = default;
    static size_t Index(KeyCode key);
    bool Apply(const InputEvent& e);  // false: wait for the next frame
    bool FingerDown(int source, Vector2 position);
    void FingerMove(Finger& f, Vector2 position);
    bool FingerEnd(int source, Vector2 position, TouchPhase phase, bool moveFirst);
    bool KeyEdge(KeyCode key, bool down);
    Finger* Find(int source);
    void SetMouse(Vector2 position);

    using Keys = std::bitset<kKeyCodeCount>;
    std::vector<InputEvent> _queue;
    std::vector<Finger> _fingers;     // in the order they began
    std::vector<Finger> _fixedGhosts; // ended before any fixed step saw the end
    std::vector<int> _ignoredSources; // extra fingers while multi-touch is off
    Keys _held, _down, _up, _downForFixed, _upForFixed;
    Vector2 _mousePosition, _mouseDelta, _scrollDelta;
    bool _mousePresent = false;
    bool _multiTouch = true;
    uint64_t _sequence = 0;
    struct LastTap {
        bool valid = false;
        double time = 0;
        Vector2 position;
        int count = 0;
    } _lastTap;
};

}  // namespace engine::detail

/*
 * Turns queued input events into the touch, mouse and key state that is polled, once per frame in
 * the input phase. Poll clears the last frame's edges and feeds each event to Apply; one that
 * cannot take effect yet goes back in the queue with those behind it from the same source, so a
 * press and release arriving together show in successive frames. Edges are kept twice: for the
 * frame, and gathered until FixedStepDone has closed a fixed step. A finger can also drive the
 * mouse position and Mouse0.
 */
#include "platform/input/InputDevice.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/input/ScreenState.h"

namespace engine::detail {

namespace {

// Device state first in the input step, so the event system (later in the same step) sees it; the
// fixed-step bookkeeping last in each step, after physics and its contact callbacks.
constexpr int kPollOrder = -1000;
constexpr int kFixedDoneOrder = 1000000;

bool IsEnd(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

// Names what an event acts on, so holding one back also holds back later ones for the same thing.
// The flag keeps key 5 apart from finger 5.
struct Blocked {
    bool key;
    int id;
    bool operator==(const Blocked&) const = default;
};

Blocked BlockKey(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::KeyDown:
        case InputEventType::KeyUp: return {true, e.id};
        // Mouse moves share the mouse finger's source, so a move behind a deferred press or lift
        // cannot overtake it.
        case InputEventType::MouseMove: return {false, InputDevice::kMouseSource};
        default: return {false, e.id};
    }
}

}  // namespace

InputDevice& InputDevice::Get() {
    static InputDevice device;
    // The static initialiser makes registration happen once, on the first call. The lambdas must
    // not run during it, because they call Get again.
    static const bool registered = [] {
        Engine::AddSystem(Phase::Input, [] {
            ApplyPendingResolution();
            InputDevice::Get().Poll();
        }, kPollOrder);
        Engine::AddSystem(Phase::FixedStep, [] { InputDevice::Get().FixedStepDone(); }, kFixedDoneOrder);
        StaticState::Register([] {
            InputDevice::Get().ResetState();
            ResetScreen();
        });
        return true;
    }();
    (void)registered;
    return device;
}

// Registered before main so no frame ever adds the systems while it runs them.
const bool kDeviceReady = (InputDevice::Get(), true);

void InputDevice::ResetState() {
    _queue.clear();
    _fingers.clear();
    _fixedGhosts.clear();
    _ignoredSources.clear();
    _held.reset();
    _down.reset();
    _up.reset();
    _downForFixed.reset();
    _upForFixed.reset();
    _mousePosition = _mouseDelta = _scrollDelta = Vector2::zero();
    _mousePresent = false;
    _multiTouch = true;
    _sequence = 0;
    _lastTap = {};
}

// Zero doubles as "no key". Down, Up and KeyEdge check for it first, so a code out of range does
// not reach their bitsets.
size_t InputDevice::Index(KeyCode key) {
    const int code = static_cast<int>(key);
    return code > 0 && code < kKeyCodeCount ? static_cast<size_t>(code) : 0;
}

bool InputDevice::Down(KeyCode key) const {
    const size_t i = Index(key);
    return i && (Time::inFixedTimeStep() ? _downForFixed : _down).test(i);
}

bool InputDevice::Up(KeyCode key) const {
    const size_t i = Index(key);
    return i && (Time::inFixedTimeStep() ? _upForFixed : _up).test(i);
}

bool InputDevice::AnyDown() const { return (Time::inFixedTimeStep() ? _downForFixed : _down).any(); }

Finger* InputDevice::Find(int source) {
    for (Finger& f : _fingers)
        if (f.source == source && !IsEnd(f.touch.phase)) return &f;
    return nullptr;
}

void InputDevice::Poll() {
    // Fingers lifted last frame leave; one whose end no fixed step has seen stays for that view.
    for (Finger& f : _fingers)
        if (IsEnd(f.touch.phase) && (f.beganForFixed || f.endedForFixed)) _fixedGhosts.push_back(f);
    // Must follow the copy to the ghosts and precede the new events, so a source lifted last frame
    // can go down again.
    std::erase_if(_fingers, [](const Finger& f) { return IsEnd(f.touch.phase); });
    for (Finger& f : _fingers) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = Vector2::zero();
    }
    _down.reset();
    _up.reset();
    _mouseDelta = _scrollDelta = Vector2::zero();

    std::vector<InputEvent> events;
    // Leaves _queue empty to take the events put back below, without changing the list being
    // walked.
    events.swap(_queue);
    std::vector<Blocked> blocked;
    for (const InputEvent& e : events) {
        const Blocked key = BlockKey(e);
        // When a key's down, up and down arrive together, the first down applies, the up is
        // refused and put back, and the second down follows it untried. The two then take effect
        // in order over the next two frames.
        if (std::find(blocked.begin(), blocked.end(), key) != blocked.end() || !Apply(e)) {
            _queue.push_back(e);
            if (std::find(blocked.begin(), blocked.end(), key) == blocked.end()) blocked.push_back(key);
        }
    }
    // Added, not assigned: a press in frame 1 still reads as down in a fixed step that first runs
    // in frame 3.
    _downForFixed |= _down;
    _upForFixed |= _up;
}

// True means the event is done with, even if it had no effect; false makes Poll offer it again
// next frame.
bool InputDevice::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::FingerDown: return FingerDown(e.id, e.position);
        case InputEventType::FingerMove:
            if (Finger* f = Find(e.id)) FingerMove(*f, e.position);
            return true;
        case InputEventType::FingerUp: return FingerEnd(e.id, e.position, TouchPhase::Ended, true);
        case InputEventType::FingerCancel: return FingerEnd(e.id, e.position, TouchPhase::Canceled, false);
        case InputEventType::MouseMove:
            _mousePresent = true;
            if (Finger* f = Find(kMouseSource)) {
                FingerMove(*f, e.position);
            }
            SetMouse(e.position);
            return true;
        case InputEventType::MouseScroll: _scrollDelta += e.position; return true;
        case InputEventType::KeyDown: return KeyEdge(static_cast<KeyCode>(e.id), true);
        case InputEventType::KeyUp: return KeyEdge(static_cast<KeyCode>(e.id), false);
    }
    return true;
}

void InputDevice::SetMouse(Vector2 position) {
    _mouseDelta += position - _mousePosition;
    _mousePosition = position;
}

bool InputDevice::FingerDown(int source, Vector2 position) {
    for (const Finger& f : _fingers)
        if (f.source == source) {
            if (IsEnd(f.touch.phase)) return false;  // lifted this frame: down again next frame
            return true;                             // already down
        }
    if (std::find(_ignoredSources.begin(), _ignoredSources.end(), source) != _ignoredSources.end()) return true;
    const bool othersDown = std::any_of(_fingers.begin(), _fingers.end(), [](const Finger& f) { return !IsEnd(f.touch.phase); });
    if (!_multiTouch && othersDown) {
        // Stays ignored until it lifts, even if the first finger leaves sooner; FingerEnd then
        // takes it off the list.
        _ignoredSources.push_back(source);
        return true;
    }
    // Lowest free id: with 0 and 2 in use the new finger gets 1. Fingers lifted this frame are
    // still listed, so their ids stay taken.
    int id = 0;
    while (std::any_of(_fingers.begin(), _fingers.end(), [id](const Finger& f) { return f.touch.fingerId == id; })) ++id;

    const double now = Time::unscaledTimeAsDouble();
    Finger f;
    f.source = source;
    f.sequence = ++_sequence;
    f.lastChange = now;
    f.touch.fingerId = id;
    f.touch.position = position;
    f.touch.phase = TouchPhase::Began;
    // Timed from the last lift to this landing. A quick tap near one with count 2 gives 3; too
    // late or too far starts again at 1.
    const bool repeat = _lastTap.valid && now - _lastTap.time <= kMultiTapSeconds &&
                        Vector2::Distance(_lastTap.position, position) <= kMultiTapPixels;
    f.touch.tapCount = repeat ? _lastTap.count + 1 : 1;
    // Mouse button 0 follows the first finger; one landing while it has an edge this frame does not take it.
    const size_t mouse0 = Index(KeyCode::Mouse0);
    f.drivesMouse = !_held.test(mouse0) && !_up.test(mouse0);
    if (f.drivesMouse) {
        _held.set(mouse0);
        _down.set(mouse0);
        SetMouse(position);
    }
    _fingers.push_back(f);
    return true;
}

void InputDevice::FingerMove(Finger& f, Vector2 position) {
    const Vector2 delta = position - f.touch.position;
    if (delta == Vector2::zero()) return;
    const double now = Time::unscaledTimeAsDouble();
    f.touch.position = position;
    // A finger that began this frame stays Began and adds nothing to its frame delta, though its
    // position moves on. The fixed-step delta below still counts the movement.
    if (f.touch.phase != TouchPhase::Began) {
        f.touch.phase = TouchPhase::Moved;
        f.touch.deltaPosition += delta;
        f.touch.deltaTime = static_cast<float>(now - f.lastChange);
    }
    f.lastChange = now;
    f.movedForFixed = true;
    f.deltaForFixed += delta;
    if (f.drivesMouse) SetMouse(position);
}

bool InputDevice::FingerEnd(int source, Vector2 position, TouchPhase phase, bool moveFirst) {
    if (auto it = std::find(_ignoredSources.begin(), _ignoredSources.end(), source); it != _ignoredSources.end()) {
        _ignoredSources.erase(it);
        return true;
    }
    Finger* f = Find(source);
    if (!f) return true;
    if (f->touch.phase == TouchPhase::Began) return false;  // began this frame: end next frame
    // The lift position counts as a last move, so it reaches the deltas and a driven mouse before
    // the end phase replaces Moved. A cancel keeps the last known position and records no tap.
    if (moveFirst) FingerMove(*f, position);
    f->touch.phase = phase;
    f->endedForFixed = true;
    if (phase == TouchPhase::Ended) _lastTap = {true, Time::unscaledTimeAsDouble(), f->touch.position, f->touch.tapCount};
    // Other fingers still down do not take over the mouse, since drivesMouse is set only on
    // landing.
    if (f->drivesMouse) {
        const size_t mouse0 = Index(KeyCode::Mouse0);
        _held.reset(mouse0);
        _up.set(mouse0);
    }
    return true;
}

bool InputDevice::KeyEdge(KeyCode key, bool down) {
    const size_t i = Index(key);
    if (!i) return true;
    // Checked before the edge limit, so a repeated down of a held key is dropped, not queued for
    // the next frame.
    if (_held.test(i) == down) return true;     // no change
    if (_down.test(i) || _up.test(i)) return false;  // one edge per frame
    _held.set(i, down);
    (down ? _down : _up).set(i);
    return true;
}

namespace {

// Began outranks the end: with both flags set this step reads Began, and the next one reads Ended
// or Canceled.
TouchPhase FixedPhase(const Finger& f) {
    if (f.beganForFixed) return TouchPhase::Began;
    if (f.endedForFixed) return f.touch.phase == TouchPhase::Canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    return f.movedForFixed ? TouchPhase::Moved : TouchPhase::Stationary;
}

}  // namespace

std::vector<Touch> InputDevice::FrameTouches() const {
    std::vector<Touch> out;
    for (const Finger& f : _fingers) {
        out.push_back(f.touch);
        if (!_multiTouch) break;
    }
    return out;
}

std::vector<Touch> InputDevice::FixedTouches() const {
    std::vector<const Finger*> all;
    for (const Finger& f : _fixedGhosts) all.push_back(&f);
    for (const Finger& f : _fingers) all.push_back(&f);
    // Ghosts were added first but may have landed later: with finger 1 still down and finger 2
    // lifted, sorting puts 1 back in front.
    std::sort(all.begin(), all.end(), [](const Finger* a, const Finger* b) { return a->sequence < b->sequence; });
    std::vector<Touch> out;
    for (const Finger* f : all) {
        Touch t = f->touch;
        t.phase = FixedPhase(*f);
        t.deltaPosition = f->deltaForFixed;
        out.push_back(t);
        if (!_multiTouch) break;
    }
    return out;
}

void InputDevice::FixedStepDone() {
    auto consume = [](Finger& f) {
        // Clears one edge per step, so an end hidden behind Began survives for the next step to
        // report.
        if (f.beganForFixed) {
            f.beganForFixed = false;
        } else {
            f.endedForFixed = false;
        }
        f.movedForFixed = false;
        f.deltaForFixed = Vector2::zero();
    };
    for (Finger& f : _fingers) consume(f);
    for (Finger& f : _fixedGhosts) consume(f);
    std::erase_if(_fixedGhosts, [](const Finger& f) { return !f.beganForFixed && !f.endedForFixed; });
    // With two fixed steps in one frame, only the first sees these edges.
    _downForFixed.reset();
    _upForFixed.reset();
}

}  // namespace engine::detail

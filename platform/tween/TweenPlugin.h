#pragma once
// What a tween changes. A plugin reads its start value when the tween starts and writes the blend
// of start and end each step; the timeline (delay, loops, ease) lives in the core and knows no
// value types. Plugins are made once per tween, so stepping allocates nothing.
#include <cmath>
#include <functional>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine::detail {

class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    // At the tween's start: reads the start value; relative makes the given end an offset from it.
    virtual void Capture(bool relative) = 0;
    // From(): the given value becomes the start and is written at once; the current one the end.
    virtual void Reverse(bool relative) { (void)relative; }
    // eased is the eased progress of this loop; loop counts the Incremental loops already done.
    virtual void Apply(float eased, int loop) = 0;
    // For speed-based tweens: how far start is from end, in the units a speed is given in.
    virtual float Distance() const { return 0.0f; }
};

// Blends for the value types a tween can drive. The ends are returned exactly, so a finished tween
// lands on the value it was given, not one a rounding away.
namespace blend {

inline float Add(float a, float b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return a + b; }
inline Quaternion Add(Quaternion a, Quaternion b) { return b * a; }
inline int Add(int a, int b) { return a + b; }

inline float Sub(float a, float b) { return a - b; }
inline Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
inline Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
inline Color Sub(Color a, Color b) { return a - b; }
inline Quaternion Sub(Quaternion a, Quaternion b) { return a * Quaternion::Inverse(b); }
inline int Sub(int a, int b) { return a - b; }

template <class T>
T Lerp(const T& start, const T& end, const T& change, float eased, int loop) {
    T value = eased == 1.0f ? end : eased == 0.0f ? start : start + change * eased;
    if (loop != 0) value = value + change * static_cast<float>(loop);
    return value;
}

inline int Lerp(int start, int end, int change, float eased, int loop) {
    const int offset = change * loop;
    if (eased == 1.0f) return end + offset;
    if (eased == 0.0f) return start + offset;
    return Mathf::RoundToInt(static_cast<float>(start) + static_cast<float>(change) * eased) + offset;
}

inline Quaternion Lerp(Quaternion start, Quaternion end, Quaternion change, float eased, int loop) {
    Quaternion value = eased == 1.0f   ? end
                       : eased == 0.0f ? start
                                       : Quaternion::SlerpUnclamped(start, end, eased);
    if (loop != 0) {
        // Whole turns of the change, by angle, so endless loops cost the same every step.
        float degrees = 0.0f;
        Vector3 axis;
        change.ToAngleAxis(degrees, axis);
        value = Quaternion::AngleAxis(degrees * static_cast<float>(loop), axis) * value;
    }
    return value;
}

inline float Distance(float a, float b) { return std::fabs(b - a); }
inline float Distance(int a, int b) { return std::fabs(static_cast<float>(b - a)); }
inline float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
inline float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
inline float Distance(Color a, Color b) {
    const Color d = b - a;
    return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}
inline float Distance(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

inline float Snap(float v) { return std::round(v); }
inline Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
inline Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
template <class T>
T Snap(const T& v) {
    return v;
}

}  // namespace blend

// A punch's swing at progress p (0..1): vibrato half-swings of a sine under a linear fade, swings
// back past the start scaled by elasticity (0..1). Transform and UI punches share it.
inline float PunchWave(float p, int vibrato, float elasticity) {
    const float halfSwings = static_cast<float>(vibrato < 1 ? 1 : vibrato);
    float swing = std::sin(Mathf::PI * halfSwings * p);
    if (swing < 0.0f) swing *= Mathf::Clamp01(elasticity);
    return (1.0f - p) * swing;
}

// Reads and writes a value through a getter and setter: the generic Tweens::To.
template <class T>
struct FunctionAccess {
    std::function<T()> get;
    std::function<void(T)> set;
    T Get() const { return get(); }
    void Set(const T& value) const { set(value); }
};

// Start to end (or back, for From) through an accessor. Access is a small value type, so a
// transform shortcut writes its property directly instead of through a std::function.
template <class T, class Access>
class ValuePlugin : public TweenPlugin {
public:
    ValuePlugin(Access access, T end, bool snapping = false)
        : _access(std::move(access)), _end(end), _snapping(snapping) {}

    void Capture(bool relative) override {
        _start = _access.Get();
        if (relative) _end = blend::Add(_start, _end);
        _change = blend::Sub(_end, _start);
    }
    void Reverse(bool relative) override {
        const T current = _access.Get();
        _start = relative ? blend::Add(current, _end) : _end;
        _end = current;
        _change = blend::Sub(_end, _start);
        Write(_start);
    }
    void Apply(float eased, int loop) override { Write(blend::Lerp(_start, _end, _change, eased, loop)); }
    float Distance() const override { return blend::Distance(_start, _end); }

protected:
    void Write(const T& value) { _access.Set(_snapping ? blend::Snap(value) : value); }

    Access _access;
    T _start{};
    T _end{};
    T _change{};
    bool _snapping = false;
};

}  // namespace engine::detail

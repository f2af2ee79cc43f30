// Punch, shake and jump: tweens whose path is not a straight blend of start and end.
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "platform/tween/TransformAccess.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenPlugin.h"
#include "platform/tween/Tweens.h"

namespace engine {

namespace {

using namespace detail;

constexpr float kMaxRandomness = 180.0f;
// Both end points of a shake are zero, so fewer than two runs would leave no point away from the
// start.
constexpr int kMinShakes = 2;
// A hop is the parabola 4u(1 - u): 0 at take-off and landing, 1 at the top.
constexpr float kHopShape = 4.0f;

// Selects which local value an offset effect reads and writes; rotation is offset through its
// Euler angles.
enum class Property { LocalPosition, LocalScale, LocalRotation };

// An offset from the start value that fades to nothing. Once it is zero the start value itself is
// written back, so the transform ends exactly where it began (rotation included, to the bit).
class OffsetPlugin : public TweenPlugin {
public:
    OffsetPlugin(Transform& transform, Property property, bool snapping)
        : _transform(transform), _property(property), _snapping(snapping) {}

    // The relative flag is ignored because the motion is an offset from the start in any case.
    // Prepare runs last, once the start values are known.
    void Capture(bool) override {
        Transform* t = _transform.Get();
        if (!t) return;
        _startVector = _property == Property::LocalScale ? t->localScale() : t->localPosition();
        _startRotation = t->localRotation();
        _startEuler = t->localEulerAngles();
        Prepare();
    }

    void Apply(float eased, int) override {
        Transform* t = _transform.Get();
        if (!t) return;
        // Forces a zero offset at the end, so rounding in a subclass's curve cannot leave the
        // transform slightly off.
        const Vector3 offset = eased >= 1.0f ? Vector3::zero() : Offset(eased);
        if (offset.Equals(Vector3::zero())) {
            WriteStart(*t);
            return;
        }
        switch (_property) {
            case Property::LocalPosition:
                // Only positions snap, and only while the offset is not zero; WriteStart puts back
                // the unsnapped start.
                t->SetLocalPosition(_snapping ? blend::Snap(_startVector + offset) : _startVector + offset);
                break;
            case Property::LocalScale:
                t->SetLocalScale(_startVector + offset);
                break;
            case Property::LocalRotation:
                t->SetLocalEulerAngles(_startEuler + offset);
                break;
        }
    }

protected:
    virtual void Prepare() {}
    // Gives the displacement for a progress below 1. A zero result at any moment makes Apply write
    // the start value itself.
    virtual Vector3 Offset(float progress) const = 0;

private:
    void WriteStart(Transform& t) const {
        if (_property == Property::LocalRotation) {
            // Angles turned back into a quaternion may differ slightly from the one captured, so
            // the captured rotation is written over the result when the two are not equal.
            t.SetLocalEulerAngles(_startEuler);
            if (!t.localRotation().Equals(_startRotation)) t.SetLocalRotation(_startRotation);
        } else if (_property == Property::LocalScale) {
            t.SetLocalScale(_startVector);
        } else {
            t.SetLocalPosition(_startVector);
        }
    }

    Ref<Transform> _transform;
    Property _property;
    bool _snapping;
    // Holds the scale for LocalScale and the local position otherwise; the rotation case does not
    // use it.
    Vector3 _startVector;
    Quaternion _startRotation;
    Vector3 _startEuler;
};

class PunchPlugin final : public OffsetPlugin {
public:
    PunchPlugin(Transform& transform, Property property, Vector3 punch, int vibrato, float elasticity,
                bool snapping)
        : OffsetPlugin(transform, property, snapping), _punch(punch), _vibrato(vibrato), _elasticity(elasticity) {}

protected:
    // One scalar wave multiplies the whole vector, so the offset stays on the line through the
    // punch direction.
    Vector3 Offset(float p) const override { return _punch * PunchWave(p, _vibrato, _elasticity); }

private:
    Vector3 _punch;
    int _vibrato;
    float _elasticity;
};

// Straight runs between random points whose reach fades to nothing. The points are drawn from the
// engine's generator when the tween starts, so a seeded run shakes the same way every time.
class ShakePlugin final : public OffsetPlugin {
public:
    // The number of runs is vibrato times duration, rounded and at least 2: vibrato 10 over 0.5
    // gives 5. Randomness is clamped to 180, since a turn of up to 180 either way already covers a
    // full circle.
    ShakePlugin(Transform& transform, Property property, float duration, Vector3 strength, int vibrato,
                float randomness, bool snapping)
        : OffsetPlugin(transform, property, snapping),
          _strength(strength),
          _shakes(Mathf::Max(kMinShakes, Mathf::RoundToInt(static_cast<float>(vibrato) * duration))),
          _randomness(Mathf::Clamp(randomness, 0.0f, kMaxRandomness)) {}

protected:
    void Prepare() override {
        // One more point than runs. The loop below fills the inner points only, so the first and
        // last stay zero and the shake begins and ends at the start value.
        _points.assign(static_cast<size_t>(_shakes) + 1, Vector3::zero());
        // One draw here, then two for each inner point. Changing the number or order of draws
        // changes the shake a given seed produces, and the values drawn after it.
        Vector3 direction = Random::onUnitSphere();
        for (int k = 1; k < _shakes; ++k) {
            // Falls evenly along the points: with 5 runs the reach is 0.8, 0.6, 0.4 and 0.2.
            const float reach = static_cast<float>(_shakes - k) / static_cast<float>(_shakes);
            _points[static_cast<size_t>(k)] = Vector3::Scale(direction, _strength) * reach;
            // Each swing heads back the way it came, turned by up to `randomness` degrees.
            Vector3 axis = Vector3::Cross(direction, Random::onUnitSphere()).normalized();
            // A random vector parallel to direction gives a zero cross product and so no axis to
            // turn about; a fixed vector is tried in its place.
            if (axis.Equals(Vector3::zero())) axis = Vector3::Cross(direction, Vector3::right()).normalized();
            // With randomness 0 the swings go straight back and forth along one line.
            direction = Quaternion::AngleAxis(Random::Range(-_randomness, _randomness), axis) * -direction;
        }
    }

    Vector3 Offset(float p) const override {
        const float x = Mathf::Clamp01(p) * static_cast<float>(_shakes);
        // At p = 1, x equals _shakes and the next point would lie past the array, so the last run
        // is used with within = 1. For 5 runs, p = 0.5 gives x = 2.5, halfway between points 2 and
        // 3.
        const int i = Mathf::Min(static_cast<int>(x), _shakes - 1);
        const float within = x - static_cast<float>(i);
        const auto at = static_cast<size_t>(i);
        return Vector3::LerpUnclamped(_points[at], _points[at + 1], within);
    }

private:
    Vector3 _strength;
    int _shakes;
    float _randomness;
    // Filled by Prepare, so Offset may be called only after a Capture that found the transform.
    std::vector<Vector3> _points;
};

// Moves a ground point in a straight line from start to end in world space and adds the height of
// the hops on top.
class JumpPlugin final : public TweenPlugin {
public:
    JumpPlugin(Transform& transform, Vector3 end, float power, int jumps, bool snapping)
        : _transform(transform),
          _end(end),
          _power(power),
          _jumps(static_cast<float>(Mathf::Max(1, jumps))),
          _snapping(snapping) {}

    void Capture(bool relative) override {
        if (Transform* t = _transform.Get()) _start = t->position();
        // Turns _end from an offset into a world position, so Apply and Distance depend on Capture
        // having run.
        if (relative) _end = _start + _end;
    }
    void Apply(float eased, int) override {
        Transform* t = _transform.Get();
        if (!t) return;
        // Writes the exact end value, free of blending rounding. An ease that overshoots carries
        // the ground point beyond the end, while the hop count below stays clamped.
        const Vector3 ground = eased == 1.0f ? _end : Vector3::LerpUnclamped(_start, _end, eased);
        const float hops = Mathf::Clamp01(eased) * _jumps;
        // The fraction of the current hop. With 2 jumps, eased 0.25 gives hops 0.5 and u 0.5, so
        // the height is power * 4 * 0.25, the full power. At eased 0.5 and 1 the fraction is 0 and
        // the transform is on the ground.
        const float u = hops - std::floor(hops);
        const Vector3 p = ground + Vector3::up() * (_power * kHopShape * u * (1.0f - u));
        t->SetPosition(_snapping ? blend::Snap(p) : p);
    }
    // Measures the straight line and leaves out the arcs.
    float Distance() const override { return Vector3::Distance(_start, _end); }

private:
    Ref<Transform> _transform;
    Vector3 _start;
    Vector3 _end;
    float _power;
    float _jumps;
    bool _snapping;
};

// Linear because the plugins shape the fade themselves; another ease would bend their timing a
// second time.
Tween Effect(Transform& transform, std::unique_ptr<TweenPlugin> plugin, float duration) {
    return NewTween(std::move(plugin), duration).SetTarget(&transform).SetEase(Ease::Linear);
}

Vector3 All(float v) { return {v, v, v}; }

}  // namespace

Tween PunchPositionTween(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity,
                      bool snapping) {
    return Effect(transform,
                  std::make_unique<PunchPlugin>(transform, Property::LocalPosition, punch, vibrato,
                                                elasticity, snapping),
                  duration);
}
Tween PunchScaleTween(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Effect(
        transform,
        std::make_unique<PunchPlugin>(transform, Property::LocalScale, punch, vibrato, elasticity, false),
        duration);
}
// Passes false for snapping, which the base class applies to positions alone.
Tween PunchRotationTween(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Effect(
        transform,
        std::make_unique<PunchPlugin>(transform, Property::LocalRotation, punch, vibrato, elasticity, false),
        duration);
}

// The duration goes to the plugin as well as the tween, because the number of runs is worked out
// from it.
Tween ShakePositionTween(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                      bool snapping) {
    return Effect(transform,
                  std::make_unique<ShakePlugin>(transform, Property::LocalPosition, duration, strength,
                                                vibrato, randomness, snapping),
                  duration);
}
Tween ShakePositionTween(Transform& transform, float duration, float strength, int vibrato, float randomness,
                      bool snapping) {
    return ShakePositionTween(transform, duration, All(strength), vibrato, randomness, snapping);
}
// Strength is added to the Euler angles axis by axis, so a zero component leaves that angle at its
// start.
Tween ShakeRotationTween(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness) {
    return Effect(transform,
                  std::make_unique<ShakePlugin>(transform, Property::LocalRotation, duration, strength,
                                                vibrato, randomness, false),
                  duration);
}
Tween ShakeRotationTween(Transform& transform, float duration, float strength, int vibrato, float randomness) {
    return ShakeRotationTween(transform, duration, All(strength), vibrato, randomness);
}
Tween ShakeScaleTween(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness) {
    return Effect(transform,
                  std::make_unique<ShakePlugin>(transform, Property::LocalScale, duration, strength, vibrato,
                                                randomness, false),
                  duration);
}
Tween ShakeScaleTween(Transform& transform, float duration, float strength, int vibrato, float randomness) {
    return ShakeScaleTween(transform, duration, All(strength), vibrato, randomness);
}

// Sets no ease of its own, unlike the punches and shakes: the eased progress drives both the
// travel and the hops, so an ease changes the pace of the two together.
Tween JumpTween(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
             bool snapping) {
    return NewTween(std::make_unique<JumpPlugin>(transform, endValue, jumpPower, numJumps, snapping),
                    duration)
        .SetTarget(&transform);
}

}  // namespace engine

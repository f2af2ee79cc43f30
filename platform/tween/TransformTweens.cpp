/*
 * Builds the tweens that move, turn and scale a Transform. Most functions go through Make, which
 * wraps an access object and an end value in a ValuePlugin; rotations given as angles go through
 * Rotate, which picks EulerPlugin or AxisAddPlugin by mode, and LookAtTween has a plugin of its
 * own. The plugins written here read the start value in Capture and then compute each pose from it
 * in Apply, so Capture has to come before Apply. They hold the transform through a Ref and test it
 * before each use, so a transform that has gone turns the call into a no-op.
 */
#include "platform/tween/TransformTweens.h"

#include <memory>

#include "platform/math/Mathf.h"
#include "platform/tween/TransformAccess.h"
#include "platform/tween/TweenPlugin.h"
#include "platform/tween/Tweens.h"

namespace engine {

namespace {

using namespace detail;

constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;
// Compared with a squared length, so it stands for a distance of 1e-6 units and needs no square
// root.
constexpr float kSameDirectionSqr = 1e-12f;

// Setting the target here ties the tween's life to the transform and lets a kill by target find
// it, so a function built on Make need not do it.
template <class T, class Access>
Tween Make(Transform& transform, Access access, T end, float duration, bool snapping = false) {
    return NewTween(std::make_unique<ValuePlugin<T, Access>>(std::move(access), end, snapping), duration)
        .SetTarget(&transform);
}

// Wraps a whole-vector access in AxisAccess, so the plugin animates one float and the same code
// serves world position, local position and scale.
template <class VectorAccess>
Tween MakeAxis(Transform& transform, int axis, float end, float duration, bool snapping) {
    return Make<float>(transform, AxisAccess<VectorAccess>{VectorAccess{Ref<Transform>(transform)}, axis},
                       end, duration, snapping);
}

// Fast and FastBeyond360 run on Euler angles, so a transform reads back the angles it was sent to.
class EulerPlugin final : public TweenPlugin {
public:
    EulerPlugin(Ref<Transform> transform, bool local, Vector3 end, RotateMode mode)
        : _transform(transform), _local(local), _end(end), _mode(mode) {}

    void Capture(bool relative) override {
        Transform* t = _transform.Get();
        if (!t) return;
        _start = _local ? t->localEulerAngles() : t->eulerAngles();
        if (relative) {
            // The offset has to be copied before the next line turns _end into an absolute angle.
            // This branch comes before the mode test, so a relative turn of 270 goes 270 degrees
            // even in Fast mode, not 90 the other way.
            _change = _end;
            _end = _start + _end;
        } else if (_mode == RotateMode::Fast) {
            // From 350 to 10 the change is +20, not -340. _end keeps the 10 that was asked for,
            // which Apply writes at the finish.
            _change = {Mathf::DeltaAngle(_start.x, _end.x), Mathf::DeltaAngle(_start.y, _end.y),
                       Mathf::DeltaAngle(_start.z, _end.z)};
        } else {
            // Plain difference: from 0 to 720 turns twice, and from 350 to 10 turns back through
            // 340 degrees.
            _change = _end - _start;
        }
    }
    void Apply(float eased, int loop) override {
        Transform* t = _transform.Get();
        if (!t) return;
        // The end is written as given, not as start plus change: from 350 to 10 in Fast mode the
        // sum would be 370, and float rounding could miss the target slightly. Later incremental
        // loops have no stored end, so they use the sum: with a change of 90, loop 1 at 0.5 stands
        // 135 degrees past the start.
        const Vector3 angles =
            eased == 1.0f && loop == 0 ? _end : _start + _change * (eased + static_cast<float>(loop));
        if (_local) {
            t->SetLocalEulerAngles(angles);
        } else {
            t->SetEulerAngles(angles);
        }
    }
    // Length of the three angle changes taken as a vector, in degrees; a speed-based tween divides
    // it by its speed to get a duration.
    float Distance() const override { return _change.magnitude(); }

private:
    Ref<Transform> _transform;
    bool _local;
    Vector3 _end;
    RotateMode _mode;
    // Held from Capture on, so Apply computes from the start each time and rounding errors do not
    // pile up from step to step.
    Vector3 _start;
    Vector3 _change;
};

// The axis-add modes compose a growing rotation with the start, so any angle, 360 and beyond, turns.
class AxisAddPlugin final : public TweenPlugin {
public:
    AxisAddPlugin(Ref<Transform> transform, bool local, Vector3 angles, bool worldAxes)
        : _transform(transform), _local(local), _angles(angles), _worldAxes(worldAxes) {}

    // The relative flag is ignored because the angles are already an offset from the start
    // rotation.
    void Capture(bool) override {
        if (Transform* t = _transform.Get()) _start = _local ? t->localRotation() : t->rotation();
    }
    void Apply(float eased, int loop) override {
        Transform* t = _transform.Get();
        if (!t) return;
        // The angles are scaled before they become a quaternion, since a quaternion cannot hold
        // whole turns. With 720 degrees about one axis, 0.25 gives a half turn; converting 720
        // first would give no turn at all.
        const Quaternion turn = Quaternion::Euler(_angles * (eased + static_cast<float>(loop)));
        // Order decides the axes: the turn on the left acts about the world axes (the parent's for
        // a local rotation), on the right about the transform's own.
        const Quaternion q = _worldAxes ? turn * _start : _start * turn;
        if (_local) {
            t->SetLocalRotation(q);
        } else {
            t->SetRotation(q);
        }
    }
    // Uses the angles as given, so 720 degrees at a speed of 360 takes 2 seconds.
    float Distance() const override { return _angles.magnitude(); }

private:
    Ref<Transform> _transform;
    bool _local;
    Vector3 _angles;
    bool _worldAxes;
    Quaternion _start;
};

// Reuses ValuePlugin's blending between two rotations and replaces only Capture, because the end
// rotation depends on where the transform stands when the tween starts.
class LookAtPlugin final : public ValuePlugin<Quaternion, RotationAccess> {
public:
    // The identity handed to the base is only a filler; Capture overwrites it before the change is
    // worked out.
    LookAtPlugin(Ref<Transform> transform, Vector3 towards, Vector3 up)
        : ValuePlugin(RotationAccess{transform}, Quaternion::identity()), _towards(towards), _up(up) {}

    void Capture(bool) override {
        _start = _access.Get();
        // Ending at the start is the fallback: if the transform is gone or stands on the point,
        // there is no direction to look in and the tween turns nothing.
        _end = _start;
        if (Transform* t = _access.transform.Get()) {
            const Vector3 direction = _towards - t->position();
            if (direction.sqrMagnitude() > kSameDirectionSqr) _end = Quaternion::LookRotation(direction, _up);
        }
        // Has to follow the choice of _end, since it is the difference between the two rotations.
        _change = blend::Sub(_end, _start);
    }

private:
    Vector3 _towards;
    Vector3 _up;
};

// Shared by the world and local functions. Both Euler modes go to one plugin, which needs the mode
// to choose the way round; the two add modes differ only in the axes they turn about.
Tween Rotate(Transform& transform, bool local, Vector3 end, float duration, RotateMode mode) {
    std::unique_ptr<TweenPlugin> plugin;
    if (mode == RotateMode::Fast || mode == RotateMode::FastBeyond360) {
        plugin = std::make_unique<EulerPlugin>(Ref<Transform>(transform), local, end, mode);
    } else {
        plugin = std::make_unique<AxisAddPlugin>(Ref<Transform>(transform), local, end,
                                                 mode == RotateMode::WorldAxisAdd);
    }
    // These plugins do not pass through Make, so the target is set here.
    return NewTween(std::move(plugin), duration).SetTarget(&transform);
}

}  // namespace

Tween MoveTween(Transform& transform, Vector3 endValue, float duration, bool snapping) {
    return Make<Vector3>(transform, PositionAccess{Ref<Transform>(transform)}, endValue, duration, snapping);
}
Tween MoveXTween(Transform& transform, float endValue, float duration, bool snapping) {
    return MakeAxis<PositionAccess>(transform, kX, endValue, duration, snapping);
}
Tween MoveYTween(Transform& transform, float endValue, float duration, bool snapping) {
    return MakeAxis<PositionAccess>(transform, kY, endValue, duration, snapping);
}
Tween MoveZTween(Transform& transform, float endValue, float duration, bool snapping) {
    return MakeAxis<PositionAccess>(transform, kZ, endValue, duration, snapping);
}

Tween LocalMoveTween(Transform& transform, Vector3 endValue, float duration, bool snapping) {
    return Make<Vector3>(transform, LocalPositionAccess{Ref<Transform>(transform)}, endValue, duration,
                         snapping);
}
Tween LocalMoveXTween(Transform& transform, float endValue, float duration, bool snapping) {
    return MakeAxis<LocalPositionAccess>(transform, kX, endValue, duration, snapping);
}
Tween LocalMoveYTween(Transform& transform, float endValue, float duration, bool snapping) {
    return MakeAxis<LocalPositionAccess>(transform, kY, endValue, duration, snapping);
}
Tween LocalMoveZTween(Transform& transform, float endValue, float duration, bool snapping) {
    return MakeAxis<LocalPositionAccess>(transform, kZ, endValue, duration, snapping);
}

Tween RotateTween(Transform& transform, Vector3 endValue, float duration, RotateMode mode) {
    return Rotate(transform, false, endValue, duration, mode);
}
Tween LocalRotateTween(Transform& transform, Vector3 endValue, float duration, RotateMode mode) {
    return Rotate(transform, true, endValue, duration, mode);
}
// Blends between two orientations, so there is no RotateMode and no way to ask for extra turns;
// RotateTween with FastBeyond360 does that.
Tween RotateQuaternionTween(Transform& transform, Quaternion endValue, float duration) {
    return Make<Quaternion>(transform, RotationAccess{Ref<Transform>(transform)}, endValue, duration);
}
Tween LocalRotateQuaternionTween(Transform& transform, Quaternion endValue, float duration) {
    return Make<Quaternion>(transform, LocalRotationAccess{Ref<Transform>(transform)}, endValue, duration);
}
Tween LookAtTween(Transform& transform, Vector3 towards, float duration, Vector3 up) {
    return NewTween(std::make_unique<LookAtPlugin>(Ref<Transform>(transform), towards, up), duration)
        .SetTarget(&transform);
}

Tween ScaleTween(Transform& transform, Vector3 endValue, float duration) {
    return Make<Vector3>(transform, ScaleAccess{Ref<Transform>(transform)}, endValue, duration);
}
// Uniform scale: 2 becomes (2, 2, 2) and goes through the vector version.
Tween ScaleTween(Transform& transform, float endValue, float duration) {
    return ScaleTween(transform, Vector3(endValue, endValue, endValue), duration);
}
Tween ScaleXTween(Transform& transform, float endValue, float duration) {
    // Scale functions take no snapping argument, so false is passed to the shared helper.
    return MakeAxis<ScaleAccess>(transform, kX, endValue, duration, false);
}
Tween ScaleYTween(Transform& transform, float endValue, float duration) {
    return MakeAxis<ScaleAccess>(transform, kY, endValue, duration, false);
}
Tween ScaleZTween(Transform& transform, float endValue, float duration) {
    return MakeAxis<ScaleAccess>(transform, kZ, endValue, duration, false);
}

}  // namespace engine

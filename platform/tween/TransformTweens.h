#pragma once
// Tweens of a Transform. Each targets the transform itself, so it dies with it and
// Tweens::Kill(&transform) - or the transform's GameObject - ends it. Positions and rotations are
// world values unless the name says Local; scale is always the local scale.
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace engine {

enum class RotateMode {
    Fast,           // the shorter way round on each axis, never more than 180 degrees
    FastBeyond360,  // straight to the angles given, turning past 360 if they say so
    WorldAxisAdd,   // adds the angles about the world (parent, for local) axes
    LocalAxisAdd,   // adds the angles about the transform's own axes
};

// snapping rounds every written value to whole units.
Tween MoveTween(Transform& transform, Vector3 endValue, float duration, bool snapping = false);
Tween MoveXTween(Transform& transform, float endValue, float duration, bool snapping = false);
Tween MoveYTween(Transform& transform, float endValue, float duration, bool snapping = false);
Tween MoveZTween(Transform& transform, float endValue, float duration, bool snapping = false);
Tween LocalMoveTween(Transform& transform, Vector3 endValue, float duration, bool snapping = false);
Tween LocalMoveXTween(Transform& transform, float endValue, float duration, bool snapping = false);
Tween LocalMoveYTween(Transform& transform, float endValue, float duration, bool snapping = false);
Tween LocalMoveZTween(Transform& transform, float endValue, float duration, bool snapping = false);

Tween RotateTween(Transform& transform, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotateTween(Transform& transform, Vector3 endValue, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween RotateQuaternionTween(Transform& transform, Quaternion endValue, float duration);
Tween LocalRotateQuaternionTween(Transform& transform, Quaternion endValue, float duration);
// Turns the transform's forward towards a world point (read when the tween starts).
Tween LookAtTween(Transform& transform, Vector3 towards, float duration, Vector3 up = Vector3::up());

Tween ScaleTween(Transform& transform, Vector3 endValue, float duration);
Tween ScaleTween(Transform& transform, float endValue, float duration);
Tween ScaleXTween(Transform& transform, float endValue, float duration);
Tween ScaleYTween(Transform& transform, float endValue, float duration);
Tween ScaleZTween(Transform& transform, float endValue, float duration);

// Punches swing towards punch and back, vibrato half-swings, fading out; elasticity (0..1) is how
// far a swing goes past the start on the way back. Shakes move to vibrato random offsets a second,
// fading out; randomness (0..180 degrees) is how far each swing may turn from straight back. Both
// end exactly at the start value, run Linear unless eased otherwise, and work on local values.
Tween PunchPositionTween(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f, bool snapping = false);
Tween PunchScaleTween(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween PunchRotationTween(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween ShakePositionTween(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false);
Tween ShakePositionTween(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false);
Tween ShakeRotationTween(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90.0f);
Tween ShakeRotationTween(Transform& transform, float duration, float strength = 90.0f, int vibrato = 10,
                      float randomness = 90.0f);
Tween ShakeScaleTween(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                   float randomness = 90.0f);
Tween ShakeScaleTween(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                   float randomness = 90.0f);

// Moves to a world position in numJumps hops of jumpPower height, landing exactly on it.
Tween JumpTween(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
             bool snapping = false);

}  // namespace engine

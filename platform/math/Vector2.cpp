/*
 * Holds the longer 2D vector operations: stepping, length limits, angles, projection and damped
 * following. They work on copies and return the result, while SmoothDamp also carries its velocity
 * between calls through a reference. SignedAngle builds on Angle, and SmoothDamp on
 * ClampMagnitude.
 */
#include "platform/math/Vector2.h"

#include <ostream>

namespace engine {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // The zero test keeps 0/0 out of the division below. A negative maxDistanceDelta skips the
    // arrival test and moves away from target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    // atan2 of cross and dot keeps precision for nearly parallel vectors, where acos does not.
    if (from.sqrMagnitude() * to.sqrMagnitude() < 1e-30f) return 0.0f;
    const float cross = from.x * to.y - from.y * to.x;
    return std::atan2(std::fabs(cross), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Project(Vector2 v, Vector2 onNormal) {
    const float sqr = onNormal.sqrMagnitude();
    if (sqr < 1e-15f) return zero();
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    constexpr float kMinSmoothTime = 0.0001f;
    smoothTime = Mathf::Max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x), the decay of a critically damped spring over this step.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 originalTarget = target;
    // Capping the gap at maxSpeed * smoothTime limits the speed. The working target shifts to
    // match, so the real one is saved first.
    const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * k;
    Vector2 output = target + (change + temp) * k;
    // A positive dot means output has passed the real target, so land on it and drop the velocity.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero();
    }
    return output;
}

std::ostream& operator<<(std::ostream& out, Vector2 v) { return out << '(' << v.x << ", " << v.y << ')'; }

}  // namespace engine

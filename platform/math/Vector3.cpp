/*
 * Holds the longer 3D vector operations: turning, stepping, angles, projection and damped
 * following. Angles come from cross and dot products together, and ProjectOnPlane subtracts what
 * Project finds. SmoothDamp works per call from the velocity its caller keeps.
 */
#include "platform/math/Vector3.h"

#include <ostream>

namespace engine {

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // A vector this short has no direction to turn from, so blend the components instead.
    if (lengthA < kNormalizeEpsilon || lengthB < kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float length = lengthA + (lengthB - lengthA) * t;
    // Rounding can push the dot of two unit vectors just past 1, where acos returns NaN.
    const float cosine = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    const float theta = std::acos(cosine) * t;
    // Nearly parallel: a straight blend of the directions is as good and avoids 0/0.
    if (cosine > 1.0f - 1e-6f) return LerpUnclamped(dirA, dirB, t).normalized() * length;
    // Removes the part of dirB along dirA, leaving the direction of the turn at right angles to
    // dirA.
    Vector3 ortho = dirB - dirA * cosine;
    // The axis crossed with dirA is one it does not lie close to, so the product has a usable
    // length.
    if (ortho.sqrMagnitude() < 1e-12f) {
        // Opposite directions: any perpendicular gives a valid half turn.
        ortho = Cross(dirA, std::fabs(dirA.x) < 0.9f ? right() : up());
    }
    ortho.Normalize();
    // For (2, 0, 0) to (0, 4, 0) at t = 0.5, theta is 45 degrees and length 3, giving about (2.12,
    // 2.12, 0).
    return (dirA * std::cos(theta) + ortho * std::sin(theta)) * length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // Equal points return here whatever the step, which avoids 0/0 below. A negative step fails
    // the second test and leads away from target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // atan2 of |cross| and dot keeps precision for nearly parallel vectors, where acos does not.
    if (from.sqrMagnitude() * to.sqrMagnitude() < 1e-30f) return 0.0f;
    // Both terms carry the product of the two lengths, which cancels, so the inputs need not be
    // unit vectors.
    return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqr = onNormal.sqrMagnitude();
    if (sqr < 1e-15f) return zero();
    // Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) on (2, 0, 0)
    // gives 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    constexpr float kMinSmoothTime = 0.0001f;
    smoothTime = Mathf::Max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Stands in for exp(-x). With deltaTime 0 it is 1, and position and velocity stay as they
    // were.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * k;
    Vector3 output = target + (change + temp) * k;
    // Past the target along the approach: stop on it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero();
    }
    return output;
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine

/*
 * Holds the Vector4 operations kept out of the header: stepping towards a target, projection and
 * stream output.
 */
#include "platform/math/Vector4.h"

#include <ostream>

namespace engine {

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // Coinciding points return here, so the division below never sees a zero length; a negative
    // step skips the snap and moves away from target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) {
    const float sqr = onNormal.sqrMagnitude();
    if (sqr < 1e-15f) return zero();
    return onNormal * (Dot(v, onNormal) / sqr);
}

std::ostream& operator<<(std::ostream& out, Vector4 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace engine

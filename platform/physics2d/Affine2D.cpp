#include "platform/physics2d/Affine2D.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace engine {

namespace {

// A rotation with no X or Y part: the common 2D case, read and written without Euler angles.
constexpr float kFlatTolerance = 1e-6f;

// Below this cos(a/2) the z = sin / 2w form loses precision; take z from its own root instead.
constexpr float kHalfAngleFloor = 0.1f;

bool IsFlat(const Quaternion& q) { return std::fabs(q.x) < kFlatTolerance && std::fabs(q.y) < kFlatTolerance; }

}  // namespace

Pose2D PoseOf(const Transform& transform) {
    const Vector3 p = transform.position();
    const Quaternion q = transform.rotation();
    const float angle = IsFlat(q) ? 2.0f * std::atan2(q.z, q.w) : transform.eulerAngles().z * Mathf::Deg2Rad;
    return {{p.x, p.y}, angle};
}

Affine2D AffineOf(const Transform& transform) {
    const Matrix4x4 m = transform.localToWorldMatrix();
    return {{m(0, 0), m(1, 0)}, {m(0, 1), m(1, 1)}, {m(0, 3), m(1, 3)}};
}

void WritePosition(Transform& transform, Vector2 position) {
    const Vector3 old = transform.parent() ? transform.position() : transform.localPosition();
    if (old.x != position.x || old.y != position.y) transform.SetPosition({position.x, position.y, old.z});
}

void WriteAngle(Transform& transform, float angle, Vector2 cosSin) {
    const Quaternion q = transform.parent() ? transform.rotation() : transform.localRotation();
    if (!IsFlat(q)) {
        const Vector3 e = transform.eulerAngles();
        transform.SetEulerAngles({e.x, e.y, angle * Mathf::Rad2Deg});
        return;
    }
    // Half-angle identities, taking the w >= 0 root: z = sin(a/2), w = cos(a/2).
    float w = std::sqrt(std::max(0.0f, 0.5f * (1.0f + cosSin.x)));
    float z;
    if (w > kHalfAngleFloor) {
        z = 0.5f * cosSin.y / w;
    } else {
        z = std::copysign(std::sqrt(std::max(0.0f, 0.5f * (1.0f - cosSin.x))), cosSin.y);
        w = 0.5f * cosSin.y / z;
    }
    if (q.z != z || q.w != w) transform.SetRotation(Quaternion(0.0f, 0.0f, z, w));
}

void WritePose(Transform& transform, Vector2 position, float angle) {
    WritePosition(transform, position);
    WriteAngle(transform, angle, {std::cos(angle), std::sin(angle)});
}

}  // namespace engine

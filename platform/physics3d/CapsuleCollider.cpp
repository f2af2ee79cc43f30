/*
 * Turns a capsule's settings and its world scale into a Bullet capsule shape. The setters store a
 * value and call ShapeChanged, leaving the actual rebuild to a later BuildShape.
 */
#include "platform/physics3d/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics3d/PhysicsRuntime.h"

namespace engine {

namespace {
constexpr float kMinRadius = 1e-4f;
}  // namespace

void CapsuleCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // _direction indexes scale in BuildShape, so it must stay within 0 to 2; a call with 7 stores
    // 2.
    _direction = std::clamp(direction, 0, 2);
    ShapeChanged();
}

detail::BuiltShape CapsuleCollider::BuildShape(const Vector3& scale, bool) const {
    const int axis = _direction;
    const float along = scale[axis];
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = std::max(std::fabs(_radius) * across, kMinRadius);
    // With radius 0.5, height 2 and unit scale, length is 2 and the straight part 1. A height of
    // 0.4 is raised to the diameter 1, leaving a straight part of 0: a sphere.
    const float length = std::max(std::fabs(_height) * along, 2.0f * radius);
    // Bullet's height is the straight part between the caps.
    const float straight = length - 2.0f * radius;
    detail::BuiltShape built;
    if (axis == 0) {
        built.shape = std::make_unique<btCapsuleShapeX>(radius, straight);
    } else if (axis == 1) {
        built.shape = std::make_unique<btCapsuleShape>(radius, straight);
    } else {
        built.shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
    }
    return built;
}

}  // namespace engine

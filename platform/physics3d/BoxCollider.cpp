#include "platform/physics3d/BoxCollider.h"

#include <cmath>

#include "platform/physics3d/BulletMath.h"
#include "platform/physics3d/PhysicsRuntime.h"

namespace engine {

namespace {
// Bullet needs some thickness; a flat box keeps a hair of it.
constexpr float kMinHalfExtent = 1e-4f;
}  // namespace

void BoxCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}

detail::BuiltShape BoxCollider::BuildShape(const Vector3& scale, bool) const {
    const Vector3 half = Vector3::Scale({std::fabs(_size.x), std::fabs(_size.y), std::fabs(_size.z)}, scale) * 0.5f;
    detail::BuiltShape built;
    // btBoxShape shrinks its margin for thin boxes, so a thin wall stays exactly this thick.
    built.shape = std::make_unique<btBoxShape>(detail::ToBullet(Vector3::Max(half, Vector3::one() * kMinHalfExtent)));
    return built;
}

}  // namespace engine

#include "platform/physics3d/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics3d/PhysicsRuntime.h"

namespace engine {

namespace {
constexpr float kMinRadius = 1e-4f;
}  // namespace

void SphereCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

detail::BuiltShape SphereCollider::BuildShape(const Vector3& scale, bool) const {
    detail::BuiltShape built;
    const float radius = std::fabs(_radius) * std::max({scale.x, scale.y, scale.z});
    built.shape = std::make_unique<btSphereShape>(std::max(radius, kMinRadius));
    return built;
}

}  // namespace engine

/*
 * Intersects a ray with a plane by solving for the distance along the ray.
 */
#include "platform/math/Plane.h"

#include <cmath>

namespace engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    constexpr float kParallel = 1e-6f;
    if (std::fabs(along) < kParallel) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    // An origin exactly on the plane gives 0, hence false.
    return enter > 0.0f;
}

}  // namespace engine

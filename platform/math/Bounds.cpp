/*
 * Finds where a ray meets the box by narrowing one interval of ray parameters across the three
 * axes, and prints the box as centre and half-size.
 */
#include "platform/math/Bounds.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 lo = min(), hi = max();
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        if (direction == 0.0f) {
            // Parallel to this slab: inside it for the whole ray or never.
            if (origin < lo[axis] || origin > hi[axis]) return false;
            continue;
        }
        // With the slab from 2 to 4, origin 0 and direction 1, t0 is 2 and t1 is 4; a negative
        // direction gives them reversed, hence the swap.
        float t0 = (lo[axis] - origin) / direction;
        float t1 = (hi[axis] - origin) / direction;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::fmax(enter, t0);
        exit = std::fmin(exit, t1);
        if (enter > exit) return false;
    }
    // A negative exit puts the whole box behind the origin. distance is written on a hit only.
    if (exit < 0.0f) return false;
    distance = enter > 0.0f ? enter : 0.0f;
    return true;
}

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << "Center: " << b.center << ", Extents: " << b.extents;
}

}  // namespace engine

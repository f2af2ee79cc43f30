#pragma once
// Half-lines for casts and picking. The constructors normalize the direction, so distances along
// a ray are world distances.
#include <iosfwd>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Ray2D {
    Vector2 origin;
    Vector2 direction = Vector2::right();

    constexpr Ray2D() = default;
    Ray2D(Vector2 origin, Vector2 direction) : origin(origin), direction(direction.normalized()) {}

    constexpr Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

std::ostream& operator<<(std::ostream& out, const Ray& ray);
std::ostream& operator<<(std::ostream& out, const Ray2D& ray);

}  // namespace engine

#pragma once
// An axis-aligned box by centre and half-size: renderer and collider bounds, visibility tests.
#include <iosfwd>

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, as colliders and renderers report it; extents are half of it.
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void setSize(Vector3 value) { extents = value * 0.5f; }
    constexpr void SetMinMax(Vector3 minCorner, Vector3 maxCorner) {
        extents = (maxCorner - minCorner) * 0.5f;
        center = minCorner + extents;
    }
    constexpr void setMin(Vector3 value) { SetMinMax(value, max()); }
    constexpr void setMax(Vector3 value) { SetMinMax(min(), value); }

    // Faces count as inside, for both tests.
    constexpr bool Contains(Vector3 p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
               lo.z <= otherHi.z && hi.z >= otherLo.z;
    }

    constexpr void Encapsulate(Vector3 point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.min());
        Encapsulate(other.max());
    }
    // Grows the size (not the extents) by amount on every axis.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

    // The point itself when inside.
    constexpr Vector3 ClosestPoint(Vector3 point) const {
        return Vector3::Min(Vector3::Max(point, min()), max());
    }
    constexpr float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

    // Slab test. distance is where the ray enters the box, 0 when its origin is inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const {
        float ignored = 0.0f;
        return IntersectRay(ray, ignored);
    }

    constexpr bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
};

std::ostream& operator<<(std::ostream& out, const Bounds& b);

}  // namespace engine

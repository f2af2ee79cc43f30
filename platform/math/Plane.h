#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0. The normal is kept unit
// length, so GetDistanceToPoint is a true signed distance (positive on the normal's side).
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint) { SetNormalAndPosition(inNormal, inPoint); }
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    // Points wound clockwise, seen from the side the normal points to (left-handed cross).
    Plane(Vector3 a, Vector3 b, Vector3 c) { Set3Points(a, b, c); }

    void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) {
        normal = inNormal.normalized();
        distance = -Vector3::Dot(normal, inPoint);
    }
    void Set3Points(Vector3 a, Vector3 b, Vector3 c) {
        normal = Vector3::Cross(b - a, c - a).normalized();
        distance = -Vector3::Dot(normal, a);
    }

    constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    constexpr bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
    constexpr Vector3 ClosestPointOnPlane(Vector3 point) const {
        return point - normal * GetDistanceToPoint(point);
    }
    constexpr Plane flipped() const { return Plane::Raw(-normal, -distance); }
    constexpr void Flip() { *this = flipped(); }
    // Moves the plane by translation.
    constexpr void Translate(Vector3 translation) { distance -= Vector3::Dot(normal, translation); }

    // True when the ray meets the plane ahead of its origin; enter is the distance along the ray
    // (negative when the plane is behind, 0 when the ray runs parallel).
    bool Raycast(const Ray& ray, float& enter) const;

private:
    static constexpr Plane Raw(Vector3 n, float d) {
        Plane p;
        p.normal = n;
        p.distance = d;
        return p;
    }
};

}  // namespace engine

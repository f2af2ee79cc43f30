/*
 * Turns a clip matrix into six world-space planes and tests boxes against them. The camera
 * overload multiplies projection by worldToCamera, in that order, and hands the product to the
 * matrix overload.
 */
#include "platform/render/GeometryUtility.h"

#include <cmath>

#include "platform/render/Camera.h"

namespace engine {

namespace {

Plane FromRow(Vector4 row) {
    const Vector3 normal(row.x, row.y, row.z);
    const float length = normal.magnitude();
    if (length <= 0.0f) return Plane(Vector3::up(), 0.0f);
    // The offset is divided by the normal's length so that it is a world distance: a row of (0, 0,
    // 2, 6) gives 6 / 2 = 3.
    return Plane(normal, row.w / length);
}

}  // namespace

GeometryUtility::FrustumPlanes GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

GeometryUtility::FrustumPlanes GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
    // Each clip-space bound -w <= x, y, z <= w is a plane in world space (Gribb and Hartmann).
    const Vector4 x = m.GetRow(0), y = m.GetRow(1), z = m.GetRow(2), w = m.GetRow(3);
    return {FromRow(w + x), FromRow(w - x), FromRow(w + y), FromRow(w - y), FromRow(w + z), FromRow(w - z)};
}

bool GeometryUtility::TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // The box's half-size along the normal: normal (0.6, 0.8, 0) and extents (1, 2, 0) give
        // 2.2, so a centre 2 units behind the plane still passes.
        const float reach = std::abs(p.normal.x) * bounds.extents.x + std::abs(p.normal.y) * bounds.extents.y +
                            std::abs(p.normal.z) * bounds.extents.z;
        if (p.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine

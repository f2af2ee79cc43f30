#pragma once
// View-volume tests: the six planes of a camera's view (normals inward) and a box against them.
#include <array>

#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Plane.h"

namespace engine {

class Camera;

class GeometryUtility {
public:
    // Left, right, bottom, top, near, far.
    using FrustumPlanes = std::array<Plane, 6>;

    static FrustumPlanes CalculateFrustumPlanes(const Camera& camera);
    // From an OpenGL clip matrix (projection * worldToCamera).
    static FrustumPlanes CalculateFrustumPlanes(const Matrix4x4& worldToClip);
    // True when the box is inside or crosses every plane; touching counts.
    static bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds);
};

}  // namespace engine

#pragma once
// Geometry of one collider as the physics world has it: signed distance and closest point (for
// the rule that casts skip colliders containing their origin), a ray against it alone, and the
// fields of a hit. Only physics3d's own files include this.
#include "platform/physics3d/BulletMath.h"
#include "platform/physics3d/RaycastHit.h"

namespace engine {
class Collider;
}

namespace engine::detail {

class ShapeQueries {
public:
    // Negative inside. Triangle meshes enclose nothing and answer +infinity.
    static float SignedDistance(const Collider& collider, const btVector3& point);
    static btVector3 ClosestPoint(const Collider& collider, const btVector3& point);
    static bool Raycast(const Collider& collider, const btVector3& origin, const btVector3& direction, float length,
                        RaycastHit& hit);
    static void FillHit(RaycastHit& hit, Collider& collider, const btVector3& point, const btVector3& normal,
                        float distance, int triangleIndex);
    static const btCollisionShape* Shape(const Collider& collider);
    static bool Present(const Collider& collider);
};

}  // namespace engine::detail

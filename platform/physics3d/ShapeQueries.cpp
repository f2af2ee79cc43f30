/*
 * Answers geometric questions about one collider at a time: signed distance, closest point and ray
 * hit. Each answer starts from Shape(), which is null for a collider not placed in the world, and
 * from the pose Bullet holds, so changed transforms count only after PhysicsWorld::Sync. Spheres,
 * boxes and capsules are measured directly and other convex shapes through Bullet's GJK/EPA
 * solver, while concave ones can only be hit by rays. ClosestPoint and Raycast both use
 * SignedDistance to deal with a start inside the shape.
 */
#include "platform/physics3d/ShapeQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/PhysicsWorld.h"
#include "platform/physics3d/Rigidbody.h"

namespace engine::detail {

namespace {

// Stands for "no distance known". Being positive, it lets Raycast go on with a concave shape
// instead of taking the origin to be inside it.
constexpr float kOutside = std::numeric_limits<float>::infinity();

// Accurate convex casts and one-sided triangles: a ray meets a mesh only from the front.
constexpr unsigned kRayFlags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

// Nearest point on the capsule's inner segment, in local space; the half height leaves out the
// round caps. With a half height of 1 along Y, (2, 3, 0) gives (0, 1, 0).
btVector3 CapsuleAxisPoint(const btCapsuleShape& capsule, const btVector3& local) {
    btVector3 onAxis(0, 0, 0);
    const int axis = capsule.getUpAxis();
    const float half = capsule.getHalfHeight();
    onAxis[axis] = std::clamp(local[axis], -half, half);
    return onAxis;
}

class SingleRay : public btCollisionWorld::ClosestRayResultCallback {
public:
    SingleRay(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) { m_flags = kRayFlags; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet reports a hit only if it is no farther than the best so far, so the last index
        // stored belongs to the closest hit. Shapes without parts pass no shape info.
        triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    int triangle = -1;
};

}  // namespace

const btCollisionShape* ShapeQueries::Shape(const Collider& collider) {
    const ColliderRuntime* rt = collider._runtime.get();
    return rt && rt->placement != Placement::None ? rt->built.shape.get() : nullptr;
}

bool ShapeQueries::Present(const Collider& collider) { return Shape(collider) != nullptr; }

float ShapeQueries::SignedDistance(const Collider& collider, const btVector3& point) {
    const btCollisionShape* shape = Shape(collider);
    if (!shape) return kOutside;
    const btTransform pose = PhysicsWorld::ShapePose(collider);
    const btVector3 local = pose.invXform(point);
    switch (shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            return local.length() - static_cast<const btSphereShape*>(shape)->getRadius();
        case BOX_SHAPE_PROXYTYPE: {
            // Per axis, how far the point lies beyond the face. For half extents of 1, (3, 0, 0)
            // gives q = (2, -1, -1) and distance 2, while (0.5, 0, 0) gives (-0.5, -1, -1) and
            // -0.5, the depth to the nearest face.
            const btVector3 q = local.absolute() - static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            const btVector3 outside(std::max(q.x(), 0.0f), std::max(q.y(), 0.0f), std::max(q.z(), 0.0f));
            return outside.length() + std::min(std::max({q.x(), q.y(), q.z()}), 0.0f);
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = *static_cast<const btCapsuleShape*>(shape);
            return (local - CapsuleAxisPoint(capsule, local)).length() - capsule.getRadius();
        }
        default:
            break;
    }
    if (!shape->isConvex()) return kOutside;
    btGjkEpaSolver2::sResults results;
    // The solver applies the pose itself, so it takes the world point, not local.
    return btGjkEpaSolver2::SignedDistance(point, 0.0f, static_cast<const btConvexShape*>(shape), pose, results);
}

btVector3 ShapeQueries::ClosestPoint(const Collider& collider, const btVector3& point) {
    const btCollisionShape* shape = Shape(collider);
    // The point comes back unchanged when there is no convex shape or it is already inside or on
    // the surface. Past this line the distance is positive, so the normalized() calls below never
    // get a zero vector.
    if (!shape || !shape->isConvex() || SignedDistance(collider, point) <= 0.0f) return point;
    const btTransform pose = PhysicsWorld::ShapePose(collider);
    const btVector3 local = pose.invXform(point);
    switch (shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            return pose(local.normalized() * static_cast<const btSphereShape*>(shape)->getRadius());
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            // With half extents of 1, (3, 0.5, -2) becomes (1, 0.5, -1).
            return pose(btVector3(std::clamp(local.x(), -h.x(), h.x()), std::clamp(local.y(), -h.y(), h.y()),
                                  std::clamp(local.z(), -h.z(), h.z())));
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = *static_cast<const btCapsuleShape*>(shape);
            const btVector3 axis = CapsuleAxisPoint(capsule, local);
            return pose(axis + (local - axis).normalized() * capsule.getRadius());
        }
        default:
            break;
    }
    btGjkEpaSolver2::sResults results;
    btGjkEpaSolver2::SignedDistance(point, 0.0f, static_cast<const btConvexShape*>(shape), pose, results);
    // The first witness is the point on the collider, already in world space.
    return results.witnesses[0];
}

bool ShapeQueries::Raycast(const Collider& collider, const btVector3& origin, const btVector3& direction, float length,
                           RaycastHit& hit) {
    const btCollisionShape* shape = Shape(collider);
    // A ray that starts inside misses, while one that starts exactly on the surface may still hit.
    if (!shape || length <= 0.0f || SignedDistance(collider, origin) < 0.0f) return false;
    const btTransform pose = PhysicsWorld::ShapePose(collider);
    // The direction must have unit length, or the distance worked out below would not be in world
    // units.
    const btVector3 to = origin + direction * length;
    btCollisionObject probe;
    // The probe is never added to a world, but it needs the pose: the ray callback uses its basis
    // to turn a local normal into world space.
    probe.setWorldTransform(pose);
    SingleRay ray(origin, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), origin),
                                    btTransform(btQuaternion::getIdentity(), to), &probe, shape, pose, ray);
    if (!ray.hasHit()) return false;
    // The fraction runs from 0 to 1 along the ray: 0.25 of length 10 is 2.5.
    const float distance = ray.m_closestHitFraction * length;
    FillHit(hit, const_cast<Collider&>(collider), origin + direction * distance, ray.m_hitNormalWorld, distance,
            shape->isConcave() ? ray.triangle : -1);
    return true;
}

void ShapeQueries::FillHit(RaycastHit& hit, Collider& collider, const btVector3& point, const btVector3& normal,
                           float distance, int triangleIndex) {
    Rigidbody* body = collider._runtime ? collider._runtime->body : nullptr;
    hit.collider = &collider;
    hit.point = FromBullet(point);
    // A normal close to zero is passed on as it is, since normalizing it would divide by almost
    // nothing.
    hit.normal = FromBullet(normal.fuzzyZero() ? normal : normal.normalized());
    hit.distance = distance;
    hit.rigidbody = body;
    hit.transform = body ? &body->transform() : &collider.transform();
    hit.triangleIndex = triangleIndex;
}

}  // namespace engine::detail

/*
 * Offers the 3D world's settings and queries as static functions, so game code never holds a world
 * object. Settings keep their value between calls and shape later steps and queries, while a query
 * answers at once through its return value, plus a RaycastHit in the overloads that take one.
 * Casts move a point or a sphere along a direction; overlap and check calls test a volume at one
 * place. In every query the layer mask and trigger choice come last, with the same defaults.
 */
#pragma once
// The 3D physics world as games see it: gravity, the layer collision matrix and queries. Every
// query first pushes changed transforms to the world. Casts never report a collider that contains
// their origin; queries see triggers unless queriesHitTriggers is off or the call says Ignore.
// A query given no mask uses every layer but "Ignore Raycast".
#include <vector>

#include "platform/core/LayerMask.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics3d/RaycastHit.h"

namespace engine {

// Only pointers and references to Collider appear below, so this declaration is enough; code that
// looks inside a returned collider needs its full type.
class Collider;

class Physics {
public:
    // Signed, along y: PhysicsWorld's reset sets gravity to (0, -9.81, 0) from it and drops
    // whatever SetGravity had stored.
    static constexpr float kDefaultGravityY = -9.81f;
    // The reset restores this too. The world hands the value to Bullet's solver as its restitution
    // velocity threshold.
    static constexpr float kDefaultBounceThreshold = 2.0f;

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Contacts closing slower than this do not bounce.
    static float bounceThreshold();
    static void SetBounceThreshold(float speed);

    // The order of the layers does not matter, as the world clears or sets the bit in both rows of
    // its matrix. Layers run from 0 to 31; any other number logs an error and changes nothing. A
    // call with two arguments turns contact off, and passing false turns it on again.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Works on one pair, in either order, and is kept apart from the layer matrix: undoing one
    // leaves the other in force. The world forgets the pair when either collider is unregistered
    // or the world is reset.
    static void IgnoreCollision(const Collider& collider1, const Collider& collider2, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& collider1, const Collider& collider2);

    // Pushes changed transforms to the world now; steps and queries do it themselves.
    static void SyncTransforms();

    // The type of the third argument picks the overload: a float is the distance, a RaycastHit
    // variable selects the one below. Defaults fill from the right, so to give a mask without
    // limiting the length, pass Mathf::Infinity first.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        LayerMask layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, LayerMask layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                        LayerMask layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        LayerMask layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The two points fix both direction and length, so there is no distance argument: from (0, 0,
    // 0) to (0, 0, 5) nothing beyond five units counts.
    static bool Linecast(const Vector3& start, const Vector3& end,
                         LayerMask layerMask = LayerMask::kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         LayerMask layerMask = LayerMask::kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Nearest first, one hit per collider.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Mathf::Infinity,
                                              LayerMask layerMask = LayerMask::kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Same order and one-hit-per-collider rule as the overload above, with origin and direction
    // taken from the ray.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              LayerMask layerMask = LayerMask::kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // A sphere swept along the direction; distance is how far its centre travelled. Colliders the
    // sphere overlaps where it starts are not reported.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, LayerMask layerMask = LayerMask::kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The radius is a separate argument after the ray; the float after the hit is the distance, so
    // swapping the two still compiles.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           LayerMask layerMask = LayerMask::kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance = Mathf::Infinity,
                                                 LayerMask layerMask = LayerMask::kDefaultRaycastLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
                                                 LayerMask layerMask = LayerMask::kDefaultRaycastLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders overlapping the volume, in creation order.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                                LayerMask layerMask = LayerMask::kDefaultRaycastLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Takes half sizes: a box of 2 by 4 by 6 is passed as (1, 2, 3). The default orientation
    // leaves it aligned with the world axes.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::identity(),
                                             LayerMask layerMask = LayerMask::kDefaultRaycastLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Answers only whether something is there; use OverlapSphere with the same arguments to learn
    // which colliders they are.
    static bool CheckSphere(const Vector3& position, float radius, LayerMask layerMask = LayerMask::kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckBox(const Vector3& center, const Vector3& halfExtents,
                         const Quaternion& orientation = Quaternion::identity(),
                         LayerMask layerMask = LayerMask::kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine

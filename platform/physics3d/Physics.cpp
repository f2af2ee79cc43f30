/*
 * Answers ray, sphere-cast and overlap queries against the whole scene and forwards global
 * settings to the one PhysicsWorld. Public casts end in Cast, which syncs the world, runs Bullet's
 * ray or sweep test with a collector and lets ToHits reduce the candidates to one hit per
 * collider. Overlap and check queries wrap a temporary shape in a probe object and go through
 * Overlap. Collectors filter in two stages: needsCollision turns away whole Bullet objects, then
 * addSingleResult judges the collider actually hit.
 */
#include "platform/physics3d/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/PhysicsWorld.h"
#include "platform/physics3d/ShapeQueries.h"

namespace engine {

namespace {

using detail::FromBullet;
using detail::PhysicsProxy;
using detail::PhysicsWorld;
using detail::ShapeQueries;
using detail::ToBullet;

// The first flag makes rays pass through triangles seen from behind; the second selects Bullet's
// GJK convex cast for rays against convex shapes.
constexpr unsigned kRayFlags =
    btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
// Bullet needs a box to have some size.
constexpr float kMinHalfExtent = 1e-4f;

// Layers are read live: a layer can change without the world hearing of it before the next step.
struct Filter {
    uint32_t mask;
    bool triggers;
    // A coarse test on the Bullet object, made before any exact geometry work. Accepts has the
    // final say, since it looks at the collider's own layer and trigger flag.
    bool MayAccept(const PhysicsProxy& p) const { return triggers || !p.trigger; }
    bool Accepts(const Collider& c) const {
        const int layer = c.gameObject().layer();
        // The range test comes first because shifting a 32-bit value by 32 or more, or by a
        // negative count, is undefined. A mask of binary 101 lets layers 0 and 2 through and stops
        // layer 1.
        return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) && (triggers || !c.isTrigger());
    }
};

// Every query first brings the world up to date with the transforms.
PhysicsWorld& Synced() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    return world;
}

Filter MakeFilter(const PhysicsWorld& world, LayerMask mask, QueryTriggerInteraction triggers) {
    // UseGlobal defers to the world's setting; of the other values, Collide alone lets triggers
    // in.
    const bool hit = triggers == QueryTriggerInteraction::UseGlobal ? world.queriesHitTriggers
                                                                    : triggers == QueryTriggerInteraction::Collide;
    return {mask.value, hit};
}

const PhysicsProxy* ProxyOf(const btBroadphaseProxy* proxy) {
    return PhysicsWorld::ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// An endless cast stops just past the far corner of everything in the world: hit fractions
// along a shorter line keep their precision.
float Reach(PhysicsWorld& world, const btVector3& origin, float maxDistance) {
    btVector3 lo, hi;
    world.bullet().getBroadphase()->getBroadphaseAabb(lo, hi);
    // Takes the farther side on each axis: from x = -5 with bounds -1 to 3, that is 8. A corner
    // offset of (3,4,0) has length 5, so an infinite maxDistance becomes 6, while a maxDistance of
    // 2 stays 2.
    const btVector3 corner(std::max(std::fabs(origin.x() - lo.x()), std::fabs(origin.x() - hi.x())),
                           std::max(std::fabs(origin.y() - lo.y()), std::fabs(origin.y() - hi.y())),
                           std::max(std::fabs(origin.z() - lo.z()), std::fabs(origin.z() - hi.z())));
    return std::min(maxDistance, corner.length() + 1.0f);
}

// A raw hit as Bullet reported it. The fraction runs from 0 at the start of the cast to 1 at its
// end, and triangle is -1 unless the hit is on a concave mesh that is its object's sole collider.
struct Candidate {
    Collider* collider;
    float fraction;
    btVector3 point;
    btVector3 normal;
    int triangle;
};

// Remembers, per collider, whether the cast starts inside it (3D casts skip those).
class StartCheck {
public:
    StartCheck(const btVector3& origin, float radius) : _origin(origin), _radius(radius) {}
    bool Overlaps(const Collider& c) {
        // Bullet can report one collider many times, once per triangle for instance; remembering
        // the answer spares repeated distance computations.
        for (const auto& [seen, overlaps] : _seen)
            if (seen == &c) return overlaps;
        // A sphere of radius 0.5 whose centre is 0.3 from the surface overlaps at the start; at
        // exactly 0.5 it does not. Rays use radius 0, so they need a negative distance, meaning an
        // origin inside the collider.
        const bool overlaps = ShapeQueries::SignedDistance(c, _origin) < _radius;
        _seen.emplace_back(&c, overlaps);
        return overlaps;
    }

private:
    btVector3 _origin;
    float _radius;
    std::vector<std::pair<const Collider*, bool>> _seen;
};

// Collects accepted hits; in closest mode Bullet shortens the ray after each one.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const Filter& filter, const btVector3& from, const btVector3& to, bool all)
        : _filter(filter), _from(from), _to(to), _all(all), _start(from, 0.0f) {
        m_flags = kRayFlags;
    }
    // Overriding this replaces Bullet's own group and mask test, so collision groups have no say
    // in queries. Objects without a PhysicsProxy are passed over.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsProxy* p = ProxyOf(proxy);
        return p && _filter.MayAccept(*p);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const PhysicsProxy* p = PhysicsWorld::ProxyOf(result.m_collisionObject);
        // The index has two meanings: a triangle number for a mesh, a child number for a compound.
        // Plain convex shapes come without shape info, hence -1.
        const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = p->collider ? p->collider : PhysicsWorld::ColliderAt(result.m_collisionObject, index);
        // Returning the unchanged fraction rejects the hit without shortening the ray, so
        // colliders behind this one are still found.
        if (!c || !_filter.Accepts(*c) || _start.Overlaps(*c)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Only a lone concave collider makes the index a triangle number; for a compound it has
        // already served to pick the child.
        const bool triangles = p->collider && result.m_localShapeInfo && ShapeQueries::Shape(*c)->isConcave();
        hits.push_back({c, result.m_hitFraction, _from.lerp(_to, result.m_hitFraction), normal, triangles ? index : -1});
        // Leaving the closest fraction untouched keeps the ray at full length, so Bullet goes on
        // reporting farther hits.
        if (_all) return m_closestHitFraction;
        m_collisionObject = result.m_collisionObject;
        // Later hits must now be nearer than this one, but farther ones recorded earlier stay in
        // the list. The nearest is picked out afterwards by sorting.
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }
    std::vector<Candidate> hits;

private:
    Filter _filter;
    btVector3 _from;
    btVector3 _to;
    bool _all;
    StartCheck _start;
};

class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    // The start check gets the sphere's radius, so a collider that the sphere overlaps at its
    // starting position is skipped, not just one that contains its centre.
    SweepCollector(const Filter& filter, const btVector3& from, float radius, bool all)
        : _filter(filter), _all(all), _start(from, radius) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsProxy* p = ProxyOf(proxy);
        return p && _filter.MayAccept(*p);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const PhysicsProxy* p = PhysicsWorld::ProxyOf(result.m_hitCollisionObject);
        const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = p->collider ? p->collider : PhysicsWorld::ColliderAt(result.m_hitCollisionObject, index);
        // A triangle mesh cannot say what it encloses: a sweep that starts touching it is inside.
        if (!c || !_filter.Accepts(*c) || _start.Overlaps(*c) || result.m_hitFraction <= 0.0f) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const bool triangles = p->collider && result.m_localShapeInfo && ShapeQueries::Shape(*c)->isConcave();
        // Despite its name, m_hitPointLocal holds a world-space point, so it is stored unchanged.
        // The normal may be in local space and is rotated above when it is.
        hits.push_back({c, result.m_hitFraction, result.m_hitPointLocal, normal, triangles ? index : -1});
        if (_all) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }
    std::vector<Candidate> hits;

private:
    Filter _filter;
    bool _all;
    StartCheck _start;
};

class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const Filter& filter, const btCollisionObject& probe, bool firstOnly)
        : _filter(filter), _probe(probe), _firstOnly(firstOnly) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Once a yes-or-no check has found a collider, refusing the remaining objects saves their
        // exact tests.
        if (_firstOnly && !found.empty()) return false;
        const PhysicsProxy* p = ProxyOf(proxy);
        return p && _filter.MayAccept(*p);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Contact points may also be reported for shapes that are close but apart; a positive
        // distance marks such a gap. Surfaces that just touch, at distance 0, count as
        // overlapping.
        if (point.getDistance() > 0.0f) return 0.0f;
        // Bullet may place the probe on either side of the pair, so the collider is looked for on
        // the side that is not the probe.
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == &_probe ? w1 : w0;
        Collider* c = PhysicsWorld::ColliderOf(other);
        // A collider can produce several contact points, so it is added only if it is not in the
        // list yet.
        if (c && _filter.Accepts(*c) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0.0f;
    }
    std::vector<Collider*> found;

private:
    Filter _filter;
    const btCollisionObject& _probe;
    bool _firstOnly;
};

// One hit per collider (the nearest), nearest first.
std::vector<RaycastHit> ToHits(std::vector<Candidate>& candidates, float length) {
    // Equal fractions fall back to the instance id, which keeps the order of ties independent of
    // the order in which Bullet reported them.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    std::vector<RaycastHit> hits;
    std::vector<const Collider*> seen;
    for (const Candidate& c : candidates) {
        // After sorting, a collider's first candidate is its nearest. Candidates A 0.2, B 0.3 and
        // A 0.6 over a length of 10 give A at distance 2 and B at 3.
        if (std::find(seen.begin(), seen.end(), c.collider) != seen.end()) continue;
        seen.push_back(c.collider);
        RaycastHit hit;
        ShapeQueries::FillHit(hit, *c.collider, c.point, c.normal, c.fraction * length, c.triangle);
        hits.push_back(hit);
    }
    return hits;
}

// The common path of the casts. The same length must be used for the end point and in ToHits,
// since fractions become distances by multiplying with it.
std::vector<RaycastHit> Cast(const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
                             LayerMask mask, QueryTriggerInteraction triggers, bool all) {
    const Vector3 dir = direction.normalized();
    // Without a direction or a positive distance there is nothing to cast, and the world is not
    // even synced. Written as a negated comparison, the test also turns away a NaN distance.
    if (dir == Vector3::zero() || !(maxDistance > 0.0f)) return {};
    PhysicsWorld& world = Synced();
    const Filter filter = MakeFilter(world, mask, triggers);
    const btVector3 from = ToBullet(origin);
    const float length = Reach(world, from, maxDistance);
    const btVector3 to = from + ToBullet(dir) * length;
    std::vector<Candidate> candidates;
    // A radius of zero or less makes this a plain ray, so SphereCast with radius 0 behaves exactly
    // like Raycast.
    if (radius <= 0.0f) {
        RayCollector collector(filter, from, to, all);
        world.bullet().rayTest(from, to, collector);
        candidates = std::move(collector.hits);
    } else {
        btSphereShape sphere(radius);
        SweepCollector collector(filter, from, radius, all);
        // A sphere looks the same in any orientation, so both ends use the identity rotation.
        world.bullet().convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                       btTransform(btQuaternion::getIdentity(), to), collector);
        candidates = std::move(collector.hits);
    }
    std::vector<RaycastHit> hits = ToHits(candidates, length);
    // Closest mode can still have gathered several colliders while the cast was being shortened;
    // the sorted front is the nearest.
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
}

// The probe is a temporary object that is tested against the world without being added to it. The
// shape is borrowed, so the caller must keep it alive for the length of the call.
std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                               QueryTriggerInteraction triggers, bool firstOnly) {
    PhysicsWorld& world = Synced();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector collector(MakeFilter(world, mask, triggers), probe, firstOnly);
    world.bullet().contactTest(&probe, collector);
    // Sorting by instance id makes the result order independent of how Bullet walks its objects.
    std::sort(collector.found.begin(), collector.found.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    // found is a member of the collector, so returning it without the move would copy the vector.
    return std::move(collector.found);
}

std::vector<Collider*> OverlapBoxShape(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                       LayerMask mask, QueryTriggerInteraction triggers, bool firstOnly) {
    // Negative extents are taken as positive and flat axes get the minimum: (-1, 0, 2) becomes (1,
    // 0.0001, 2).
    btBoxShape box(ToBullet(Vector3::Max(
        {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)}, Vector3::one() * kMinHalfExtent)));
    return Overlap(box, ToBullet(center, orientation), mask, triggers, firstOnly);
}

std::vector<Collider*> OverlapSphereShape(const Vector3& position, float radius, LayerMask mask,
                                          QueryTriggerInteraction triggers, bool firstOnly) {
    // Unlike a cast, an overlap with a radius of zero or less still tests something, namely a tiny
    // sphere around the position.
    btSphereShape sphere(std::max(radius, kMinHalfExtent));
    return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBullet(position)), mask, triggers, firstOnly);
}

// On a miss, hit keeps whatever the caller had in it.
bool First(const std::vector<RaycastHit>& hits, RaycastHit& hit) {
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Get().SetGravity(gravity); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().queriesHitTriggers = hit; }
float Physics::bounceThreshold() { return PhysicsWorld::Get().bounceThreshold(); }
void Physics::SetBounceThreshold(float speed) { PhysicsWorld::Get().SetBounceThreshold(speed); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return PhysicsWorld::Get().LayersIgnored(layer1, layer2); }
void Physics::IgnoreCollision(const Collider& collider1, const Collider& collider2, bool ignore) {
    PhysicsWorld::Get().IgnoreCollision(collider1, collider2, ignore);
}
bool Physics::GetIgnoreCollision(const Collider& collider1, const Collider& collider2) {
    return PhysicsWorld::Get().CollisionIgnored(collider1, collider2);
}

// Queries here sync by themselves; this call lets a caller do it at a moment of its own choosing.
void Physics::SyncTransforms() { PhysicsWorld::Get().Sync(); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    // Cast builds full hits anyway, so the overload without an output just discards one.
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction triggers) {
    return First(Cast(origin, direction, 0.0f, maxDistance, layerMask, triggers, false), hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, LayerMask layerMask, QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Linecast(start, end, ignored, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, LayerMask layerMask,
                       QueryTriggerInteraction triggers) {
    const Vector3 delta = end - start;
    // delta serves as both direction and length: from (0,0,0) to (3,4,0) the ray is 5 long. When
    // start equals end the delta is zero, Cast returns no hits and the result is false.
    return Raycast(start, delta, hit, delta.magnitude(), layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            LayerMask layerMask, QueryTriggerInteraction triggers) {
    // The final true keeps hits behind the nearest one; the result still has a single entry per
    // collider, ordered by distance.
    return Cast(origin, direction, 0.0f, maxDistance, layerMask, triggers, true);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers) {
    // A collider that the sphere already overlaps at origin is not reported; the overlap queries
    // are the way to find those.
    return First(Cast(origin, direction, radius, maxDistance, layerMask, triggers, false), hit);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                         QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers) {
    return Cast(origin, direction, radius, maxDistance, layerMask, triggers, true);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layerMask,
                                               QueryTriggerInteraction triggers) {
    return SphereCastAll(ray.origin, radius, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
    return OverlapSphereShape(position, radius, layerMask, triggers, false);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, LayerMask layerMask,
                                           QueryTriggerInteraction triggers) {
    return OverlapBoxShape(center, halfExtents, orientation, layerMask, triggers, false);
}

bool Physics::CheckSphere(const Vector3& position, float radius, LayerMask layerMask, QueryTriggerInteraction triggers) {
    // The final true stops the search at the first accepted collider, as existence is all that
    // matters here.
    return !OverlapSphereShape(position, radius, layerMask, triggers, true).empty();
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                       LayerMask layerMask, QueryTriggerInteraction triggers) {
    return !OverlapBoxShape(center, halfExtents, orientation, layerMask, triggers, true).empty();
}

}  // namespace engine

// Swept trigger contacts. Bullet's continuous collision stops a fast body at a solid wall, but it
// ignores everything without a contact response, and the manifolds only see where a body stood
// at the start of each step: a small fast body can cross a thin trigger (or, being a trigger
// itself, a thin collider) between two steps and nothing reports it. For bodies in a continuous
// mode we sweep each convex collider along the step's motion; a trigger pair the sweep meets but
// that no longer overlaps at the end of the step is touched now, so it enters in this step and
// exits in the next. Pairs still overlapping are left to the next step's manifolds, so a body
// that stops inside a trigger reports it exactly when a discrete one would.
#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/ContactTracker.h"
#include "platform/physics3d/PhysicsWorld.h"
#include "platform/physics3d/Rigidbody.h"

namespace engine::detail {

namespace {

// A step moves the collider by at least this share of its smallest half extent before we sweep,
// the share at which Bullet starts its own sweep for solids.
constexpr float kSweepMotionShare = 0.5f;
constexpr float kTouchDistance = 0.01f;

struct SweepHit {
    const btCollisionObject* object;
    int child;
};

// Every object the swept shape meets along the whole motion, not only the nearest.
class SweepHits : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SweepHits(const Rigidbody& body) : _body(body) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsProxy* p = PhysicsWorld::ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return p && p->body != &_body;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        hits.push_back({result.m_hitCollisionObject, child});
        return m_closestHitFraction;
    }
    std::vector<SweepHit> hits;

private:
    const Rigidbody& _body;
};

class OverlapProbe : public btCollisionWorld::ContactResultCallback {
public:
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() <= kTouchDistance) overlaps = true;
        return 0;
    }
    bool overlaps = false;
};

float SmallestHalfExtent(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    return std::max(0.0f, std::min({half.x(), half.y(), half.z()}));
}

}  // namespace

void ContactTracker::CollectSwept(PhysicsWorld& world) {
    for (Rigidbody* body : world.bodies()) {
        BodyRuntime& rt = *body->_runtime;
        if (!rt.inWorld || body->isKinematic() || body->collisionDetectionMode() == CollisionDetectionMode::Discrete)
            continue;
        if (!rt.wasActive && !rt.rb->isActive()) continue;
        for (Collider* collider : rt.attached) SweepCollider(world, *body, *collider);
    }
}

void ContactTracker::SweepCollider(PhysicsWorld& world, Rigidbody& body, Collider& collider) {
    ColliderRuntime& crt = *collider._runtime;
    if (crt.placement == Placement::None || !crt.built.shape || !crt.built.shape->isConvex()) return;
    const auto& shape = static_cast<const btConvexShape&>(*crt.built.shape);
    // Where the collider was when the step began and where the body took it: a compound child
    // moved with the body already, an object of its own follows the body at the next sync.
    const BodyRuntime& brt = *body._runtime;
    btTransform from = PhysicsWorld::ShapePose(collider);
    btTransform to = from;
    if (crt.placement == Placement::Own) {
        to = brt.rb->getWorldTransform() * (brt.preStepPose.inverse() * from);
    } else {
        from = brt.preStepPose * (brt.rb->getWorldTransform().inverse() * to);
    }
    const float threshold = SmallestHalfExtent(shape) * kSweepMotionShare;
    if ((to.getOrigin() - from.getOrigin()).length2() <= threshold * threshold) return;

    SweepHits sweep(body);
    world.bullet().convexSweepTest(&shape, from, to, sweep);
    for (const SweepHit& hit : sweep.hits) {
        Collider* other = PhysicsWorld::ColliderAt(hit.object, hit.child);
        if (!other || other == &collider || !other->_runtime) continue;
        // Solid pairs are Bullet's own sweep; pairs that this step's manifolds saw are current.
        if (!collider.isTrigger() && !other->isTrigger()) continue;
        if (!world.CollidersCollide(collider, *other)) continue;
        Collider* a = &collider;
        Collider* b = other;
        if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
        if (auto it = _pairs.find((uint64_t{static_cast<uint32_t>(a->GetInstanceID())} << 32) |
                                  static_cast<uint32_t>(b->GetInstanceID()));
            it != _pairs.end() && it->second.seen == _step)
            continue;

        btCollisionObject self;
        self.setCollisionShape(crt.built.shape.get());
        self.setWorldTransform(to);
        btCollisionObject target;
        target.setCollisionShape(other->_runtime->built.shape.get());
        target.setWorldTransform(PhysicsWorld::ShapePose(*other));
        OverlapProbe probe;
        world.bullet().contactPairTest(&self, &target, probe);
        if (probe.overlaps) continue;
        Touch(world, collider, *other, 0.0f);
    }
}

}  // namespace engine::detail

#pragma once
// The Bullet objects of one physics world, and the broadphase filter that applies our collision
// rules to every new pair. Only physics3d's own files include this.
#include "platform/physics3d/PhysicsWorld.h"

namespace engine::detail {

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : _world(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsProxy* a = PhysicsWorld::ProxyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const PhysicsProxy* b = PhysicsWorld::ProxyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        return !a || !b || _world.ProxiesCollide(*a, *b);
    }

private:
    const PhysicsWorld& _world;
};

// Objects that only move when their transforms are written (static and kinematic ones) mostly
// move steadily with a turning or sliding parent: their boxes are widened ahead of the motion, so
// such an object is refiled in the broadphase every few steps rather than every step. Bullet's
// own bodies keep tight boxes. Pairs only start earlier; the narrowphase decides contacts.
class Broadphase : public btDbvtBroadphase {
public:
    void setAabb(btBroadphaseProxy* proxy, const btVector3& lo, const btVector3& hi, btDispatcher* dispatcher) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        m_prediction = object && object->isStaticOrKinematicObject() ? kMovedPrediction : 0.0f;
        btDbvtBroadphase::setAabb(proxy, lo, hi, dispatcher);
    }

private:
    static constexpr btScalar kMovedPrediction = 0.5f;
};

struct BulletWorld {
    explicit BulletWorld(const PhysicsWorld& owner) : filter(owner) {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Sleeping and static objects keep their boxes; we update the ones we move.
        world.setForceUpdateAllAabbs(false);
    }
    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    Broadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace engine::detail

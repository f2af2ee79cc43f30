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

struct BulletWorld {
    explicit BulletWorld(const PhysicsWorld& owner) : filter(owner) {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Sleeping and static objects keep their boxes; we update the ones we move.
        world.setForceUpdateAllAabbs(false);
    }
    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace engine::detail

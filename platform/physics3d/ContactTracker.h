#pragma once
// Contact pairs between colliders, followed from step to step so each pair reports enter, stay and
// exit. Pairs come from the dispatcher's manifolds (triggers too: their objects have no contact
// response but still get manifolds) and, for bodies in a continuous mode, from sweeps of the step's
// motion, which find the triggers a fast body passed through between two steps. Callbacks go out exits first, then enters, then stays; within
// each, by the receiver's creation order, then the other's.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics3d/BulletMath.h"
#include "platform/physics3d/Collision.h"

namespace engine {
class Collider;
class Behaviour;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

class PhysicsWorld;

class ContactTracker {
public:
    // Reads the manifolds of the step just taken and delivers the callbacks.
    void Update(PhysicsWorld& world);
    // Drops the collider's pairs without exits (3D sends none when a collider leaves). Cheap: the
    // pairs go in one sweep before the next step's manifolds are read.
    void Forget(const Collider& collider);
    void Clear();
    size_t pairCount() const { return _pairs.size(); }

private:
    struct RawContact {
        btVector3 point;
        btVector3 normal;  // from b towards a
        float separation;
        float impulse;
    };
    struct Pair {
        Collider* a;  // the lower instance id
        Collider* b;
        uint32_t seen = 0;
        uint32_t created = 0;
        bool trigger = false;
        bool listenA = false;
        bool listenB = false;
        uint64_t listenerEpoch = 0;
        std::vector<RawContact> contacts;
    };
    enum Kind : uint8_t { kExit, kEnter, kStay };
    struct Event {
        Kind kind;
        int selfId;
        int otherId;
        Ref<Collider> self;
        Ref<Collider> other;
        Pair* pair;  // empty for exits: the pair is gone
        bool trigger;
    };

    void Sweep();
    void Collect(PhysicsWorld& world);
    void CollectSwept(PhysicsWorld& world);
    void SweepCollider(PhysicsWorld& world, Rigidbody& body, Collider& collider);
    Pair* Touch(PhysicsWorld& world, Collider& c0, Collider& c1, float distance);
    void AddContact(Pair& pair, const Collider& c0, const btManifoldPoint& point);
    void BuildEvents();
    void Dispatch();
    void FillCollision(const Event& event, Collider& self, Collider& other);
    template <class Fn>
    void Deliver(Collider& self, Fn&& fn);

    std::unordered_map<uint64_t, Pair> _pairs;
    std::unordered_set<int> _forgotten;  // instance ids whose pairs the next sweep drops
    std::vector<Event> _events;
    std::vector<Ref<Behaviour>> _targets;
    Collision _collision;
    uint32_t _step = 0;
};

}  // namespace engine::detail

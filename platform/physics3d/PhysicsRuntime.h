#pragma once
// What the physics world keeps for each collider and body: their Bullet objects and the state the
// sync compares against to find what changed. Only physics3d's own files include this.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

// The user pointer of every Bullet object in our world: what the object stands for.
struct PhysicsProxy {
    Rigidbody* body = nullptr;      // the body this object is, or the body its collider belongs to
    Collider* collider = nullptr;   // the one collider the object carries; empty for a compound
    uint32_t layers = 0;            // layer bits of what it carries
    bool trigger = false;
    bool dynamic = false;           // a dynamic body's own object
};

struct BuiltShape {
    std::unique_ptr<btTriangleMesh> triangles;  // what a triangle-mesh shape reads from: outlives it
    std::unique_ptr<btCollisionShape> shape;
};

// Solid colliders of a body live in its shape (a compound when there are several or the one is
// offset); every other collider (static, trigger, a triangle mesh on a kinematic body) has a
// Bullet object of its own.
enum class Placement : uint8_t { None, Compound, Own };

inline constexpr uint64_t kNeverSynced = ~uint64_t{0};
inline constexpr float kMinMass = 1e-7f;

// Transform versions come from one counter, so the largest along the parent chain moves on
// whenever the object or any ancestor is moved, scaled or re-parented.
inline uint64_t ChainKey(const Transform& transform) {
    uint64_t key = 0;
    for (const Transform* t = &transform; t; t = t->parent()) key = std::max(key, t->version());
    return key;
}

struct ColliderRuntime {
    BuiltShape built;
    Vector3 builtScale;
    bool builtConvex = false;
    bool shapeDirty = true;

    std::unique_ptr<btRigidBody> object;  // its own object, when placed on its own
    bool objectInWorld = false;
    PhysicsProxy proxy;

    Placement placement = Placement::None;
    Rigidbody* body = nullptr;
    int childIndex = -1;
    int layer = -1;
    uint64_t poseKey = kNeverSynced;
    // Bumped when the collider is enabled again, reactivated or its trigger flag flips: its
    // contacts then start afresh.
    uint32_t epoch = 0;
    uint32_t appliedEpoch = ~0u;
    bool refilter = false;

    uint64_t listenerEpoch = 0;
    bool hasListeners = false;
};

struct BodyRuntime {
    std::unique_ptr<btCompoundShape> empty;     // the shape of a body with no solid collider
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rb;
    std::vector<Collider*> attached;  // every placed collider that belongs to the body
    std::vector<Collider*> children;  // the solid ones, by child index
    PhysicsProxy proxy;

    bool present = false;
    bool inWorld = false;
    bool structureDirty = true;
    bool childPosesDirty = false;
    bool moving = false;  // reaching a MovePosition/MoveRotation target in this step
    uint64_t poseKey = kNeverSynced;

    btVector3 preStepVelocity{0, 0, 0};
    btTransform preStepPose = btTransform::getIdentity();  // where the step started, for sweeps
    bool wasActive = false;
};

}  // namespace engine::detail

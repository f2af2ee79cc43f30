#pragma once
// The Bullet world behind the physics components: registration, the sync that pushes changed
// transforms and settings to Bullet, the fixed step and the layer filter. Only physics3d's own
// files include this.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics3d/BulletMath.h"
#include "platform/physics3d/ContactTracker.h"
#include "platform/physics3d/PhysicsRuntime.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::detail {

struct BulletWorld;

class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    // Engine::Reset: drops the Bullet world, the contact pairs and every setting.
    void ResetAll();

    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Pushes what changed since the last sync: transforms, settings, shapes, presence. Pending
    // MovePosition targets are applied only by the step's own sync. A query's sync returns at once
    // when no transform and nothing marked has changed since; the step's always looks at every
    // collider, since a layer can change without telling anyone.
    void Sync(bool forStep = false);
    // Something a sync must see changed: enabled, trigger, shape, a component came or went.
    void MarkDirty() { _dirty = true; }
    void Step();
    btDiscreteDynamicsWorld& bullet();

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    // A kinematic switch: the body and its colliders are placed again at the next sync.
    void StructureChanged(Rigidbody& body);
    // Mass, drag, gravity, constraints, continuous collision, sleep: applied at once.
    void SettingsChanged(Rigidbody& body);
    // True when the collider's Bullet state already matches its transform and settings.
    bool IsCurrent(const Collider& collider) const;

    Vector3 gravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity);
    float bounceThreshold() const { return _bounceThreshold; }
    void SetBounceThreshold(float speed);
    bool queriesHitTriggers = true;

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool LayersIgnored(int layer1, int layer2) const;
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool CollisionIgnored(const Collider& a, const Collider& b) const;

    // Collision rules: the broadphase filter for two objects and the narrowphase one for two
    // colliders inside compounds.
    bool ProxiesCollide(const PhysicsProxy& a, const PhysicsProxy& b) const;
    bool CollidersCollide(const Collider& a, const Collider& b) const;

    // The collider behind a point of a Bullet object (childIndex picks a compound's child).
    static Collider* ColliderAt(const btCollisionObject* object, int childIndex);
    static Collider* ColliderOf(const btCollisionObjectWrapper* wrapper);
    static const PhysicsProxy* ProxyOf(const btCollisionObject* object) {
        return static_cast<const PhysicsProxy*>(object->getUserPointer());
    }
    // Where the collider's shape is in the world as Bullet has it (after a sync).
    static btTransform ShapePose(const Collider& collider);
    // The same from the transform: centre applied, scale left to the shape.
    static btTransform PoseFromTransform(const Collider& collider);
    static bool IsSleeping(const Rigidbody& body);
    Rigidbody* ResolveBody(const Collider& collider) const;

    // Bumped whenever a Behaviour or an attachment comes or goes.
    uint64_t listenerEpoch() const { return _listenerEpoch; }

    const std::vector<Rigidbody*>& bodies() const { return _bodies; }

private:
    PhysicsWorld();
    void EnsureBullet();
    void DropBullet();

    void OnComponentAdded(Component& component);
    void OnComponentDestroyed(Component& component);
    void OnActiveChanged(GameObject& object);

    void ApplyMoves();
    void SyncCollider(Collider& collider, bool forStep);
    void SyncBody(Rigidbody& body, bool forStep);
    void Detach(Collider& collider, bool forgetContacts);
    void Attach(Collider& collider, Placement placement);
    void AddOwn(Collider& collider);
    void RemoveOwn(Collider& collider);
    void MoveOwn(Collider& collider, bool sweep);
    void PullBody(Rigidbody& body);
    void RebuildBody(Rigidbody& body);
    void PlaceBody(Rigidbody& body, bool sweep);
    void UpdateChildPoses(Rigidbody& body);
    void ApplySettings(Rigidbody& body);
    void ApplyGravity(Rigidbody& body);
    void WakeNear(const btCollisionObject& object);
    void CaptureBeforeStep();
    void WriteBack();

    std::unique_ptr<BulletWorld> _bullet;
    ContactTracker _contacts;
    std::vector<Collider*> _colliders;  // in registration order
    std::vector<Rigidbody*> _bodies;
    std::unordered_map<const GameObject*, Rigidbody*> _bodyByObject;
    bool _attachmentsDirty = false;
    bool _dirty = true;
    bool _noneAsleep = false;  // during a sync: no dynamic body in the world is asleep
    uint64_t _syncedVersion = 0;  // Transform::latestVersion() at the end of the last sync
    uint64_t _listenerEpoch = 1;
    float _dampingStep = 0.0f;  // the step the bodies' damping was converted for

    Vector3 _gravity;
    float _bounceThreshold;
    std::array<uint32_t, 32> _collides;  // bit j of entry i: layers i and j collide
    std::unordered_set<uint64_t> _ignoredPairs;
};

}  // namespace engine::detail

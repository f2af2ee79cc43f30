#pragma once
// The physics world behind the components: one Box2D world, the per-collider and per-body records,
// and the fixed step that keeps Box2D and the transforms in agreement. Components and Physics2D
// reach Box2D only through here.
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/physics2d/Affine2D.h"
#include "platform/physics2d/ContactTracker2D.h"

namespace engine {

class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;
class Transform;

namespace detail {

struct BodyState2D;

struct ColliderState2D {
    Collider2D* collider = nullptr;
    // A component's object and transform never change; held here so the per-step sync need not
    // ask the component for them.
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    uint32_t id = 0;  // registration number: pair keys
    int order = 0;    // instance id: creation order for delivery and sorting
    size_t index = 0;
    BodyState2D* body = nullptr;  // nearest body at or above, or none (static)
    b2Body* ownStatic = nullptr;  // the static host of a collider with no body
    std::vector<b2Fixture*> fixtures;
    // Largest transform version from the collider up to its body (or the root): any edit on that
    // chain raises it, since versions come from one counter.
    uint64_t stamp = ~0ull;
    Affine2D relative;  // collider-local to host-body-local
    uint32_t shapeVersion = ~0u;
    bool live = false;
    bool needsResolve = true;
    bool needsBuild = true;
    bool trigger = false;
    int layer = 0;
    static constexpr uint32_t kStale = ~0u;
    // Material values are re-read when an assignment changed them, and every sync while a material
    // is in use, since a shared material can be edited in place.
    uint32_t materialVersion = kStale;
    bool materialInUse = false;
    float friction = -1.0f;
    float bounciness = -1.0f;
    float density = -1.0f;
    std::vector<PairRecord2D*> pairs;
    uint64_t receiverEpoch = 0;
    bool hasReceivers = false;

    b2Body* host() const;
};

struct BodyState2D {
    Rigidbody2D* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    b2Body* body = nullptr;
    size_t index = 0;
    uint64_t stamp = ~0ull;
    Affine2D frame;  // the transform's linear part seen from its own pose: scale and shear
    Vector2 lastPosition;
    float lastAngle = 0.0f;
    std::vector<ColliderState2D*> colliders;
    bool massDirty = true;
    std::optional<Vector2> movePosition;
    std::optional<float> moveRotation;  // radians
};

class World2D {
public:
    static World2D& Get();

    b2World& world() { return *_world; }
    ContactTracker2D& contacts() { return _contacts; }
    uint64_t stepCount() const { return _stepCount; }

    Vector2 gravity() const { return _gravity; }
    void SetGravity(Vector2 gravity);
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    // Box2D steps per fixed step; see Physics2D::SetSubsteps.
    int substeps = 1;
    bool LayersCollide(int a, int b) const { return (_collides[static_cast<size_t>(a & 31)] >> (b & 31)) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);

    // Pushes every pending change (transforms, flags, sizes, layers) into Box2D.
    void SyncAll();
    // The same for one collider and its body, for per-collider reads.
    void Sync(ColliderState2D& state);
    void SyncBody(BodyState2D& body);
    void Step();

    void Register(Collider2D& collider);
    // deliverExits is off only for a component destroyed without the engine announcing it.
    void Unregister(Collider2D& collider, bool deliverExits = true);
    void Register(Rigidbody2D& rigidbody);
    void Unregister(Rigidbody2D& rigidbody);

    void OnColliderEnabledChanged(Collider2D& collider);
    void OnColliderTriggerChanged(Collider2D& collider);
    void OnBodyTypeChanged(BodyState2D& body);
    void OnBodyMassChanged(BodyState2D& body) { body.massDirty = true; }
    void ApplyMass(BodyState2D& body);
    void TeleportBody(BodyState2D& body, Vector2 position, float angle);

    // Whether any Behaviour would receive this collider's callbacks; cached.
    bool HasReceivers(ColliderState2D& state) {
        return state.receiverEpoch == _receiverEpoch ? state.hasReceivers : RefreshReceivers(state);
    }
    uint64_t receiverEpoch() const { return _receiverEpoch; }

    const std::vector<ColliderState2D*>& colliders() const { return _colliders; }
    const std::vector<BodyState2D*>& bodies() const { return _bodies; }

    static ColliderState2D* StateOf(const b2Fixture* fixture) {
        return reinterpret_cast<ColliderState2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
    }
    static ColliderState2D* StateOf(const Collider2D& collider);
    static BodyState2D* StateOf(const Rigidbody2D& rigidbody);
    // The radius a shape shows to queries and bounds: Box2D's polygon skin left out.
    static float VisibleRadius(const b2Shape& shape) {
        return shape.GetType() == b2Shape::e_circle ? shape.m_radius : std::max(0.0f, shape.m_radius - b2_polygonRadius);
    }

private:
    World2D();
    void Reset();
    void OnComponentAdded(Component& component);
    void OnComponentDestroyed(Component& component);
    void OnActiveChanged(GameObject& go);

    bool Unchanged(const ColliderState2D& state) const;
    void SyncCollider(ColliderState2D& state, std::vector<ContactEvent2D>& exits);
    void Resolve(ColliderState2D& state);
    void BuildFixtures(ColliderState2D& state);
    void DestroyFixtures(ColliderState2D& state);
    void Deactivate(ColliderState2D& state, std::vector<ContactEvent2D>& exits);
    void Detach(ColliderState2D& state);
    void UpdateMaterial(ColliderState2D& state);
    bool RefreshReceivers(ColliderState2D& state);
    BodyState2D* NearestBody(const Transform& transform) const;
    void WakeTouching(b2Body* host, const std::vector<b2Fixture*>& fixtures);
    void WakeNear(b2Body* host, const std::vector<b2Fixture*>& fixtures);
    void WakeBodyAndNeighbours(BodyState2D& body);

    void BeforeStep(float dt);
    void AfterStep();
    void WriteBack();

    class Filter : public b2ContactFilter {
    public:
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };

    std::unique_ptr<b2World> _world;
    Filter _filter;
    ContactTracker2D _contacts;
    std::vector<ColliderState2D*> _colliders;
    std::vector<BodyState2D*> _bodies;
    std::unordered_map<const Transform*, BodyState2D*> _bodyByTransform;
    std::array<uint32_t, 32> _collides{};
    Vector2 _gravity;
    uint32_t _nextId = 0;
    uint64_t _stepCount = 0;
    uint64_t _receiverEpoch = 1;
    // Live trigger colliders on static or kinematic hosts, counted at each sync: while there are
    // none, kinematic solids need no overlap pass.
    int _nonDynamicTriggers = 0;

    struct SavedMotion {
        BodyState2D* body;
        b2Vec2 velocity;
        float angularVelocity;
        float gravityScale;
        float linearDamping;
        float angularDamping;
        b2Vec2 frozenPosition;
        bool movedPosition;
        bool movedRotation;
    };
    std::vector<SavedMotion> _saved;
};

}  // namespace detail
}  // namespace engine

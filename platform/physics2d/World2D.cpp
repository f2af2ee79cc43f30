/*
 * Keeps a Box2D world in step with the scene's colliders and rigidbodies. Component events create
 * or remove state records, while fixtures are built lazily: a sync compares versions and transform
 * stamps with the stored ones, then resolves the owning body, the material and the shapes in that
 * order. Step syncs first, turns pending moves into velocities, runs Box2D, undoes the temporary
 * changes, writes poses back to the transforms and dispatches contact events last. Stamps are
 * refreshed after the world's own writes so that these are not taken for teleports. Colliders with
 * no body above them get a static Box2D body of their own.
 */
#include "platform/physics2d/World2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace engine::detail {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// The fixed step runs 3D physics first, then 2D.
constexpr int kStepOrder = 200;
constexpr Vector2 kDefaultGravity{0.0f, -9.81f};
// Box2D replaces a mass of zero or less with 1, so very small settings are raised to this floor
// instead.
constexpr float kMinMass = 1e-4f;
// A body with no shapes still needs some inertia to turn; that of a disc of radius 0.5.
constexpr float kDefaultInertiaPerMass = 0.125f;
constexpr float kSameAngle = 1e-6f;
// Box2D clamps how far a body may travel in one step; a move beyond that is placed instead of swept.
constexpr float kMaxMoveTranslation = 0.99f * b2_maxTranslation;
constexpr float kMaxMoveRotation = 0.99f * b2_maxRotation;

// Highest version from this transform upwards, leaving out stop and what lies above it; a null
// stop goes to the root. A collider on its body's own object therefore gets 0, and one further
// down ignores the body's own motion. Callers compare the result with a stored stamp to notice
// changes.
uint64_t ChainStamp(const Transform& from, const Transform* stop) {
    uint64_t stamp = 0;
    for (const Transform* t = &from; t && t != stop; t = t->parent()) stamp = std::max(stamp, t->version());
    return stamp;
}

// Compares radians modulo a full turn. Box2D's angle keeps counting past 2 pi, so 0.1 and 0.1 + 2
// pi must pass as the same heading.
bool SameAngle(float a, float b) { return std::fabs(std::remainder(a - b, 2.0f * Mathf::PI)) < kSameAngle; }

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

bool HasCallbackTarget(const GameObject& go) {
    for (const auto& c : go.components())
        if (CallbackTarget(c.get())) return true;
    return false;
}

// Returning true keeps the query going. Fixtures are gathered over several queries, so the same
// one may be listed more than once.
class FixtureQuery : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

}  // namespace

// The Box2D body that carries the fixtures. It is null for a collider that has neither a rigidbody
// nor a static body yet, so callers that can run before Resolve have to check.
b2Body* ColliderState2D::host() const { return body ? body->body : ownStatic; }

ColliderState2D* World2D::StateOf(const Collider2D& collider) { return collider._state; }
BodyState2D* World2D::StateOf(const Rigidbody2D& rigidbody) { return rigidbody._state; }

World2D& World2D::Get() {
    // Never destroyed: components may outlive static destruction at exit.
    static World2D* world = new World2D();
    return *world;
}

// Reset comes first so that a b2World exists before a handler can run. The handlers look up Get()
// when they are called; calling it during construction would re-enter the static's own
// initialisation.
World2D::World2D() {
    Reset();
    Engine::AddSystem(Phase::FixedStep, [] { Get().Step(); }, kStepOrder);
    Engine::componentAdded.Add([](Component& c) { Get().OnComponentAdded(c); });
    Engine::componentDestroyed.Add([](Component& c) { Get().OnComponentDestroyed(c); });
    Engine::activeChanged.Add([](GameObject& go) { Get().OnActiveChanged(go); });
    StaticState::Register([] { Get().Reset(); });
}

void World2D::Reset() {
    // Engine::Reset has destroyed every object by now; anything left is simply dropped.
    for (ColliderState2D* s : _colliders) {
        s->collider->_state = nullptr;
        delete s;
    }
    for (BodyState2D* s : _bodies) {
        s->rigidbody->_state = nullptr;
        delete s;
    }
    _colliders.clear();
    _bodies.clear();
    _bodyByTransform.clear();
    _contacts.Clear();
    _saved.clear();
    _gravity = kDefaultGravity;
    // Replacing the b2World frees its bodies and fixtures with it, which is why none are destroyed
    // one by one above. The new world starts with Box2D's default listener and filter, so both
    // must be set again.
    _world = std::make_unique<b2World>(b2Vec2(_gravity.x, _gravity.y));
    _world->SetContactListener(&_contacts);
    _world->SetContactFilter(&_filter);
    _collides.fill(~0u);
    queriesHitTriggers = true;
    substeps = 1;
    queriesStartInColliders = true;
    _stepCount = 0;
    ++_receiverEpoch;
}

void World2D::SetGravity(Vector2 gravity) {
    _gravity = gravity;
    _world->SetGravity({gravity.x, gravity.y});
    // Sleeping bodies would not notice.
    for (BodyState2D* b : _bodies) b->body->SetAwake(true);
}

// The matrix has one 32-bit row per layer and is kept symmetric, so a lookup gives the same answer
// in either order. Turning off 3 against 5 clears bit 5 in row 3 and bit 3 in row 5. Layers
// outside 0 to 31 are ignored.
void World2D::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    const uint32_t bitA = 1u << a, bitB = 1u << b;
    auto& rowA = _collides[static_cast<size_t>(a)];
    auto& rowB = _collides[static_cast<size_t>(b)];
    rowA = collide ? rowA | bitB : rowA & ~bitB;
    rowB = collide ? rowB | bitA : rowB & ~bitA;
    // Box2D filters a pair when its contact is made, so existing contacts have to be flagged for
    // another look.
    for (ColliderState2D* s : _colliders)
        for (b2Fixture* f : s->fixtures) f->Refilter();
}

// Replaces Box2D's default test, so category and mask bits play no part. A fixture without a
// collider state collides with everything.
bool World2D::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const ColliderState2D* sa = StateOf(a);
    const ColliderState2D* sb = StateOf(b);
    return !sa || !sb || Get().LayersCollide(sa->layer, sb->layer);
}

// --- registration -------------------------------------------------------------------------------

void World2D::OnComponentAdded(Component& component) {
    if (auto* collider = dynamic_cast<Collider2D*>(&component)) {
        Register(*collider);
    } else if (auto* body = dynamic_cast<Rigidbody2D*>(&component)) {
        Register(*body);
    } else if (CallbackTarget(&component)) {
        // A new callback target can change which colliders have receivers. Raising the epoch
        // outdates the cached answers at once without visiting the colliders.
        ++_receiverEpoch;
    }
}

void World2D::OnComponentDestroyed(Component& component) {
    if (auto* collider = dynamic_cast<Collider2D*>(&component)) {
        Unregister(*collider);
    } else if (auto* body = dynamic_cast<Rigidbody2D*>(&component)) {
        Unregister(*body);
    } else if (CallbackTarget(&component)) {
        ++_receiverEpoch;
    }
}

// Only bookkeeping: the fixtures are made by a later sync. A second call for the same collider
// does nothing.
void World2D::Register(Collider2D& collider) {
    if (collider._state) return;
    auto* s = new ColliderState2D;
    s->collider = &collider;
    s->gameObject = &collider.gameObject();
    s->transform = &collider.transform();
    s->id = ++_nextId;
    s->order = collider.GetInstanceID();
    // The record's own position in the list, which lets Unregister remove it without a search.
    s->index = _colliders.size();
    _colliders.push_back(s);
    collider._state = s;
}

void World2D::Unregister(Collider2D& collider, bool deliverExits) {
    ColliderState2D* s = collider._state;
    if (!s) return;
    std::vector<ContactEvent2D> exits;
    if (deliverExits) {
        // Pairs are closed before the fixtures go, because destroying a fixture makes Box2D end
        // its contacts. The fixtures in turn must go while host() still finds their body, so the
        // static body and the link to the rigidbody are dropped after them.
        _contacts.EndPairsOf(*this, *s, exits);
    } else {
        _contacts.DropPairsOf(*s);
    }
    DestroyFixtures(*s);
    if (s->ownStatic) _world->DestroyBody(s->ownStatic);
    Detach(*s);
    // The last record moves into the freed slot and takes over its index. If this record is itself
    // the last, the two assignments change nothing.
    _colliders.back()->index = s->index;
    _colliders[s->index] = _colliders.back();
    _colliders.pop_back();
    collider._state = nullptr;
    delete s;
    // The collider is still alive while its destruction is announced, so the exits can name it.
    _contacts.Dispatch(exits);
}

// Creates the Box2D body from the stored settings and the current pose. The body can exist while
// its object is inactive or not simulated; it is then created disabled.
void World2D::Register(Rigidbody2D& rigidbody) {
    if (rigidbody._state) return;
    auto* s = new BodyState2D;
    s->rigidbody = &rigidbody;
    s->gameObject = &rigidbody.gameObject();
    s->transform = &rigidbody.transform();
    const Pose2D pose = PoseOf(rigidbody.transform());
    b2BodyDef def;
    def.type = ToBox2D(rigidbody._bodyType);
    def.position = {pose.position.x, pose.position.y};
    def.angle = pose.angle;
    def.linearVelocity = {rigidbody._velocity.x, rigidbody._velocity.y};
    def.angularVelocity = rigidbody._angularVelocity * Mathf::Deg2Rad;
    def.linearDamping = rigidbody._drag;
    def.angularDamping = rigidbody._angularDrag;
    def.gravityScale = rigidbody._gravityScale;
    def.fixedRotation = rigidbody.freezeRotation();
    def.bullet = rigidbody._collisionDetection == CollisionDetectionMode2D::Continuous &&
                 rigidbody._bodyType == RigidbodyType2D::Dynamic;
    def.enabled = rigidbody.gameObject().activeInHierarchy() && rigidbody._simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(s);
    s->body = _world->CreateBody(&def);
    // Remembering the starting pose keeps WriteBack from writing a transform that has not moved
    // since.
    s->lastPosition = pose.position;
    s->lastAngle = pose.angle;
    s->index = _bodies.size();
    _bodies.push_back(s);
    _bodyByTransform[&rigidbody.transform()] = s;
    rigidbody._state = s;
    // Colliders below with no nearer body move onto this one at the next sync.
    for (Collider2D* c : rigidbody.gameObject().GetComponentsInChildren<Collider2D>(true))
        if (c->_state) c->_state->needsResolve = true;
    ++_receiverEpoch;
}

void World2D::Unregister(Rigidbody2D& rigidbody) {
    BodyState2D* s = rigidbody._state;
    if (!s) return;
    // Its colliders go to the next body up, or become static, at the next sync.
    for (ColliderState2D* c : s->colliders) {
        // The fixtures are destroyed while c->body is still set, since host() depends on it.
        // Leaving them to DestroyBody would keep dangling pointers in c->fixtures.
        DestroyFixtures(*c);
        c->body = nullptr;
        c->needsResolve = true;
        c->needsBuild = true;
    }
    s->colliders.clear();
    _bodyByTransform.erase(&rigidbody.transform());
    _world->DestroyBody(s->body);
    _bodies.back()->index = s->index;
    _bodies[s->index] = _bodies.back();
    _bodies.pop_back();
    rigidbody._state = nullptr;
    delete s;
    ++_receiverEpoch;
}

// Switching off takes effect at once so that exits can be sent; switching on only marks the
// collider and leaves the rebuild to the next sync. Exits are gathered first and dispatched after
// the loop, so callbacks do not run while the component list is being walked.
void World2D::OnActiveChanged(GameObject& go) {
    const bool active = go.activeInHierarchy();
    std::vector<ContactEvent2D> exits;
    for (const auto& c : go.components()) {
        if (auto* collider = dynamic_cast<Collider2D*>(c.get())) {
            ColliderState2D* s = collider->_state;
            if (!s) continue;
            if (!active && s->live) Deactivate(*s, exits);
            if (active) s->needsResolve = true;
        } else if (auto* rigidbody = dynamic_cast<Rigidbody2D*>(c.get())) {
            BodyState2D* s = rigidbody->_state;
            const bool on = active && rigidbody->_simulated;
            if (s && s->body->IsEnabled() != on) s->body->SetEnabled(on);
        }
    }
    if (!exits.empty()) _contacts.Dispatch(exits);
}

void World2D::OnColliderEnabledChanged(Collider2D& collider) {
    ColliderState2D* s = collider._state;
    if (!s) return;
    if (collider.enabled()) {
        s->needsResolve = true;
        return;
    }
    if (!s->live) return;
    std::vector<ContactEvent2D> exits;
    Deactivate(*s, exits);
    _contacts.Dispatch(exits);
}

void World2D::OnColliderTriggerChanged(Collider2D& collider) {
    ColliderState2D* s = collider._state;
    if (!s || !s->live || s->trigger == collider._isTrigger) return;
    std::vector<ContactEvent2D> exits;
    // The pairs are ended while the state still holds the old trigger flag.
    _contacts.EndPairsOf(*this, *s, exits);
    // Fresh fixtures, so Box2D begins the overlaps again and they come back as enters.
    DestroyFixtures(*s);
    s->trigger = collider._isTrigger;
    s->needsBuild = true;
    _contacts.Dispatch(exits);
}

// ApplyMass has to follow SetType, because Box2D recomputes the mass from the fixtures when the
// type changes and would lose a mass set by hand.
void World2D::OnBodyTypeChanged(BodyState2D& body) {
    const Rigidbody2D& rb = *body.rigidbody;
    body.body->SetType(ToBox2D(rb._bodyType));
    body.body->SetBullet(rb._collisionDetection == CollisionDetectionMode2D::Continuous &&
                         rb._bodyType == RigidbodyType2D::Dynamic);
    ApplyMass(body);
}

// Sets the mass from the fixtures' densities, then, unless auto mass is on, scales the result to
// the configured total. Static and kinematic bodies have no mass in Box2D and are left alone.
void World2D::ApplyMass(BodyState2D& body) {
    body.massDirty = false;
    const Rigidbody2D& rb = *body.rigidbody;
    if (body.body->GetType() != b2_dynamicBody) return;
    body.body->ResetMassData();
    if (rb._useAutoMass) return;
    b2MassData data;
    body.body->GetMassData(&data);
    const float mass = std::max(rb._mass, kMinMass);
    if (data.mass > 0.0f) {
        // Keep the shapes' centre and inertia distribution; only the total changes.
        data.I *= mass / data.mass;
    } else {
        // Reached with no shapes, or with shapes of zero density. A mass of 2 then gets inertia 2
        // * 0.125 = 0.25 about the body's origin.
        data.center.SetZero();
        data.I = mass * kDefaultInertiaPerMass;
    }
    data.mass = mass;
    body.body->SetMassData(&data);
}

void World2D::WakeBodyAndNeighbours(BodyState2D& body) {
    // A moving body wakes what it touches through its own contacts; a static one does not.
    if (body.body->GetType() != b2_staticBody) {
        body.body->SetAwake(true);
        return;
    }
    for (ColliderState2D* c : body.colliders) WakeNear(body.body, c->fixtures);
}

// Changes the Box2D body and the transform together, then stores the pose and stamp so that
// neither SyncBody nor WriteBack sees a difference afterwards.
void World2D::TeleportBody(BodyState2D& body, Vector2 position, float angle) {
    body.body->SetTransform({position.x, position.y}, angle);
    WakeBodyAndNeighbours(body);
    Transform& t = *body.transform;
    WritePose(t, position, angle);
    body.lastPosition = position;
    body.lastAngle = angle;
    body.stamp = ChainStamp(t, nullptr);
}

// Looks for a callback target on the collider's own object, then on its body's object if that is
// another one. The stored epoch tells for which state of the scene the answer holds.
bool World2D::RefreshReceivers(ColliderState2D& s) {
    s.receiverEpoch = _receiverEpoch;
    s.hasReceivers = HasCallbackTarget(*s.gameObject);
    if (!s.hasReceivers && s.body && s.body->gameObject != s.gameObject)
        s.hasReceivers = HasCallbackTarget(*s.body->gameObject);
    return s.hasReceivers;
}

// --- sync ---------------------------------------------------------------------------------------

void World2D::SyncAll() {
    // Bodies come first: a changed body scale marks its colliders for resolving, and the loop
    // below then picks them up in the same pass.
    for (size_t i = 0; i < _bodies.size(); ++i) SyncBody(*_bodies[i]);
    std::vector<ContactEvent2D> exits;
    // Counted afresh in each sync. Box2D makes no contact between two bodies that are both not
    // dynamic, so Step passes on whether such triggers exist when it tracks kinematic overlaps.
    _nonDynamicTriggers = 0;
    for (size_t i = 0; i < _colliders.size(); ++i) {
        ColliderState2D& s = *_colliders[i];
        if (!Unchanged(s)) SyncCollider(s, exits);
        if (s.trigger && s.live && (!s.body || s.body->body->GetType() != b2_dynamicBody)) ++_nonDynamicTriggers;
    }
    // Mass waits until the colliders are done, so a body with many changed fixtures is computed
    // once.
    for (BodyState2D* b : _bodies)
        if (b->massDirty) ApplyMass(*b);
    if (!exits.empty()) _contacts.Dispatch(exits);
}

// Brings one collider up to date outside the full pass. The body is synced again afterwards
// because SyncCollider may have attached the collider to a different one.
void World2D::Sync(ColliderState2D& s) {
    std::vector<ContactEvent2D> exits;
    if (s.body) SyncBody(*s.body);
    SyncCollider(s, exits);
    if (s.body) {
        SyncBody(*s.body);
        if (s.body->massDirty) ApplyMass(*s.body);
    }
    if (!exits.empty()) _contacts.Dispatch(exits);
}

void World2D::SyncBody(BodyState2D& b) {
    const Rigidbody2D& rb = *b.rigidbody;
    const Transform& t = *b.transform;
    const bool on = b.gameObject->activeInHierarchy() && rb._simulated;
    if (b.body->IsEnabled() != on) b.body->SetEnabled(on);
    const uint64_t stamp = ChainStamp(t, nullptr);
    if (stamp == b.stamp) return;
    b.stamp = stamp;
    // Someone moved the transform (or an ancestor): a teleport, velocity kept.
    const Pose2D pose = PoseOf(t);
    const b2Vec2 p = b.body->GetPosition();
    // A new stamp does not prove a new world pose, so the poses are compared before moving the
    // body. When they agree, a sleeping body stays asleep and Box2D keeps its accumulated angle.
    if (p.x != pose.position.x || p.y != pose.position.y || !SameAngle(b.body->GetAngle(), pose.angle)) {
        b.body->SetTransform({pose.position.x, pose.position.y}, pose.angle);
        WakeBodyAndNeighbours(b);
        b.lastPosition = pose.position;
        b.lastAngle = pose.angle;
    }
    // What remains of the transform once position and rotation are taken out, that is scale and
    // shear. A collider's stamp stops short of the body, so it cannot notice a change here and has
    // to be marked.
    const Affine2D frame = Affine2D::Relative(pose, AffineOf(t));
    if (!frame.NearlyEquals(b.frame)) {
        b.frame = frame;
        for (ColliderState2D* c : b.colliders) c->needsResolve = true;
    }
}

// The common case, checked inline: nothing about the collider changed since the last sync.
bool World2D::Unchanged(const ColliderState2D& s) const {
    // A collider with a material in use is never reported as unchanged: friction and bounciness
    // can be edited on the shared material without raising the collider's own version.
    const Collider2D& c = *s.collider;
    const GameObject& go = *s.gameObject;
    return s.live && !s.needsResolve && !s.needsBuild && !s.materialInUse && c.enabled() && go.activeInHierarchy() &&
           c._isTrigger == s.trigger && go.layer() == s.layer && c._shapeVersion == s.shapeVersion &&
           c._materialVersion == s.materialVersion && ChainStamp(*s.transform, s.body ? s.body->transform : nullptr) == s.stamp;
}

// The order matters. Resolve may ask for a rebuild and may outdate the material, so it precedes
// both, and UpdateMaterial precedes BuildFixtures so that new fixtures start with the current
// friction, bounciness and density.
void World2D::SyncCollider(ColliderState2D& s, std::vector<ContactEvent2D>& exits) {
    const Collider2D& collider = *s.collider;
    const GameObject& go = *s.gameObject;
    if (!collider.enabled() || !go.activeInHierarchy()) {
        if (s.live) Deactivate(s, exits);
        return;
    }
    if (!s.live) {
        s.live = true;
        s.needsResolve = true;
        s.needsBuild = true;
    }
    if (collider._isTrigger != s.trigger) {
        _contacts.EndPairsOf(*this, s, exits);
        s.trigger = collider._isTrigger;
        s.needsBuild = true;
    }
    if (go.layer() != s.layer) {
        s.layer = go.layer();
        for (b2Fixture* f : s.fixtures) f->Refilter();
    }
    if (collider._shapeVersion != s.shapeVersion) {
        s.shapeVersion = collider._shapeVersion;
        s.needsBuild = true;
    }
    if (ChainStamp(*s.transform, s.body ? s.body->transform : nullptr) != s.stamp) s.needsResolve = true;
    if (s.needsResolve) Resolve(s);
    if (s.materialInUse || collider._materialVersion != s.materialVersion) UpdateMaterial(s);
    if (s.needsBuild) BuildFixtures(s);
}

// Finds the owning body and the collider's placement relative to it. A rebuild is requested only
// if the owner or that placement changed.
void World2D::Resolve(ColliderState2D& s) {
    const Transform& t = *s.transform;
    BodyState2D* nearest = NearestBody(t);
    if (nearest != s.body) {
        // The old fixtures must go before s.body changes, as host() would otherwise name the wrong
        // Box2D body.
        DestroyFixtures(s);
        Detach(s);
        s.body = nearest;
        if (nearest) nearest->colliders.push_back(&s);
        s.needsBuild = true;
        s.materialVersion = ColliderState2D::kStale;  // the body's material may apply now
        ++_receiverEpoch;
    }
    const Affine2D world = AffineOf(t);
    if (s.body) {
        if (s.ownStatic) {
            _world->DestroyBody(s.ownStatic);
            s.ownStatic = nullptr;
        }
        // Box2D bodies carry position and rotation only. The collider's scale, shear and offset go
        // into this map, which BuildFixtures bakes into the shapes.
        const Affine2D relative = Affine2D::Relative(PoseOf(*s.body->transform), world);
        if (!relative.NearlyEquals(s.relative)) {
            s.relative = relative;
            s.needsBuild = true;
        }
    } else {
        // A static collider has a static Box2D body of its own, so following the transform is a
        // SetTransform, not a rebuild, unless the scale or shear changed too.
        const Pose2D pose = PoseOf(t);
        const Affine2D relative = Affine2D::Relative(pose, world);
        if (!relative.NearlyEquals(s.relative)) {
            s.relative = relative;
            s.needsBuild = true;
        }
        if (!s.ownStatic) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = {pose.position.x, pose.position.y};
            def.angle = pose.angle;
            s.ownStatic = _world->CreateBody(&def);
            s.needsBuild = true;
        } else {
            const b2Vec2 p = s.ownStatic->GetPosition();
            if (p.x != pose.position.x || p.y != pose.position.y || !SameAngle(s.ownStatic->GetAngle(), pose.angle)) {
                // Wakes what rested on the old place before the move and what lies at the new
                // place after it. With a rebuild pending both are skipped, since DestroyFixtures
                // and BuildFixtures do their own waking.
                if (!s.needsBuild) WakeTouching(s.ownStatic, s.fixtures);
                s.ownStatic->SetTransform({pose.position.x, pose.position.y}, pose.angle);
                if (!s.needsBuild) WakeNear(s.ownStatic, s.fixtures);
            }
        }
    }
    s.stamp = ChainStamp(t, s.body ? s.body->transform : nullptr);
    s.needsResolve = false;
}

void World2D::UpdateMaterial(ColliderState2D& s) {
    const Collider2D& collider = *s.collider;
    const PhysicsMaterial2D* material = collider._sharedMaterial.get();
    // The collider's own material wins, then the body's, then the defaults.
    if (!material && s.body) material = s.body->rigidbody->_sharedMaterial.get();
    s.materialVersion = collider._materialVersion;
    s.materialInUse = material != nullptr;
    const float friction = material ? material->friction : PhysicsMaterial2D::kDefaultFriction;
    const float bounciness = material ? material->bounciness : PhysicsMaterial2D::kDefaultBounciness;
    if (friction != s.friction || bounciness != s.bounciness) {
        s.friction = friction;
        s.bounciness = bounciness;
        for (b2Fixture* f : s.fixtures) {
            f->SetFriction(friction);
            f->SetRestitution(bounciness);
        }
        // Box2D mixes the values into each contact when it is made; refresh the existing ones, and
        // wake what rests here, since a body asleep on a surface that turned slippery should slide.
        if (b2Body* host = s.host(); host && !s.fixtures.empty()) {
            for (b2ContactEdge* e = host->GetContactList(); e; e = e->next)
                if (StateOf(e->contact->GetFixtureA()) == &s || StateOf(e->contact->GetFixtureB()) == &s) {
                    e->contact->ResetFriction();
                    e->contact->ResetRestitution();
                }
            WakeTouching(host, s.fixtures);
        }
    }
    if (collider._density != s.density) {
        s.density = collider._density;
        for (b2Fixture* f : s.fixtures) f->SetDensity(s.density);
        // SetDensity leaves the body's mass as it was, so the body is marked for ApplyMass.
        if (s.body) s.body->massDirty = true;
    }
}

// Asks the collider for its shapes and makes one fixture per piece. A collider whose geometry is
// entirely dropped by the sink ends up with no fixtures, which is a valid state.
void World2D::BuildFixtures(ColliderState2D& s) {
    DestroyFixtures(s);
    s.needsBuild = false;
    b2Body* host = s.host();
    if (!host) return;
    std::vector<ShapePiece2D> pieces;
    ShapeSink2D sink(s.relative, pieces);
    s.collider->BuildShapes(sink);
    for (const ShapePiece2D& piece : pieces) {
        b2FixtureDef def;
        def.density = s.density;
        def.friction = s.friction;
        def.restitution = s.bounciness;
        def.isSensor = s.trigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&s);
        // The shapes are declared outside the switch because def.shape points at one of them until
        // CreateFixture, which makes its own copy.
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        switch (piece.kind) {
            case ShapePiece2D::Kind::Circle:
                circle.m_p = {piece.points[0].x, piece.points[0].y};
                circle.m_radius = piece.radius;
                def.shape = &circle;
                break;
            case ShapePiece2D::Kind::Polygon: {
                b2Vec2 points[ShapePiece2D::kMaxVertices];
                for (int i = 0; i < piece.count; ++i) points[i] = {piece.points[i].x, piece.points[i].y};
                polygon.Set(points, piece.count);
                // Box2D's thin polygon skin stays in place under the extra rounding, so a radius
                // of 0 gives an ordinary polygon.
                polygon.m_radius = b2_polygonRadius + piece.radius;
                def.shape = &polygon;
                break;
            }
            case ShapePiece2D::Kind::Edge:
                edge.SetTwoSided({piece.points[0].x, piece.points[0].y}, {piece.points[1].x, piece.points[1].y});
                edge.m_radius = b2_polygonRadius + piece.radius;
                def.shape = &edge;
                break;
        }
        s.fixtures.push_back(host->CreateFixture(&def));
    }
    // Box2D resets the body's mass when a fixture with density is added, overwriting a configured
    // one; the flag has ApplyMass put it back.
    if (s.body) s.body->massDirty = true;
    WakeNear(host, s.fixtures);
}

void World2D::DestroyFixtures(ColliderState2D& s) {
    if (s.fixtures.empty()) return;
    b2Body* host = s.host();
    // Waking comes first because the contacts that lead to the neighbours vanish with the
    // fixtures.
    WakeTouching(host, s.fixtures);
    for (b2Fixture* f : s.fixtures) host->DestroyFixture(f);
    s.fixtures.clear();
    if (s.body) s.body->massDirty = true;
}

// Leaves the exits to the caller, which dispatches them once its own changes are complete. With
// live cleared, the next sync of an enabled collider resolves and builds it from scratch.
void World2D::Deactivate(ColliderState2D& s, std::vector<ContactEvent2D>& exits) {
    _contacts.EndPairsOf(*this, s, exits);
    DestroyFixtures(s);
    s.live = false;
}

// Does not clear s.body; the caller either assigns a new body or deletes the state.
void World2D::Detach(ColliderState2D& s) {
    if (s.body) std::erase(s.body->colliders, &s);
}

// The search begins at the transform itself, so a body on the same object wins over one further
// up. Disabled bodies count too.
BodyState2D* World2D::NearestBody(const Transform& transform) const {
    for (const Transform* t = &transform; t; t = t->parent())
        if (auto it = _bodyByTransform.find(t); it != _bodyByTransform.end()) return it->second;
    return nullptr;
}

// Box2D does not wake a sleeping body when the shape it rests on goes away or moves.
void World2D::WakeTouching(b2Body* host, const std::vector<b2Fixture*>& fixtures) {
    if (!host) return;
    for (b2ContactEdge* e = host->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        // Box2D also lists contacts whose bounding boxes merely overlap; those support nothing and
        // are passed over.
        if (!c->IsTouching()) continue;
        const bool ours = std::find(fixtures.begin(), fixtures.end(), c->GetFixtureA()) != fixtures.end() ||
                          std::find(fixtures.begin(), fixtures.end(), c->GetFixtureB()) != fixtures.end();
        if (ours) e->other->SetAwake(true);
    }
    host->SetAwake(true);
}

// Shapes that appear or land under a sleeping body: Box2D would leave it asleep inside them.
void World2D::WakeNear(b2Body* host, const std::vector<b2Fixture*>& fixtures) {
    host->SetAwake(true);
    // A disabled body has no entries in the broad phase, so its fixtures have no bounding boxes to
    // ask for.
    if (!host->IsEnabled()) return;
    FixtureQuery query;
    for (b2Fixture* f : fixtures)
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) world().QueryAABB(&query, f->GetAABB(child));
    // The query works on bounding boxes, so bodies that are close but not touching may be woken as
    // well.
    for (b2Fixture* f : query.found) f->GetBody()->SetAwake(true);
}

// --- step ---------------------------------------------------------------------------------------

void World2D::Step() {
    if (_colliders.empty() && _bodies.empty()) return;
    SyncAll();
    const float dt = Time::fixedDeltaTime();
    BeforeStep(dt);
    // Contacts that begin and end between two substeps still mark their pair as touched in this step.
    const int steps = std::max(1, substeps);
    // Four substeps of a 0.02 step run 0.005 each. The velocities set by BeforeStep are based on
    // the whole dt, so a move still arrives at the end of the last substep.
    for (int i = 0; i < steps; ++i) _world->Step(dt / static_cast<float>(steps), kVelocityIterations, kPositionIterations);
    ++_stepCount;
    AfterStep();
    // Transforms are written before events go out, so callbacks see the poses this step produced.
    WriteBack();
    _contacts.TrackKinematicOverlaps(*this, _stepCount, _nonDynamicTriggers > 0);
    std::vector<ContactEvent2D> events;
    _contacts.CollectTransitions(*this, _stepCount, events);
    if (!events.empty()) _contacts.Dispatch(events);
}

// Prepares moves and frozen axes by changing the body's motion for this step, after saving the old
// values for AfterStep. Requests on disabled or static bodies are discarded, not kept for later.
void World2D::BeforeStep(float dt) {
    _saved.clear();
    for (BodyState2D* b : _bodies) {
        b2Body* body = b->body;
        const bool moving = b->movePosition || b->moveRotation;
        const RigidbodyConstraints2D constraints = b->rigidbody->_constraints;
        const bool frozen = body->GetType() == b2_dynamicBody && HasFlag(constraints, RigidbodyConstraints2D::FreezePosition);
        if ((!moving && !frozen) || !body->IsEnabled() || body->GetType() == b2_staticBody) {
            b->movePosition.reset();
            b->moveRotation.reset();
            continue;
        }
        SavedMotion saved{b,
                          body->GetLinearVelocity(),
                          body->GetAngularVelocity(),
                          body->GetGravityScale(),
                          body->GetLinearDamping(),
                          body->GetAngularDamping(),
                          body->GetPosition(),
                          b->movePosition.has_value(),
                          b->moveRotation.has_value()};
        // A move is a velocity for exactly one step, with nothing else acting on it.
        if (b->movePosition) {
            const b2Vec2 target{b->movePosition->x, b->movePosition->y};
            const b2Vec2 delta = target - body->GetPosition();
            if (delta.Length() > kMaxMoveTranslation) {
                body->SetTransform(target, body->GetAngle());
                body->SetLinearVelocity(b2Vec2_zero);
            } else {
                // A move of 0.1 with a dt of 0.02 becomes a velocity of 5. Gravity and damping are
                // switched off below, as either would make the body miss its target.
                body->SetLinearVelocity((1.0f / dt) * delta);
            }
            body->SetGravityScale(0.0f);
            body->SetLinearDamping(0.0f);
        }
        if (b->moveRotation) {
            const float delta = *b->moveRotation - body->GetAngle();
            if (std::fabs(delta) > kMaxMoveRotation) {
                body->SetTransform(body->GetPosition(), *b->moveRotation);
                body->SetAngularVelocity(0.0f);
            } else {
                body->SetAngularVelocity(delta / dt);
            }
            body->SetAngularDamping(0.0f);
        }
        if (frozen) {
            // Applied after the move, so a requested move has no velocity along a frozen axis.
            b2Vec2 v = body->GetLinearVelocity();
            if (HasFlag(constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
            if (HasFlag(constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
            body->SetLinearVelocity(v);
        }
        b->movePosition.reset();
        b->moveRotation.reset();
        _saved.push_back(saved);
    }
}

void World2D::AfterStep() {
    for (const SavedMotion& saved : _saved) {
        b2Body* body = saved.body->body;
        // Gives back the velocity from before the move, so moving a body does not leave it
        // drifting.
        if (saved.movedPosition) {
            body->SetLinearVelocity(saved.velocity);
            body->SetGravityScale(saved.gravityScale);
            body->SetLinearDamping(saved.linearDamping);
        }
        if (saved.movedRotation) {
            body->SetAngularVelocity(saved.angularVelocity);
            body->SetAngularDamping(saved.angularDamping);
        }
        const RigidbodyConstraints2D constraints = saved.body->rigidbody->_constraints;
        if (body->GetType() != b2_dynamicBody || !HasFlag(constraints, RigidbodyConstraints2D::FreezePosition)) continue;
        const bool freezeX = HasFlag(constraints, RigidbodyConstraints2D::FreezePositionX);
        const bool freezeY = HasFlag(constraints, RigidbodyConstraints2D::FreezePositionY);
        b2Vec2 p = body->GetPosition();
        b2Vec2 v = body->GetLinearVelocity();
        if (freezeX) {
            // Contacts can still push a body along a frozen axis during the solve, and a long move
            // is placed directly, so the coordinate is put back as well as the velocity.
            p.x = saved.frozenPosition.x;
            v.x = 0.0f;
        }
        if (freezeY) {
            p.y = saved.frozenPosition.y;
            v.y = 0.0f;
        }
        if (p.x != body->GetPosition().x || p.y != body->GetPosition().y) body->SetTransform(p, body->GetAngle());
        body->SetLinearVelocity(v);
    }
}

void World2D::WriteBack() {
    for (BodyState2D* b : _bodies) {
        const b2Body* body = b->body;
        if (!body->IsAwake() || !body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        const b2Vec2 p = body->GetPosition();
        const float angle = body->GetAngle();
        // An exact comparison is enough, since the stored values are copies of what Box2D or the
        // last sync held. Position and angle are written separately, each only if it changed.
        const bool moved = p.x != b->lastPosition.x || p.y != b->lastPosition.y;
        const bool turned = angle != b->lastAngle;
        if (!moved && !turned) continue;
        Transform& t = *b->transform;
        if (moved) WritePosition(t, {p.x, p.y});
        if (turned) {
            const b2Rot& q = body->GetTransform().q;
            WriteAngle(t, angle, {q.c, q.s});
        }
        b->lastPosition = {p.x, p.y};
        b->lastAngle = angle;
        // Our own write: not a teleport at the next sync.
        b->stamp = ChainStamp(t, nullptr);
    }
}

}  // namespace engine::detail

/*
 * Keeps the registry of colliders and rigid bodies, owns the Bullet world they live in and decides
 * which of them may touch. Engine events register and unregister components; most changes only set
 * dirty flags, epochs or refilter marks, which the next sync turns into Bullet state. The Bullet
 * world is created on first need and can be dropped, while the registered components and their
 * runtimes stay and join a later one. Collision rules apply at two levels, first between whole
 * objects by their proxies, then between single colliders inside compounds.
 */
#include "platform/physics3d/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <bit>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/physics3d/BulletWorld.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/Rigidbody.h"

namespace engine::detail {

namespace {

// The 3D step and its callbacks come before the 2D step's.
constexpr int kStepOrder = -20;

// Set by the constructor and cleared by the destructor. The free functions below reach the world
// through it because their hooks pass no context pointer.
PhysicsWorld* gInstance = nullptr;

// Registered during static initialisation. The pointer is tested when the reset runs, so a reset
// before the first Get() does nothing and creates no world.
const bool kResetRegistered = StaticState::Register([] {
    if (gInstance) gInstance->ResetAll();
});

// One key for a pair in either order: the smaller id goes in the high half, so (7, 3) and (3, 7)
// both give 3 << 32 | 7 = 12884901895. The casts to 32 bits come first so that a negative id
// cannot spread its sign bits over the other half.
uint64_t PairKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return (uint64_t{static_cast<uint32_t>(a)} << 32) | static_cast<uint32_t>(b);
}

// Bullet asks this for child shapes of compounds. The object-level test sees only the union of a
// compound's layers, so a pair of objects can pass although some children must not touch; those
// are dropped here. Shapes without a collider pointer are let through.
bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* ca = static_cast<const Collider*>(a->getUserPointer());
    const auto* cb = static_cast<const Collider*>(b->getUserPointer());
    if (!ca || !cb || !gInstance) return true;
    return gInstance->CollidersCollide(*ca, *cb);
}

// Called for each new contact point between objects of ours: the two surfaces combine by the
// mode of higher priority. Bullet has one friction coefficient; the sliding one stands for both.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
    const Collider* c0 = PhysicsWorld::ColliderOf(w0);
    const Collider* c1 = PhysicsWorld::ColliderOf(w1);
    if (!c0 || !c1) return false;
    const PhysicMaterial& m0 = c0->sharedMaterial() ? *c0->sharedMaterial() : PhysicMaterial::Default();
    const PhysicMaterial& m1 = c1->sharedMaterial() ? *c1->sharedMaterial() : PhysicMaterial::Default();
    // std::max on the enum values picks the mode, so the order of the enumerators is the priority
    // and reordering them changes contacts.
    point.m_combinedFriction = PhysicMaterial::Combine(m0.dynamicFriction, m1.dynamicFriction,
                                                       std::max(m0.frictionCombine, m1.frictionCombine));
    point.m_combinedRestitution =
        PhysicMaterial::Combine(m0.bounciness, m1.bounciness, std::max(m0.bounceCombine, m1.bounceCombine));
    return true;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

// ResetAll supplies the starting settings; its DropBullet call returns at once, as there is no
// Bullet world yet.
PhysicsWorld::PhysicsWorld() {
    (void)kResetRegistered;
    gInstance = this;
    ResetAll();
    // Both callbacks are Bullet globals, shared by every Bullet world in the process. Bullet calls
    // the contact one only if one of the two objects has the CF_CUSTOM_MATERIAL_CALLBACK flag.
    gContactAddedCallback = &CombineMaterials;
    gCompoundChildShapePairCallback = &ChildShapesCollide;
    Engine::componentAdded.Add([this](Component& c) { OnComponentAdded(c); });
    Engine::componentDestroyed.Add([this](Component& c) { OnComponentDestroyed(c); });
    Engine::activeChanged.Add([this](GameObject& g) { OnActiveChanged(g); });
    Engine::AddSystem(Phase::FixedStep, [this] { Step(); }, kStepOrder);
}

PhysicsWorld::~PhysicsWorld() {
    DropBullet();
    gInstance = nullptr;
}

// Restores settings, not membership: colliders and bodies remain registered and are placed again
// in the next Bullet world. Layer and pair exceptions are lost.
void PhysicsWorld::ResetAll() {
    _contacts.Clear();
    DropBullet();
    _gravity = Vector3(0.0f, Physics::kDefaultGravityY, 0.0f);
    _bounceThreshold = Physics::kDefaultBounceThreshold;
    queriesHitTriggers = true;
    // Row i holds one bit for each layer that layer i collides with, so all ones means everything
    // collides.
    _collides.fill(~0u);
    _ignoredPairs.clear();
    _dampingStep = 0.0f;
}

// Gravity and bounce threshold live in fields, so they can be set before any Bullet world exists;
// this is where a new one receives them.
void PhysicsWorld::EnsureBullet() {
    if (_bullet) return;
    _bullet = std::make_unique<BulletWorld>(*this);
    _bullet->world.setGravity(ToBullet(_gravity));
    _bullet->world.getSolverInfo().m_restitutionVelocityThreshold = _bounceThreshold;
}

// Objects leave the world before it goes; their runtimes stay and join the next world afresh.
void PhysicsWorld::DropBullet() {
    if (!_bullet) return;
    for (Collider* c : _colliders) {
        ColliderRuntime& rt = *c->_runtime;
        if (rt.objectInWorld) _bullet->world.removeRigidBody(rt.object.get());
        rt.objectInWorld = false;
        rt.placement = Placement::None;
        rt.childIndex = -1;
        // With the placement gone and the pose key reset, the collider no longer counts as
        // current, even if its transform never moves.
        rt.poseKey = kNeverSynced;
    }
    for (Rigidbody* b : _bodies) {
        BodyRuntime& rt = *b->_runtime;
        if (rt.inWorld) _bullet->world.removeRigidBody(rt.rb.get());
        rt.inWorld = false;
        // The body must point at its empty shape before the compound is freed on the next line, or
        // it would keep a dangling shape pointer.
        rt.rb->setCollisionShape(rt.empty.get());
        rt.compound.reset();
        rt.children.clear();
        rt.attached.clear();
        rt.present = false;
        rt.structureDirty = true;
        rt.poseKey = kNeverSynced;
    }
    _bullet.reset();
    _dirty = true;
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() {
    EnsureBullet();
    return _bullet->world;
}


// A component that is neither collider nor body but can receive callbacks bumps the listener
// epoch, so that answers recorded under an older epoch are seen as stale.
void PhysicsWorld::OnComponentAdded(Component& component) {
    if (auto* c = dynamic_cast<Collider*>(&component)) {
        Register(*c);
    } else if (auto* b = dynamic_cast<Rigidbody*>(&component)) {
        Register(*b);
    } else if (CallbackTarget(&component)) {
        ++_listenerEpoch;
    }
}

// The casts need the component still whole: raised after the derived destructor has run, this
// would match nothing and leave dangling pointers in the lists.
void PhysicsWorld::OnComponentDestroyed(Component& component) {
    if (auto* c = dynamic_cast<Collider*>(&component)) {
        Unregister(*c);
    } else if (auto* b = dynamic_cast<Rigidbody*>(&component)) {
        Unregister(*b);
    } else if (CallbackTarget(&component)) {
        ++_listenerEpoch;
    }
}

// An object that comes back to life starts its contacts afresh.
void PhysicsWorld::OnActiveChanged(GameObject& object) {
    // Set in both directions, since a deactivated object must also be picked up by the sync. Only
    // activation goes on to bump epochs.
    _dirty = true;
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components())
        if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->_runtime) ++c->_runtime->epoch;
}

// Creates bookkeeping only. The new runtime starts unplaced with a dirty shape, so the Bullet side
// is built later; a second call is harmless.
void PhysicsWorld::Register(Collider& collider) {
    if (collider._runtime) return;
    collider._runtime = std::make_unique<ColliderRuntime>();
    _colliders.push_back(&collider);
    _dirty = true;
}

// The runtime is freed near the end because detaching still reads it.
void PhysicsWorld::Unregister(Collider& collider) {
    if (!collider._runtime) return;
    if (collider._runtime->placement != Placement::None) Detach(collider, false);
    // Even unplaced (its body just went), it may still be in pairs from the last step.
    _contacts.Forget(collider);
    std::erase(_colliders, &collider);
    if (!_ignoredPairs.empty()) {
        const uint32_t id = static_cast<uint32_t>(collider.GetInstanceID());
        // The id may sit in either half of the key, depending on which of the two was smaller.
        std::erase_if(_ignoredPairs, [id](uint64_t key) { return (key >> 32) == id || (key & 0xFFFFFFFFu) == id; });
    }
    collider._runtime.reset();
    _dirty = true;
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body._runtime) return;
    auto rt = std::make_unique<BodyRuntime>();
    // A btRigidBody needs a shape even when the body has no solid collider; this one has no
    // children and no tree.
    rt->empty = std::make_unique<btCompoundShape>(false, 0);
    btRigidBody::btRigidBodyConstructionInfo info(body._mass, nullptr, rt->empty.get());
    rt->rb = std::make_unique<btRigidBody>(info);
    rt->proxy.body = &body;
    // Points into the heap-allocated runtime, so the address stays valid when the unique_ptr is
    // moved on the next line.
    rt->rb->setUserPointer(&rt->proxy);
    body._runtime = std::move(rt);
    _bodies.push_back(&body);
    // emplace keeps an existing entry: if the object already has a registered body, that one goes
    // on owning the colliders.
    _bodyByObject.emplace(&body.gameObject(), &body);
    _attachmentsDirty = true;
    _dirty = true;
    ++_listenerEpoch;
    // Settings now, so forces and impulses given before the first step already see the mass.
    ApplySettings(body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (!body._runtime) return;
    BodyRuntime& rt = *body._runtime;
    if (_bullet) PullBody(body);
    // Its colliders go to the next body up, or become static, at the next sync.
    for (Collider* c : rt.attached) {
        ColliderRuntime& cr = *c->_runtime;
        // A compound child existed only inside this body's shape and loses its placement. A
        // collider with its own Bullet object keeps it, but must be filtered again now that no
        // body stands behind it.
        if (cr.placement == Placement::Compound) {
            cr.placement = Placement::None;
            cr.childIndex = -1;
        } else {
            cr.refilter = true;
            cr.proxy.body = nullptr;
        }
        cr.body = nullptr;
    }
    std::erase(_bodies, &body);
    // Only the body the map names gives up the entry. Another registered body on the same object
    // then takes it over, the first one found if there are several.
    if (auto it = _bodyByObject.find(&body.gameObject()); it != _bodyByObject.end() && it->second == &body) {
        _bodyByObject.erase(it);
        for (const auto& component : body.gameObject().components())
            if (auto* other = dynamic_cast<Rigidbody*>(component.get()); other && other != &body && other->_runtime)
                _bodyByObject.emplace(&body.gameObject(), other);
    }
    _attachmentsDirty = true;
    _dirty = true;
    ++_listenerEpoch;
    // Must come last, as rt refers to this runtime.
    body._runtime.reset();
}

// The body is pulled at once, while the rebuild waits for the next sync; several changes before it
// cost one rebuild.
void PhysicsWorld::StructureChanged(Rigidbody& body) {
    if (!body._runtime) return;
    if (_bullet) PullBody(body);
    body._runtime->structureDirty = true;
    _dirty = true;
}

void PhysicsWorld::SettingsChanged(Rigidbody& body) {
    if (body._runtime) ApplySettings(body);
}

// True when Bullet already holds this collider as its components describe it: placed, shape built,
// filter and epoch applied, and no transform in the parent chain moved since the recorded key. For
// a compound child the body's structure must be up to date as well. The body is dereferenced only
// in that case, since other colliders may have none.
bool PhysicsWorld::IsCurrent(const Collider& collider) const {
    const ColliderRuntime* rt = collider._runtime.get();
    return rt && _bullet && rt->placement != Placement::None && !rt->shapeDirty && !rt->refilter &&
           rt->appliedEpoch == rt->epoch && rt->poseKey == ChainKey(collider.transform()) &&
           (rt->placement != Placement::Compound || !rt->body->_runtime->structureDirty);
}


// Without a Bullet world the value is just stored, and EnsureBullet passes it on later.
void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _gravity = gravity;
    if (!_bullet) return;
    _bullet->world.setGravity(ToBullet(gravity));
    // Bullet passes the new gravity to awake bodies only; sleeping ones need it too.
    for (Rigidbody* b : _bodies) ApplyGravity(*b);
}

void PhysicsWorld::SetBounceThreshold(float speed) {
    _bounceThreshold = speed;
    if (_bullet) _bullet->world.getSolverInfo().m_restitutionVelocityThreshold = speed;
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
        Debug::LogError("IgnoreLayerCollision: layer numbers must be between 0 and 31");
        return;
    }
    const uint32_t before = _collides[size_t(layer1)];
    // Writes one direction, so it is called twice to keep the matrix symmetric. Ignoring layers 1
    // and 3 in a fresh matrix makes row 1 0xFFFFFFF7 and row 3 0xFFFFFFFD.
    auto set = [&](int a, int b) {
        if (ignore) {
            _collides[size_t(a)] &= ~(1u << b);
        } else {
            _collides[size_t(a)] |= 1u << b;
        }
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Symmetry makes one row enough to detect a change, and an unchanged matrix spares all
    // colliders the refilter.
    if (_collides[size_t(layer1)] == before) return;
    // Bullet keeps pairs it already found: every object joins again under the new matrix.
    for (Collider* c : _colliders) c->_runtime->refilter = true;
    _dirty = true;
}

// Numbers outside 0 to 31 count as not ignored; the check also keeps the index and the shift in
// range.
bool PhysicsWorld::LayersIgnored(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return false;
    return !((_collides[size_t(layer1)] >> layer2) & 1u);
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    const uint64_t key = PairKey(a.GetInstanceID(), b.GetInstanceID());
    // insert reports whether the key was new and erase how many went, so repeating a setting
    // triggers no refilter.
    const bool changed = ignore ? _ignoredPairs.insert(key).second : _ignoredPairs.erase(key) > 0;
    if (!changed) return;
    for (const Collider* c : {&a, &b})
        if (c->_runtime) c->_runtime->refilter = true;
    _dirty = true;
}

bool PhysicsWorld::CollisionIgnored(const Collider& a, const Collider& b) const {
    return _ignoredPairs.count(PairKey(a.GetInstanceID(), b.GetInstanceID())) > 0;
}

// Object-level filter. Parts of one body never touch each other. A trigger pair needs a body on at
// least one side, kinematic or dynamic; a solid pair needs a dynamic one.
bool PhysicsWorld::ProxiesCollide(const PhysicsProxy& a, const PhysicsProxy& b) const {
    if (a.body && a.body == b.body) return false;
    bool layers = false;
    // Visits each set bit of a.layers, as bits &= bits - 1 clears the lowest: 0b101 tests layer 0,
    // then layer 2. One colliding layer is enough, and an object that carries no layers collides
    // with nothing.
    for (uint32_t bits = a.layers; bits && !layers; bits &= bits - 1)
        layers = (_collides[size_t(std::countr_zero(bits))] & b.layers) != 0;
    if (!layers) return false;
    if (a.trigger || b.trigger) {
        if (!a.body && !b.body) return false;
    } else if (!a.dynamic && !b.dynamic) {
        return false;
    }
    // A compound has no single collider, so its ignored pairs cannot be judged here and are left
    // to the child test.
    return !a.collider || !b.collider || _ignoredPairs.empty() || !CollisionIgnored(*a.collider, *b.collider);
}

bool PhysicsWorld::CollidersCollide(const Collider& a, const Collider& b) const {
    // The runtime's layer is -1 until it is filled in, which LayersIgnored treats as not ignored.
    const int la = a._runtime ? a._runtime->layer : a.gameObject().layer();
    const int lb = b._runtime ? b._runtime->layer : b.gameObject().layer();
    if (LayersIgnored(la, lb)) return false;
    return _ignoredPairs.empty() || !CollisionIgnored(a, b);
}


// An object that carries one collider ignores the index. For a compound it selects the child,
// which relies on the children list having the same order as the compound; an index out of range
// gives null.
Collider* PhysicsWorld::ColliderAt(const btCollisionObject* object, int childIndex) {
    const PhysicsProxy* p = ProxyOf(object);
    if (!p) return nullptr;
    if (p->collider) return p->collider;
    if (!p->body || !p->body->_runtime) return nullptr;
    const auto& children = p->body->_runtime->children;
    return childIndex >= 0 && childIndex < static_cast<int>(children.size()) ? children[size_t(childIndex)] : nullptr;
}

// Inside a compound the wrapper holds the child shape, whose user pointer names the collider
// directly. Shapes without one fall back to the object's proxy.
Collider* PhysicsWorld::ColliderOf(const btCollisionObjectWrapper* wrapper) {
    if (void* c = wrapper->getCollisionShape()->getUserPointer()) return static_cast<Collider*>(c);
    const PhysicsProxy* p = ProxyOf(wrapper->getCollisionObject());
    return p ? p->collider : nullptr;
}

// Takes position and rotation only, because a Bullet pose carries no scale; the centre still goes
// through the full transform, so its offset is scaled.
btTransform PhysicsWorld::PoseFromTransform(const Collider& collider) {
    const Transform& t = collider.transform();
    return ToBullet(t.TransformPoint(collider.shapeCenter()), t.rotation());
}

// Prefers the pose Bullet holds over the Transform, which can differ until they are synced. For a
// compound child it joins body and child poses: an unrotated body at (0, 5, 0) with a child at (1,
// 0, 0) gives (1, 5, 0). A lone collider without a compound shares the body's pose.
btTransform PhysicsWorld::ShapePose(const Collider& collider) {
    const ColliderRuntime* rt = collider._runtime.get();
    if (!rt) return PoseFromTransform(collider);
    if (rt->placement == Placement::Own) return rt->object->getWorldTransform();
    if (rt->placement == Placement::Compound && rt->body && rt->body->_runtime->inWorld) {
        const BodyRuntime& body = *rt->body->_runtime;
        if (body.compound && rt->childIndex >= 0) return body.rb->getWorldTransform() * body.compound->getChildTransform(rt->childIndex);
        return body.rb->getWorldTransform();
    }
    return PoseFromTransform(collider);
}

// Only ISLAND_SLEEPING counts; a body that merely wants to deactivate, or is outside the world, is
// reported as awake.
bool PhysicsWorld::IsSleeping(const Rigidbody& body) {
    const BodyRuntime* rt = body._runtime.get();
    return rt && rt->inWorld && rt->rb->getActivationState() == ISLAND_SLEEPING;
}

// Searches from the collider's own object upwards, so the nearest registered body wins; null means
// the collider is static.
Rigidbody* PhysicsWorld::ResolveBody(const Collider& collider) const {
    if (_bodyByObject.empty()) return nullptr;
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        if (auto it = _bodyByObject.find(&t->gameObject()); it != _bodyByObject.end()) return it->second;
    return nullptr;
}

}  // namespace engine::detail

// The sync that places colliders and bodies in Bullet as their components and transforms say,
// and the fixed step around Bullet's own.
#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics3d/BulletWorld.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/PhysicsWorld.h"
#include "platform/physics3d/Rigidbody.h"

namespace engine::detail {

namespace {

// Every object joins with the same group and mask: PairFilter decides who meets whom.
constexpr int kGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kMask = btBroadphaseProxy::AllFilter;
// A body with no collider gets the inertia of a unit cube.
constexpr float kUnitCubeInertia = 1.0f / 6.0f;
constexpr float kIdentityTolerance = 1e-6f;
// Continuous collision starts once a step moves the body by this share of its smallest half
// extent; the swept sphere sits just inside the body.
constexpr float kCcdMotionShare = 0.5f;
constexpr float kCcdSweptShare = 0.9f;

uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

Vector3 AbsScale(const Vector3& s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

btTransform BodyPose(const Rigidbody& body) {
    const Transform& t = body.transform();
    return ToBullet(t.position(), t.rotation());
}

bool IsIdentity(const btTransform& t) {
    return t.getOrigin().length2() < kIdentityTolerance * kIdentityTolerance &&
           std::fabs(std::fabs(t.getRotation().w()) - 1.0f) < kIdentityTolerance;
}

bool SamePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < kIdentityTolerance * kIdentityTolerance &&
           std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) < kIdentityTolerance;
}

// Drag slows a body by 1 / (1 + drag * dt) each step; Bullet damps by (1 - d)^dt.
float DampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    const double perStep = 1.0 / (1.0 + double(drag) * dt);
    return std::clamp(static_cast<float>(1.0 - std::pow(perStep, 1.0 / dt)), 0.0f, 1.0f);
}

class Waker : public btBroadphaseAabbCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!object->isStaticOrKinematicObject() && !object->isActive()) object->activate(true);
        return true;
    }
};

}  // namespace

void PhysicsWorld::Sync(bool forStep) {
    EnsureBullet();
    if (!forStep && !_dirty && Transform::latestVersion() == _syncedVersion) return;
    if (forStep) ApplyMoves();
    // Waking is all WakeNear does, only a body's own object can sleep, and nothing falls asleep
    // during a sync: with none asleep now, the sync can skip its broadphase searches.
    _noneAsleep = std::none_of(_bodies.begin(), _bodies.end(), [](const Rigidbody* b) {
        const btRigidBody& rb = *b->_runtime->rb;
        return b->_runtime->inWorld && !rb.isStaticOrKinematicObject() && !rb.isActive();
    });
    for (Collider* c : _colliders) SyncCollider(*c, forStep);
    _attachmentsDirty = false;
    for (Rigidbody* b : _bodies) SyncBody(*b, forStep);
    _noneAsleep = false;
    _dirty = false;
    _syncedVersion = Transform::latestVersion();
}

// MovePosition and MoveRotation targets land on the transform at the start of the step; the
// sync then sweeps kinematic bodies there instead of teleporting them.
void PhysicsWorld::ApplyMoves() {
    for (Rigidbody* b : _bodies) {
        BodyRuntime& rt = *b->_runtime;
        rt.moving = false;
        if (!b->_hasMovePosition && !b->_hasMoveRotation) continue;
        Transform& t = b->transform();
        if (b->_hasMovePosition) t.SetPosition(b->_movePosition);
        if (b->_hasMoveRotation) t.SetRotation(b->_moveRotation);
        b->_hasMovePosition = false;
        b->_hasMoveRotation = false;
        rt.moving = true;
    }
}

void PhysicsWorld::SyncCollider(Collider& collider, bool forStep) {
    ColliderRuntime& rt = *collider._runtime;
    GameObject& go = collider.gameObject();
    if (!collider._enabled || !go.activeInHierarchy()) {
        if (rt.placement != Placement::None) Detach(collider, true);
        return;
    }
    const Transform& t = collider.transform();
    const uint64_t key = ChainKey(t);
    const bool moved = key != rt.poseKey;
    Rigidbody* body = rt.body;
    if (moved || _attachmentsDirty || rt.placement == Placement::None) body = ResolveBody(collider);
    const bool convex = body && !body->_isKinematic;
    const Vector3 scale = moved || !rt.built.shape ? AbsScale(t.lossyScale()) : rt.builtScale;
    const bool rebuild = !rt.built.shape || rt.shapeDirty || !scale.Equals(rt.builtScale) || convex != rt.builtConvex;
    const bool fresh = rt.appliedEpoch != rt.epoch;
    const int layer = go.layer();
    if (!fresh && !rebuild && !rt.refilter && body == rt.body && layer == rt.layer && rt.placement != Placement::None) {
        if (!moved) return;
        rt.poseKey = key;
        if (rt.placement == Placement::Own) {
            MoveOwn(collider, forStep && body && body->_runtime->moving);
        } else {
            body->_runtime->childPosesDirty = true;
        }
        return;
    }
    if (rt.placement != Placement::None) Detach(collider, fresh);
    if (body != rt.body) ++_listenerEpoch;
    rt.body = body;
    rt.layer = layer;
    rt.appliedEpoch = rt.epoch;
    rt.refilter = false;
    if (rebuild) {
        rt.built = collider.BuildShape(scale, convex);
        rt.built.shape->setUserPointer(&collider);
        rt.builtScale = scale;
        rt.builtConvex = convex;
        rt.shapeDirty = false;
    }
    const bool solid = body && !collider._isTrigger && !rt.built.shape->isConcave();
    Attach(collider, solid ? Placement::Compound : Placement::Own);
    rt.poseKey = key;
}

void PhysicsWorld::SyncBody(Rigidbody& body, bool forStep) {
    BodyRuntime& rt = *body._runtime;
    if (!body.gameObject().activeInHierarchy()) {
        if (rt.present) {
            PullBody(body);
            rt.present = false;
        }
        return;
    }
    if (!rt.present) {
        rt.present = true;
        rt.structureDirty = true;
    }
    if (rt.childPosesDirty && !rt.structureDirty) UpdateChildPoses(body);
    if (rt.structureDirty) {
        RebuildBody(body);
        return;
    }
    const uint64_t key = ChainKey(body.transform());
    if (key == rt.poseKey) return;
    PlaceBody(body, forStep && rt.moving && body._isKinematic);
    rt.poseKey = key;
}

void PhysicsWorld::Detach(Collider& collider, bool forgetContacts) {
    ColliderRuntime& rt = *collider._runtime;
    if (rt.placement == Placement::Compound) {
        PullBody(*rt.body);
    } else if (rt.placement == Placement::Own) {
        RemoveOwn(collider);
    }
    if (rt.body) std::erase(rt.body->_runtime->attached, &collider);
    rt.placement = Placement::None;
    rt.childIndex = -1;
    if (forgetContacts) _contacts.Forget(collider);
}

void PhysicsWorld::Attach(Collider& collider, Placement placement) {
    ColliderRuntime& rt = *collider._runtime;
    rt.placement = placement;
    if (rt.body) rt.body->_runtime->attached.push_back(&collider);
    if (placement == Placement::Compound) {
        PullBody(*rt.body);
    } else {
        AddOwn(collider);
    }
}

void PhysicsWorld::AddOwn(Collider& collider) {
    ColliderRuntime& rt = *collider._runtime;
    btCollisionShape* shape = rt.built.shape.get();
    if (!rt.object) {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape);
        rt.object = std::make_unique<btRigidBody>(info);
    } else {
        rt.object->setCollisionShape(shape);
    }
    btRigidBody& object = *rt.object;
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= rt.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider._isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    rt.proxy = PhysicsProxy{rt.body, &collider, LayerBit(rt.layer), collider._isTrigger, false};
    object.setUserPointer(&rt.proxy);
    const btTransform pose = PoseFromTransform(collider);
    object.setWorldTransform(pose);
    object.setInterpolationWorldTransform(pose);
    object.setLinearVelocity(btVector3(0, 0, 0));
    object.setAngularVelocity(btVector3(0, 0, 0));
    _bullet->world.addRigidBody(&object, kGroup, kMask);
    rt.objectInWorld = true;
    if (rt.body) {
        object.forceActivationState(ACTIVE_TAG);
    } else {
        WakeNear(object);
    }
}

void PhysicsWorld::RemoveOwn(Collider& collider) {
    ColliderRuntime& rt = *collider._runtime;
    if (!rt.objectInWorld) return;
    if (rt.object->isStaticObject()) WakeNear(*rt.object);
    _bullet->world.removeRigidBody(rt.object.get());
    rt.objectInWorld = false;
}

// Static colliders move without a sweep; bodies resting against them wake up to notice.
void PhysicsWorld::MoveOwn(Collider& collider, bool sweep) {
    btRigidBody& object = *collider._runtime->object;
    const bool isStatic = object.isStaticObject();
    if (isStatic) WakeNear(object);
    const btTransform pose = PoseFromTransform(collider);
    object.setWorldTransform(pose);
    if (!sweep) object.setInterpolationWorldTransform(pose);
    if (!isStatic) object.activate(true);
    _bullet->world.updateSingleAabb(&object);
    if (isStatic) WakeNear(object);
}

void PhysicsWorld::WakeNear(const btCollisionObject& object) {
    if (_noneAsleep) return;
    btVector3 lo, hi;
    if (const btBroadphaseProxy* handle = object.getBroadphaseHandle()) {
        lo = handle->m_aabbMin;
        hi = handle->m_aabbMax;
    } else {
        object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    }
    Waker waker;
    _bullet->broadphase.aabbTest(lo, hi, waker);
}

// Takes the body out of the world and drops its compound, so its children's shapes can change;
// the next sync builds it again.
void PhysicsWorld::PullBody(Rigidbody& body) {
    BodyRuntime& rt = *body._runtime;
    if (rt.inWorld) {
        _bullet->world.removeRigidBody(rt.rb.get());
        rt.inWorld = false;
    }
    rt.rb->setCollisionShape(rt.empty.get());
    rt.compound.reset();
    for (Collider* c : rt.children) c->_runtime->childIndex = -1;
    rt.children.clear();
    rt.proxy.collider = nullptr;
    rt.structureDirty = true;
}

void PhysicsWorld::RebuildBody(Rigidbody& body) {
    BodyRuntime& rt = *body._runtime;
    PullBody(body);
    for (Collider* c : rt.attached)
        if (c->_runtime->placement == Placement::Compound) rt.children.push_back(c);
    std::sort(rt.children.begin(), rt.children.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    const btTransform toLocal = BodyPose(body).inverse();
    btCollisionShape* shape = rt.empty.get();
    uint32_t layers = 0;
    for (Collider* c : rt.children) layers |= LayerBit(c->_runtime->layer);
    if (rt.children.size() == 1 && IsIdentity(toLocal * PoseFromTransform(*rt.children[0]))) {
        // One collider at the body's origin: its shape is the body's, which Bullet handles faster.
        Collider& only = *rt.children[0];
        shape = only._runtime->built.shape.get();
        only._runtime->childIndex = 0;
        rt.proxy.collider = &only;
    } else if (!rt.children.empty()) {
        rt.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(rt.children.size()));
        for (size_t i = 0; i < rt.children.size(); ++i) {
            Collider& c = *rt.children[i];
            rt.compound->addChildShape(toLocal * PoseFromTransform(c), c._runtime->built.shape.get());
            c._runtime->childIndex = static_cast<int>(i);
        }
        shape = rt.compound.get();
    }
    rt.rb->setCollisionShape(shape);
    rt.proxy.body = &body;
    rt.proxy.layers = layers;
    rt.proxy.trigger = false;
    rt.proxy.dynamic = !body._isKinematic;
    ApplySettings(body);
    PlaceBody(body, false);
    _bullet->world.addRigidBody(rt.rb.get(), kGroup, kMask);
    rt.inWorld = true;
    ApplyGravity(body);
    rt.rb->activate(true);
    rt.structureDirty = false;
    rt.childPosesDirty = false;
    rt.poseKey = ChainKey(body.transform());
}

void PhysicsWorld::PlaceBody(Rigidbody& body, bool sweep) {
    BodyRuntime& rt = *body._runtime;
    const btTransform pose = BodyPose(body);
    rt.rb->setWorldTransform(pose);
    // A teleport leaves no velocity behind; a kinematic sweep keeps the old pose so Bullet
    // derives the velocity that pushes what it meets.
    if (!sweep) rt.rb->setInterpolationWorldTransform(pose);
    rt.rb->activate(true);
    if (rt.inWorld) _bullet->world.updateSingleAabb(rt.rb.get());
}

void PhysicsWorld::UpdateChildPoses(Rigidbody& body) {
    BodyRuntime& rt = *body._runtime;
    rt.childPosesDirty = false;
    const btTransform toLocal = BodyPose(body).inverse();
    if (!rt.compound) {
        if (rt.children.size() == 1 && !IsIdentity(toLocal * PoseFromTransform(*rt.children[0])))
            rt.structureDirty = true;
        return;
    }
    bool changed = false;
    for (size_t i = 0; i < rt.children.size(); ++i) {
        const btTransform local = toLocal * PoseFromTransform(*rt.children[i]);
        if (SamePose(local, rt.compound->getChildTransform(static_cast<int>(i)))) continue;
        rt.compound->updateChildTransform(static_cast<int>(i), local, false);
        changed = true;
    }
    if (!changed) return;
    rt.compound->recalculateLocalAabb();
    if (rt.inWorld) _bullet->world.updateSingleAabb(rt.rb.get());
}

void PhysicsWorld::ApplySettings(Rigidbody& body) {
    BodyRuntime& rt = *body._runtime;
    btRigidBody& rb = *rt.rb;
    int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (body._isKinematic) {
        rb.setMassProps(0.0f, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        const float mass = std::max(body._mass, kMinMass);
        btVector3 inertia(0, 0, 0);
        rb.getCollisionShape()->calculateLocalInertia(mass, inertia);
        if (inertia.fuzzyZero()) inertia = btVector3(1, 1, 1) * (mass * kUnitCubeInertia);
        rb.setMassProps(mass, inertia);
    }
    // setMassProps marks a zero mass static; the flags say what the body really is.
    rb.setCollisionFlags(flags);
    rb.updateInertiaTensor();

    const float dt = _dampingStep > 0.0f ? _dampingStep : Time::fixedDeltaTime();
    rb.setDamping(DampingFor(body._drag, dt), DampingFor(body._angularDrag, dt));

    const RigidbodyConstraints c = body._constraints;
    auto free = [c](RigidbodyConstraints flag) { return HasAny(c, flag) ? 0.0f : 1.0f; };
    rb.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                 free(RigidbodyConstraints::FreezePositionZ)));
    rb.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                  free(RigidbodyConstraints::FreezeRotationZ)));

    float ccdRadius = 0.0f;
    if (!body._isKinematic && body._collisionDetectionMode != CollisionDetectionMode::Discrete) {
        btVector3 lo, hi;
        rb.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        ccdRadius = std::max(0.0f, std::min({half.x(), half.y(), half.z()}));
    }
    rb.setCcdMotionThreshold(ccdRadius * kCcdMotionShare);
    rb.setCcdSweptSphereRadius(ccdRadius * kCcdSweptShare);

    const float sleepSpeed = std::sqrt(2.0f * std::max(0.0f, body._sleepThreshold));
    rb.setSleepingThresholds(sleepSpeed, sleepSpeed);

    rt.proxy.dynamic = !body._isKinematic;
    ApplyGravity(body);
}

void PhysicsWorld::ApplyGravity(Rigidbody& body) {
    btRigidBody& rb = *body._runtime->rb;
    if (!body._isKinematic && body._useGravity) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(ToBullet(_gravity));
    } else {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
}


void PhysicsWorld::Step() {
    const float dt = Time::fixedDeltaTime();
    if (dt <= 0.0f) return;
    if (dt != _dampingStep) {
        _dampingStep = dt;
        for (Rigidbody* b : _bodies) ApplySettings(*b);
    }
    Sync(true);
    CaptureBeforeStep();
    // One substep of exactly the fixed step.
    _bullet->world.stepSimulation(dt, 0, dt);
    WriteBack();
    _contacts.Update(*this);
}

void PhysicsWorld::CaptureBeforeStep() {
    for (Rigidbody* b : _bodies) {
        BodyRuntime& rt = *b->_runtime;
        if (!rt.inWorld) continue;
        rt.preStepVelocity = rt.rb->getLinearVelocity();
        rt.preStepPose = rt.rb->getWorldTransform();
        rt.wasActive = rt.rb->isActive();
    }
}

// Dynamic bodies hand their poses to their transforms; the keys move on with them so the next
// sync does not take our own write for a teleport. Spin over a body's limit is cut back here.
void PhysicsWorld::WriteBack() {
    for (Rigidbody* b : _bodies) {
        BodyRuntime& rt = *b->_runtime;
        if (!rt.inWorld || b->_isKinematic || (!rt.wasActive && !rt.rb->isActive())) continue;
        const btVector3 spin = rt.rb->getAngularVelocity();
        const float limit = b->_maxAngularVelocity;
        if (spin.length2() > limit * limit) rt.rb->setAngularVelocity(spin * (limit / spin.length()));
        const btTransform& pose = rt.rb->getWorldTransform();
        Transform& t = b->transform();
        t.SetPosition(FromBullet(pose.getOrigin()));
        t.SetRotation(FromBullet(pose.getRotation()));
        rt.poseKey = ChainKey(t);
        for (Collider* c : rt.children) c->_runtime->poseKey = ChainKey(c->transform());
    }
}

}  // namespace engine::detail

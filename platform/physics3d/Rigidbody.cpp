/*
 * Keeps a body's settings in plain fields and tells PhysicsWorld when Bullet must hear of a
 * change, while velocities, forces and sleep act directly on the Bullet body in _runtime. While
 * _runtime is null, settings are still stored, but velocities read as zero and pushes are dropped,
 * not queued. Position and rotation go through the transform, so a write there reaches Bullet at a
 * later sync. MovePosition and MoveRotation only leave a target for the next step's sync.
 */
#include "platform/physics3d/Rigidbody.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics3d/PhysicsWorld.h"

namespace engine {

namespace {

using detail::FromBullet;
using detail::kMinMass;
using detail::PhysicsWorld;
using detail::ToBullet;


// I·v in world axes, from the diagonal local inertia Bullet keeps as its inverse.
btVector3 WorldInertiaTimes(const btRigidBody& rb, const btVector3& v) {
    const btMatrix3x3& basis = rb.getWorldTransform().getBasis();
    const btVector3 inverse = rb.getInvInertiaDiagLocal();
    // An axis that cannot turn has an inverse of 0, which stays 0 here instead of dividing by
    // zero. With inverses (0.5, 0.25, 0) and a local v of (1, 1, 1) the product is (2, 4, 0).
    auto invert = [](float x) { return x != 0.0f ? 1.0f / x : 0.0f; };
    // The inertia is diagonal only in the body's own axes, so v is turned into them and the result
    // turned back.
    const btVector3 local = basis.transpose() * v;
    return basis * btVector3(local.x() * invert(inverse.x()), local.y() * invert(inverse.y()), local.z() * invert(inverse.z()));
}

}  // namespace

Rigidbody::Rigidbody() { PhysicsWorld::Get(); }

// _runtime and the pending moves keep their defaults, so the copy reads zero velocity until it has
// a Bullet body of its own.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      _mass(other._mass),
      _drag(other._drag),
      _angularDrag(other._angularDrag),
      _useGravity(other._useGravity),
      _isKinematic(other._isKinematic),
      _constraints(other._constraints),
      _collisionDetectionMode(other._collisionDetectionMode),
      _interpolation(other._interpolation),
      _sleepThreshold(other._sleepThreshold),
      _maxAngularVelocity(other._maxAngularVelocity) {
    PhysicsWorld::Get();
}

// The world keeps raw pointers to bodies, so one with a runtime must be taken out before its
// memory goes.
Rigidbody::~Rigidbody() {
    if (_runtime) PhysicsWorld::Get().Unregister(*this);
}

void Rigidbody::SetMass(float mass) {
    // Bullet takes a mass of zero to mean a static body, hence a floor.
    _mass = std::max(mass, kMinMass);
    PhysicsWorld::Get().SettingsChanged(*this);
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    PhysicsWorld::Get().SettingsChanged(*this);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    _angularDrag = std::max(angularDrag, 0.0f);
    PhysicsWorld::Get().SettingsChanged(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    PhysicsWorld::Get().SettingsChanged(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again must not cause the body and its colliders to be placed anew.
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    PhysicsWorld::Get().StructureChanged(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    PhysicsWorld::Get().SettingsChanged(*this);
}

// True only when all three axes are frozen: FreezeRotationX alone gives 16 & 112 = 16, not 112.
bool Rigidbody::freezeRotation() const {
    return (_constraints & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
}

// Unfreezing clears rotation axes frozen one by one as well; position freezes stay.
void Rigidbody::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? _constraints | RigidbodyConstraints::FreezeRotation
                          : _constraints & ~RigidbodyConstraints::FreezeRotation);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    _collisionDetectionMode = mode;
    PhysicsWorld::Get().SettingsChanged(*this);
}

void Rigidbody::SetSleepThreshold(float threshold) {
    _sleepThreshold = std::max(threshold, 0.0f);
    PhysicsWorld::Get().SettingsChanged(*this);
}

Vector3 Rigidbody::velocity() const { return _runtime ? FromBullet(_runtime->rb->getLinearVelocity()) : Vector3::zero(); }

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!_runtime || _isKinematic) return;
    _runtime->rb->setLinearVelocity(ToBullet(velocity));
    // Bullet does not move a sleeping body, so the new velocity would have no effect without the
    // wake.
    _runtime->rb->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return _runtime ? FromBullet(_runtime->rb->getAngularVelocity()) : Vector3::zero();
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (!_runtime || _isKinematic) return;
    _runtime->rb->setAngularVelocity(ToBullet(angularVelocity));
    _runtime->rb->activate(true);
}

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::SetPosition(const Vector3& position) { transform().SetPosition(position); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetRotation(const Quaternion& rotation) { transform().SetRotation(rotation); }

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!_runtime) return Vector3::zero();
    // Bullet wants the offset from the centre of mass in world axes and returns v + w x r. In
    // Bullet's axes, a spin of (0, 2, 0) at offset (1, 0, 0) adds (0, 0, -2).
    return FromBullet(_runtime->rb->getVelocityInLocalPoint(ToBullet(worldPoint - position())));
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!_runtime || _isKinematic) return;
    btRigidBody& rb = *_runtime->rb;
    const btVector3 f = ToBullet(force);
    // Force and Acceleration gather until the step and are scaled by its length; the other two
    // change the velocity at once. For a mass of 2, a value of 10 and a step of 0.02 s, the speed
    // gained is 0.1, 0.2, 5 and 10 in the order of the cases.
    switch (mode) {
        case ForceMode::Force:
            rb.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            rb.applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            rb.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // The apply calls multiply by the linear factor themselves, but setLinearVelocity does
            // not, so it is done here to keep locked axes still.
            rb.setLinearVelocity(rb.getLinearVelocity() + f * rb.getLinearFactor());
            break;
    }
    rb.activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform().TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!_runtime || _isKinematic) return;
    btRigidBody& rb = *_runtime->rb;
    const btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            rb.applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Bullet multiplies torque by the inverse inertia, so multiplying by the inertia first
            // leaves t as the angular acceleration.
            rb.applyTorque(WorldInertiaTimes(rb, t));
            break;
        case ForceMode::Impulse:
            rb.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            rb.setAngularVelocity(rb.getAngularVelocity() + t * rb.getAngularFactor());
            break;
    }
    rb.activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(transform().TransformDirection(torque), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!_runtime || _isKinematic) return;
    btRigidBody& rb = *_runtime->rb;
    const btVector3 arm = ToBullet(position) - rb.getCenterOfMassPosition();
    const btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force:
            rb.applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            rb.applyForce(f * _mass, arm);
            break;
        case ForceMode::Impulse:
            rb.applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            // The impulse is divided by the mass again, so the linear velocity changes by f; the
            // spin comes from arm x (f * _mass) through the inverse inertia.
            rb.applyImpulse(f * _mass, arm);
            break;
    }
    rb.activate(true);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    const Vector3 center = position();
    const float distance = Vector3::Distance(center, explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // Uses the real explosion position, not the lowered one: force 100, radius 10 and distance 4
    // give 0.6, a push of 60. Exactly at the radius the push is zero, yet AddForce still wakes a
    // dynamic body.
    const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    Vector3 direction = (center - (explosionPosition - Vector3::up() * upwardsModifier)).normalized();
    // A body right at the apparent centre has no direction to be pushed in, so it goes straight
    // up.
    if (direction == Vector3::zero()) direction = Vector3::up();
    AddForce(direction * (explosionForce * falloff), mode);
}

// A second call before the step replaces the first target. The flag is separate from the value
// because the origin is a valid target.
void Rigidbody::MovePosition(const Vector3& position) {
    _movePosition = position;
    _hasMovePosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    _moveRotation = rotation;
    _hasMoveRotation = true;
}

void Rigidbody::Sleep() {
    if (!_runtime || _isKinematic) return;
    btRigidBody& rb = *_runtime->rb;
    // Cleared first so that velocity() reads zero at once and a later wake does not resume the old
    // motion.
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (_runtime) _runtime->rb->activate(true);
}

bool Rigidbody::IsSleeping() const { return PhysicsWorld::IsSleeping(*this); }

}  // namespace engine

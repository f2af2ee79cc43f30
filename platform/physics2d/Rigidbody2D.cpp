/*
 * Script-facing side of a dynamic, kinematic or static body, working in degrees where Box2D works
 * in radians. Settings live in the component's own fields and are passed on to the Box2D body
 * while _state is set. Without _state, velocities are held in fields, poses go straight to the
 * transform, and forces are dropped. Pose reads and writes sync the body first, so that pending
 * transform changes are not missed.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/World2D.h"

namespace engine {

using detail::World2D;

namespace {
// Lower bound for SetMass, which keeps a zero or negative mass from being stored.
constexpr float kMinMass = 1e-4f;
}

Rigidbody2D::Rigidbody2D() { (void)World2D::Get(); }

// Copies settings only. _state and the stored velocities are left out, so the copy never shares
// the Box2D body of the original and does not inherit its motion.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      _bodyType(other._bodyType),
      _simulated(other._simulated),
      _useAutoMass(other._useAutoMass),
      _mass(other._mass),
      _drag(other._drag),
      _angularDrag(other._angularDrag),
      _gravityScale(other._gravityScale),
      _constraints(other._constraints),
      _collisionDetection(other._collisionDetection),
      _interpolation(other._interpolation),
      _sharedMaterial(other._sharedMaterial) {}

Rigidbody2D::~Rigidbody2D() {
    if (_state) World2D::Get().Unregister(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (_bodyType == type) return;
    _bodyType = type;
    if (_state) World2D::Get().OnBodyTypeChanged(*_state);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    _simulated = simulated;
    if (!_state) return;
    // The body runs only when both conditions hold: simulated = true on an inactive object still
    // leaves it disabled.
    const bool on = simulated && gameObject().activeInHierarchy();
    if (_state->body->IsEnabled() != on) _state->body->SetEnabled(on);
}

float Rigidbody2D::mass() const {
    // Box2D reports zero mass for static and kinematic bodies, so those fall back to the stored
    // value.
    if (_useAutoMass && _state && _bodyType == RigidbodyType2D::Dynamic) return _state->body->GetMass();
    return _mass;
}

void Rigidbody2D::SetMass(float mass) {
    // The value is kept even while auto mass is on, and mass() returns it again once that is
    // switched off.
    _mass = std::max(mass, kMinMass);
    if (_state) World2D::Get().ApplyMass(*_state);
}

void Rigidbody2D::SetUseAutoMass(bool automatic) {
    _useAutoMass = automatic;
    if (_state) World2D::Get().ApplyMass(*_state);
}

// Parallel axis theorem: with mass 2, a centre 3 units from the origin and 20 reported by Box2D,
// the result is 20 - 2 * 9 = 2.
float Rigidbody2D::inertia() const {
    if (!_state) return 0.0f;
    const b2Body* body = _state->body;
    // Box2D reports it about the body origin; ours is about the centre of mass.
    return body->GetInertia() - body->GetMass() * b2Dot(body->GetLocalCenter(), body->GetLocalCenter());
}

Vector2 Rigidbody2D::centerOfMass() const {
    if (!_state) return Vector2::zero();
    const b2Vec2 c = _state->body->GetLocalCenter();
    return {c.x, c.y};
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    if (!_state) return position();
    const b2Vec2 c = _state->body->GetWorldCenter();
    return {c.x, c.y};
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = std::max(0.0f, drag);
    if (_state) _state->body->SetLinearDamping(_drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = std::max(0.0f, drag);
    if (_state) _state->body->SetAngularDamping(_angularDrag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (!_state) return;
    _state->body->SetGravityScale(scale);
    // A sleeping body is not integrated, so without waking it the new scale would have no visible
    // effect.
    _state->body->SetAwake(true);
}

Vector2 Rigidbody2D::velocity() const {
    if (!_state) return _velocity;
    const b2Vec2 v = _state->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!_state) {
        _velocity = velocity;
        return;
    }
    // Box2D ignores this for static bodies, and a non-zero velocity wakes a sleeping one.
    _state->body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
    return _state ? _state->body->GetAngularVelocity() * Mathf::Rad2Deg : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!_state) {
        _angularVelocity = degreesPerSecond;
        return;
    }
    _state->body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

// Includes the part due to spin, so points away from the centre of mass move differently from
// velocity().
Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
    if (!_state) return _velocity;
    const b2Vec2 v = _state->body->GetLinearVelocityFromWorldPoint({worldPoint.x, worldPoint.y});
    return {v.x, v.y};
}

Vector2 Rigidbody2D::position() const {
    if (!_state) return PoseOf(transform()).position;
    World2D::Get().SyncBody(*_state);
    const b2Vec2 p = _state->body->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (!_state) {
        WritePose(transform(), position, PoseOf(transform()).angle);
        return;
    }
    // The sync must come before GetAngle(): a rotation just set on the transform would otherwise
    // be overwritten by the body's old angle.
    World2D::Get().SyncBody(*_state);
    World2D::Get().TeleportBody(*_state, position, _state->body->GetAngle());
}

float Rigidbody2D::rotation() const {
    if (!_state) return PoseOf(transform()).angle * Mathf::Rad2Deg;
    World2D::Get().SyncBody(*_state);
    return _state->body->GetAngle() * Mathf::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!_state) {
        WritePose(transform(), PoseOf(transform()).position, degrees * Mathf::Deg2Rad);
        return;
    }
    // Same order as in SetPosition, here to keep a pending move of the transform.
    World2D::Get().SyncBody(*_state);
    const b2Vec2 p = _state->body->GetPosition();
    World2D::Get().TeleportBody(*_state, {p.x, p.y}, degrees * Mathf::Deg2Rad);
}

// Only records a target, so position() does not change at once and a later call replaces an
// earlier one. Without _state there is nothing to record it in, and the pose is set directly.
void Rigidbody2D::MovePosition(Vector2 position) {
    if (_state) {
        _state->movePosition = position;
    } else {
        SetPosition(position);
    }
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (_state) {
        _state->moveRotation = degrees * Mathf::Deg2Rad;
    } else {
        SetRotation(degrees);
    }
}

// A force acts over the step's duration, while an impulse changes the velocity immediately. Both
// wake the body, and Box2D ignores both unless it is dynamic.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!_state) return;
    if (mode == ForceMode2D::Impulse) {
        _state->body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        _state->body->ApplyForceToCenter({force.x, force.y}, true);
    }
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
    if (!_state) return;
    // Rotates without translating: on a body turned by 90 degrees, (1, 0) becomes (0, 1).
    const b2Vec2 world = _state->body->GetWorldVector({force.x, force.y});
    AddForce({world.x, world.y}, mode);
}

// Off-centre pushes also turn the body: a force of (0, 10) applied 2 units right of the centre of
// mass adds a torque of 20.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (!_state) return;
    if (mode == ForceMode2D::Impulse) {
        _state->body->ApplyLinearImpulse({force.x, force.y}, {position.x, position.y}, true);
    } else {
        _state->body->ApplyForce({force.x, force.y}, {position.x, position.y}, true);
    }
}

// Positive values turn counter-clockwise.
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!_state) return;
    if (mode == ForceMode2D::Impulse) {
        _state->body->ApplyAngularImpulse(torque, true);
    } else {
        _state->body->ApplyTorque(torque, true);
    }
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    _constraints = constraints;
    if (!_state) return;
    _state->body->SetFixedRotation(freezeRotation());
    // Must follow SetFixedRotation, which makes Box2D recompute the mass from the fixtures and so
    // discards a mass set by hand.
    World2D::Get().ApplyMass(*_state);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    const auto bit = static_cast<uint32_t>(RigidbodyConstraints2D::FreezeRotation);
    const auto bits = static_cast<uint32_t>(_constraints);
    // Touches only the rotation bit: clearing it from FreezeAll gives 7 & ~4 = 3, which is
    // FreezePosition.
    SetConstraints(static_cast<RigidbodyConstraints2D>(freeze ? bits | bit : bits & ~bit));
}

// The mode is stored for every body type, but the bullet flag is set only on dynamic bodies.
void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    _collisionDetection = mode;
    if (_state)
        _state->body->SetBullet(mode == CollisionDetectionMode2D::Continuous && _bodyType == RigidbodyType2D::Dynamic);
}

bool Rigidbody2D::IsAwake() const { return _state ? _state->body->IsAwake() : true; }

// Box2D also zeroes the velocities and clears accumulated forces when a body is put to sleep.
void Rigidbody2D::Sleep() {
    if (_state) _state->body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (_state) _state->body->SetAwake(true);
}

void Rigidbody2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    _sharedMaterial = std::move(material);
    if (_state)
        for (detail::ColliderState2D* c : _state->colliders) c->materialVersion = detail::ColliderState2D::kStale;
}

// Goes through the full query, so even asking for the count syncs the world.
int Rigidbody2D::attachedColliderCount() const {
    std::vector<Collider2D*> colliders;
    return GetAttachedColliders(colliders);
}

int Rigidbody2D::GetAttachedColliders(std::vector<Collider2D*>& out) const {
    out.clear();
    if (!_state) return 0;
    // Attachments settle at a sync; take one so a collider added this frame counts.
    World2D::Get().SyncAll();
    // Checked again because the sync can change registration, and _state may be gone afterwards.
    if (!_state) return 0;
    for (const detail::ColliderState2D* c : _state->colliders) out.push_back(c->collider);
    // Sorting by instance id gives a stable order that does not depend on when colliders were
    // attached.
    std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return static_cast<int>(out.size());
}

}  // namespace engine

#pragma once
// A 2D body. It moves its own object's transform and carries every collider at or below it that has
// no nearer body. Angles are degrees (angular velocity in degrees per second); forces and torques
// are in Box2D units. Settings made before the body is in a scene are kept and applied when it is.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/physics2d/Physics2DTypes.h"
#include "platform/physics2d/PhysicsMaterial2D.h"

namespace engine {

class Collider2D;
namespace detail {
struct BodyState2D;
class World2D;
}  // namespace detail

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    // Settings only; the copy starts at rest with a body of its own.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    // true: Kinematic; false: Dynamic.
    void SetIsKinematic(bool kinematic);
    // Off removes the body and its colliders from the simulation and from queries.
    bool simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    // With useAutoMass off (the default) the mass is this value and collider densities only shape
    // the centre of mass and inertia.
    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return _useAutoMass; }
    void SetUseAutoMass(bool automatic);
    float inertia() const;
    Vector2 centerOfMass() const;  // local
    Vector2 worldCenterOfMass() const;

    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vector2 GetPointVelocity(Vector2 worldPoint) const;

    // Teleports (velocity kept) and writes the transform at once.
    Vector2 position() const;
    void SetPosition(Vector2 position);
    float rotation() const;
    void SetRotation(float degrees);
    // Reached during the next step, sweeping through contacts on the way.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    RigidbodyConstraints2D constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool freezeRotation() const { return HasFlag(_constraints, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool freeze);

    CollisionDetectionMode2D collisionDetectionMode() const { return _collisionDetection; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
    RigidbodyInterpolation2D interpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation2D interpolation) { _interpolation = interpolation; }

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void Sleep();
    void WakeUp();

    // Used by attached colliders that have no material of their own.
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

    int attachedColliderCount() const;
    int GetAttachedColliders(std::vector<Collider2D*>& out) const;

private:
    friend class detail::World2D;
    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    bool _useAutoMass = false;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    float _gravityScale = 1.0f;
    RigidbodyConstraints2D _constraints = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D _collisionDetection = CollisionDetectionMode2D::Discrete;
    RigidbodyInterpolation2D _interpolation = RigidbodyInterpolation2D::None;
    std::shared_ptr<PhysicsMaterial2D> _sharedMaterial;
    // Kept only while there is no Box2D body (a template, or before registration).
    Vector2 _velocity;
    float _angularVelocity = 0.0f;
    detail::BodyState2D* _state = nullptr;
};

}  // namespace engine

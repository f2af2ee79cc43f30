#pragma once
// A body simulated by Bullet: dynamic (moved by forces and contacts, its pose written back to the
// transform after each step) or kinematic (driven by its transform, pushing dynamic bodies).
// Every collider at or below it with no nearer body is part of it.
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

namespace detail {
struct BodyRuntime;
class ContactTracker;
class PhysicsWorld;
class ShapeQueries;
}  // namespace detail

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Freezes act along world axes.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & static_cast<int>(RigidbodyConstraints::FreezeAll));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<int>(set) & static_cast<int>(flags)) != 0;
}

// Every continuous mode sweeps the body's motion each step, so a fast small body stops at a thin
// wall instead of passing it.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

class Rigidbody : public Component {
public:
    static constexpr float kDefaultMaxAngularVelocity = 7.0f;

    Rigidbody();
    // Settings only: velocities and pending moves are the original's own.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void SetMass(float mass);
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float angularDrag);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    bool freezeRotation() const;
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode collisionDetectionMode() const { return _collisionDetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    // Accepted and ignored: the transform always holds the last step's pose.
    RigidbodyInterpolation interpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { _interpolation = interpolation; }
    // Spin is capped at this many radians per second after each step.
    float maxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float limit) { _maxAngularVelocity = limit < 0.0f ? 0.0f : limit; }
    // Kinetic energy per unit mass below which the body may fall asleep; 0 keeps it awake.
    float sleepThreshold() const { return _sleepThreshold; }
    void SetSleepThreshold(float threshold);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about the world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);

    // Writing position or rotation teleports the body (its velocity is kept), as writing the
    // transform does.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // The body's origin: we keep the centre of mass there.
    Vector3 worldCenterOfMass() const { return position(); }
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // Forces are for dynamic bodies; on a kinematic one they do nothing.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce({x, y, z}, mode); }
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // Pushes away from the position, falling off linearly to nothing at the radius (0: no falloff);
    // upwardsModifier lowers the apparent centre so the push lifts.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // The body reaches the pose in the next step; a kinematic body sweeps there, pushing what it meets.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

private:
    friend class detail::ContactTracker;
    friend class detail::PhysicsWorld;
    friend class detail::ShapeQueries;

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    CollisionDetectionMode _collisionDetectionMode = CollisionDetectionMode::Discrete;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
    float _sleepThreshold = 0.005f;
    float _maxAngularVelocity = kDefaultMaxAngularVelocity;

    bool _hasMovePosition = false;
    bool _hasMoveRotation = false;
    Vector3 _movePosition;
    Quaternion _moveRotation;

    std::unique_ptr<detail::BodyRuntime> _runtime;
};

}  // namespace engine

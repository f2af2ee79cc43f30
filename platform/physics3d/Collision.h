#pragma once
// What a solid contact callback receives. Normals point from the other collider towards the
// receiver; the receiver is thisCollider in every contact point.
#include <vector>

#include "platform/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

namespace detail {
class ContactTracker;
}

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    // Negative while the surfaces overlap.
    float separation = 0.0f;
};

class Collision {
public:
    // The other side of the contact.
    Collider& collider() const { return *_collider; }
    Rigidbody* rigidbody() const { return _rigidbody; }
    // The other body's transform and object when it has a body, else its collider's.
    Transform& transform() const;
    GameObject& gameObject() const;

    // The other side's velocity minus the receiver's, as they were before the step.
    Vector3 relativeVelocity() const { return _relativeVelocity; }
    // Total impulse the solver applied to the receiver in the step.
    Vector3 impulse() const { return _impulse; }

    const std::vector<ContactPoint>& contacts() const { return _contacts; }
    int contactCount() const { return static_cast<int>(_contacts.size()); }
    // Throws std::out_of_range outside [0, contactCount).
    const ContactPoint& GetContact(int index) const;
    int GetContacts(std::vector<ContactPoint>& out) const;

private:
    friend class detail::ContactTracker;
    Collider* _collider = nullptr;
    Rigidbody* _rigidbody = nullptr;
    Vector3 _relativeVelocity;
    Vector3 _impulse;
    std::vector<ContactPoint> _contacts;
};

}  // namespace engine

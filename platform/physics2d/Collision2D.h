#pragma once
// What a solid contact callback receives. "collider" is the other side, "otherCollider" the
// receiver's own; contact normals point from the other collider towards the receiver.
#include <vector>

#include "platform/math/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0.0f;
    float normalImpulse = 0.0f;
    float tangentImpulse = 0.0f;
    Vector2 relativeVelocity;
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
};

// Built for one callback; the pointers are valid for the callback's duration.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // Of the other side's body when it has one, else of its collider.
    Transform* transform = nullptr;
    GameObject* gameObject = nullptr;
    // The other body's velocity minus the receiver's (a static side counts as still).
    Vector2 relativeVelocity;
    bool enabled = true;
    // Empty for exits: the shapes no longer touch.
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // Throws std::out_of_range past contactCount().
    const ContactPoint2D& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
    int GetContacts(std::vector<ContactPoint2D>& out) const {
        out = contacts;
        return contactCount();
    }
};

}  // namespace engine

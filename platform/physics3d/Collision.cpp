/*
 * Gives callbacks access to the other side of a contact, preferring its body over its collider,
 * and to the contact points gathered for the receiver.
 */
#include "platform/physics3d/Collision.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"

namespace engine {

Transform& Collision::transform() const { return _rigidbody ? _rigidbody->transform() : _collider->transform(); }

GameObject& Collision::gameObject() const { return _rigidbody ? _rigidbody->gameObject() : _collider->gameObject(); }

const ContactPoint& Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) throw std::out_of_range("Collision::GetContact: index out of range");
    return _contacts[static_cast<size_t>(index)];
}

int Collision::GetContacts(std::vector<ContactPoint>& out) const {
    // Assignment replaces what out held before; nothing is appended.
    out = _contacts;
    return contactCount();
}

}  // namespace engine

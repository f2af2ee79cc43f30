#pragma once
// What a ray or shape cast reports, and whether a query sees triggers.
#include "platform/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// A result of one query: read it in the frame it was made (the pointers are not handles).
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Rigidbody* rigidbody = nullptr;
    // The body's transform when the collider is attached to one, else the collider's.
    Transform* transform = nullptr;
    // The triangle hit on a triangle-mesh collider, else -1.
    int triangleIndex = -1;
};

}  // namespace engine

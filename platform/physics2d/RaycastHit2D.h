#pragma once
// One cast result. The pointers stay valid until the end of the frame (destruction happens there);
// keep a Ref<T> to hold on longer.
#include "platform/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    // Where the cast shape's centre was at the hit (the point itself for a ray).
    Vector2 centroid;
    float distance = 0.0f;
    float fraction = 0.0f;
    Rigidbody2D* rigidbody = nullptr;
    // The body's transform when the collider has a body, else the collider's.
    Transform* transform = nullptr;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine

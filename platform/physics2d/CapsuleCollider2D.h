#pragma once
// A box with round ends, built as two circles and the box between them, so casts and point tests
// see the round ends exactly.
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2DTypes.h"

namespace engine {

class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size() const { return _size; }
    void SetSize(Vector2 size);
    CapsuleDirection2D direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D direction);

    void BuildShapes(ShapeSink2D& sink) const override;

private:
    Vector2 _size{0.5f, 1.0f};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

}  // namespace engine

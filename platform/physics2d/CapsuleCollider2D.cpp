/*
 * Turns a size and a direction into a circle at each end of the long axis plus a box joining them,
 * or a single circle when no straight part is left.
 */
#include "platform/physics2d/CapsuleCollider2D.h"

#include <algorithm>

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    _direction = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(ShapeSink2D& sink) const {
    const bool vertical = _direction == CapsuleDirection2D::Vertical;
    const float across = vertical ? _size.x : _size.y;
    const float along = vertical ? _size.y : _size.x;
    // An upright (0.5, 1) capsule gets radius 0.25 and half 0.25: circles 0.25 above and below the
    // offset, joined by a 0.5 by 0.5 box.
    const float radius = 0.5f * across;
    // A capsule shorter than it is wide is a circle.
    const float half = std::max(0.0f, 0.5f * along - radius);
    const Vector2 axis = vertical ? Vector2::up() : Vector2::right();
    sink.Circle(offset() + axis * half, radius);
    if (half > 0.0f) {
        sink.Circle(offset() - axis * half, radius);
        sink.Box(offset(), vertical ? Vector2(across, 2.0f * half) : Vector2(2.0f * half, across));
    }
}

}  // namespace engine

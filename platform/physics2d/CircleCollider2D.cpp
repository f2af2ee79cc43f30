/*
 * Keeps a radius, flags each change to it, and emits one circle at the offset.
 */
#include "platform/physics2d/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeSink2D& sink) const { sink.Circle(offset(), _radius); }

}  // namespace engine

/*
 * Keeps a box's size and corner radius, and emits one rounded box at the offset whenever its
 * shapes are built.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include <algorithm>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    _edgeRadius = std::max(0.0f, radius);
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeSink2D& sink) const { sink.Box(offset(), _size, _edgeRadius); }

}  // namespace engine

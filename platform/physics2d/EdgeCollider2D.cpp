/*
 * Turns a list of points into one segment per neighbouring pair, shifted by the offset: three
 * points give two segments, and one point or none gives nothing.
 */
#include "platform/physics2d/EdgeCollider2D.h"

#include <algorithm>

namespace engine {

EdgeCollider2D::EdgeCollider2D() : _points{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    _edgeRadius = std::max(0.0f, radius);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeSink2D& sink) const {
    for (size_t i = 1; i < _points.size(); ++i) sink.Edge(_points[i - 1] + offset(), _points[i] + offset(), _edgeRadius);
}

}  // namespace engine

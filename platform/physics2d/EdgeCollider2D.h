#pragma once
// An open chain of two-sided segments; it has no inside, so point tests never hit it.
#include <algorithm>
#include <vector>

#include "platform/physics2d/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();

    const std::vector<Vector2>& points() const { return _points; }
    // Fewer than two points gives no shape.
    void SetPoints(std::vector<Vector2> points);
    int pointCount() const { return static_cast<int>(_points.size()); }
    int edgeCount() const { return std::max(0, pointCount() - 1); }
    float edgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float radius);

    void BuildShapes(ShapeSink2D& sink) const override;

private:
    std::vector<Vector2> _points;
    float _edgeRadius = 0.0f;
};

}  // namespace engine

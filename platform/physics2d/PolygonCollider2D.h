#pragma once
// One or more closed paths, each a simple polygon (concave allowed), each solid. Paths are not
// treated as holes in one another.
#include <vector>

#include "platform/physics2d/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    // Path 0.
    const std::vector<Vector2>& points() const { return _paths.front(); }
    void SetPoints(std::vector<Vector2> points);

    int pathCount() const { return static_cast<int>(_paths.size()); }
    // Grows or shrinks the path list; new paths are empty.
    void SetPathCount(int count);
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);
    int GetTotalPointCount() const;

    void BuildShapes(ShapeSink2D& sink) const override;

private:
    std::vector<std::vector<Vector2>> _paths;
};

}  // namespace engine

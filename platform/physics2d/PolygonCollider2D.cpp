/*
 * Keeps the outline paths in local space without the offset and hands them to the shape sink on
 * request; edits to the paths report ShapeChanged() so the shapes can be rebuilt.
 */
#include "platform/physics2d/PolygonCollider2D.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

PolygonCollider2D::PolygonCollider2D()
    : _paths{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}} {}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) { SetPath(0, std::move(points)); }

void PolygonCollider2D::SetPathCount(int count) {
    // At least one path always remains, because points() reads _paths.front().
    _paths.resize(static_cast<size_t>(std::max(1, count)));
    ShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) throw std::out_of_range("PolygonCollider2D path index out of range");
    return _paths[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) throw std::out_of_range("PolygonCollider2D path index out of range");
    // Writing past the end grows the list: with one path, SetPath(3, ...) leaves paths 1 and 2
    // empty.
    if (index >= pathCount()) _paths.resize(static_cast<size_t>(index) + 1);
    _paths[static_cast<size_t>(index)] = std::move(points);
    ShapeChanged();
}

int PolygonCollider2D::GetTotalPointCount() const {
    size_t total = 0;
    for (const auto& path : _paths) total += path.size();
    return static_cast<int>(total);
}

void PolygonCollider2D::BuildShapes(ShapeSink2D& sink) const {
    // One scratch buffer serves each path, so the offset never accumulates in _paths.
    std::vector<Vector2> shifted;
    for (const auto& path : _paths) {
        shifted.assign(path.begin(), path.end());
        for (Vector2& p : shifted) p += offset();
        sink.Polygon(shifted);
    }
}

}  // namespace engine

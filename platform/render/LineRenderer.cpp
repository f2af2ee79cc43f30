/*
 * Stores a line's points with index checks and computes the box around them.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"

namespace engine {

Bounds PointBounds(const std::vector<Vector3>& points, float width) {
    if (points.empty()) return Bounds();
    // Starts from the first point, not from an empty box, so the origin is not pulled in.
    Bounds b(points.front(), Vector3::zero());
    for (const Vector3& p : points) b.Encapsulate(p);
    b.Expand(std::abs(width));
    return b;
}

// A negative count is treated as zero; cast directly to size_t it would become a huge size.
void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " out of bounds.");
        return;
    }
    _positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.GetPosition: index " + std::to_string(index) + " out of bounds.");
        return Vector3::zero();
    }
    return _positions[static_cast<size_t>(index)];
}

Bounds LineRenderer::bounds() const {
    // A copy, so that the conversion to world space leaves the stored points alone.
    std::vector<Vector3> world = _positions;
    if (!_useWorldSpace)
        for (Vector3& p : world) p = transform().TransformPoint(p);
    // A line without points gets a box at the object's position. Widths 0.2 and 0.5 with
    // multiplier 2 pass on 1.0.
    if (world.empty()) world.push_back(transform().position());
    return PointBounds(world, std::max(_startWidth, _endWidth) * _widthMultiplier);
}

}  // namespace engine

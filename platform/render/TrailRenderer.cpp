/*
 * Records where an object has been as a list of ageing points, oldest first. Advance does the work
 * for each step: it ages the points, drops the expired ones, may destroy the object, and only then
 * adds a new point. The list feeds the position getters and the bounds.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"

namespace engine {

// Leaves out _hadPoints as well as the points, so a copy with autodestruct is not destroyed before
// it has laid a trail of its own.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other), _time(other._time), _minVertexDistance(other._minVertexDistance),
      _startWidth(other._startWidth), _endWidth(other._endWidth), _widthMultiplier(other._widthMultiplier),
      _startColor(other._startColor), _endColor(other._endColor), _emitting(other._emitting),
      _autodestruct(other._autodestruct), _numCapVertices(other._numCapVertices) {}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return _points[static_cast<size_t>(index)].position;
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> out;
    out.reserve(_points.size());
    for (const Point& p : _points) out.push_back(p.position);
    return out;
}

void TrailRenderer::AddPosition(Vector3 position) {
    _points.push_back({position, 0.0f});
    _hadPoints = true;
}

void TrailRenderer::Advance(float deltaTime, float) {
    if (!enabled()) return;
    for (Point& p : _points) p.age += deltaTime;
    std::erase_if(_points, [this](const Point& p) { return p.age > _time; });
    // Every point aged out: the object has stood still (or stopped emitting) for the trail's time.
    if (_autodestruct && _hadPoints && _points.empty()) {
        Object::Destroy(&gameObject());
        return;
    }
    if (_emitting) {
        const Vector3 here = transform().position();
        if (_points.empty() || Vector3::Distance(_points.back().position, here) >= _minVertexDistance) AddPosition(here);
    }
}

Bounds TrailRenderer::bounds() const {
    std::vector<Vector3> points = GetPositions();
    // An empty trail still gets bounds, around the object itself.
    if (points.empty()) points.push_back(transform().position());
    return PointBounds(points, std::max(_startWidth, _endWidth) * _widthMultiplier);
}

}  // namespace engine

#pragma once
// A trail left behind a moving object: each render step adds the object's position once it has
// moved minVertexDistance, and drops points older than time (scaled seconds).
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;
    // A copy starts with no points.
    TrailRenderer(const TrailRenderer& other);

    float time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float minVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    float startWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float endWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    float widthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
    Color startColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color endColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }
    // While off, no new points are added; the old ones still age out.
    bool emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    // Destroys the object once its trail has run out.
    bool autodestruct() const { return _autodestruct; }
    void SetAutodestruct(bool on) { _autodestruct = on; }
    int numCapVertices() const { return _numCapVertices; }
    void SetNumCapVertices(int count) { _numCapVertices = count; }

    // Oldest first.
    int positionCount() const { return static_cast<int>(_points.size()); }
    Vector3 GetPosition(int index) const;
    std::vector<Vector3> GetPositions() const;
    void AddPosition(Vector3 position);
    void Clear() { _points.clear(); }

    Bounds bounds() const override;
    bool hasGeometry() const override { return _points.size() >= 2; }

protected:
    void Advance(float deltaTime, float unscaledDeltaTime) override;

private:
    struct Point {
        Vector3 position;
        float age;
    };

    float _time = 5.0f;
    float _minVertexDistance = 0.1f;
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    float _widthMultiplier = 1.0f;
    Color _startColor = Color::white();
    Color _endColor = Color::white();
    bool _emitting = true;
    bool _autodestruct = false;
    int _numCapVertices = 0;
    std::vector<Point> _points;
    bool _hadPoints = false;
};

}  // namespace engine

#pragma once
// A polyline with widths and colours from start to end, in world space or the object's own.
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace engine {

enum class LineAlignment { View, TransformZ };

class LineRenderer : public Renderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other) = default;

    int positionCount() const { return static_cast<int>(_positions.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    // An index outside [0, positionCount) logs an error (and reads zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return _positions; }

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
    bool useWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    int numCapVertices() const { return _numCapVertices; }
    void SetNumCapVertices(int count) { _numCapVertices = count; }
    int numCornerVertices() const { return _numCornerVertices; }
    void SetNumCornerVertices(int count) { _numCornerVertices = count; }
    LineAlignment alignment() const { return _alignment; }
    void SetAlignment(LineAlignment alignment) { _alignment = alignment; }

    // The points' box, grown by half the widest width.
    Bounds bounds() const override;
    bool hasGeometry() const override { return !_positions.empty(); }

private:
    std::vector<Vector3> _positions;
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    float _widthMultiplier = 1.0f;
    Color _startColor = Color::white();
    Color _endColor = Color::white();
    bool _useWorldSpace = true;
    bool _loop = false;
    int _numCapVertices = 0;
    int _numCornerVertices = 0;
    LineAlignment _alignment = LineAlignment::View;
};

// The box around points, grown by width on every axis; shared by lines and trails.
Bounds PointBounds(const std::vector<Vector3>& points, float width);

}  // namespace engine

#pragma once
#include "platform/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return _size; }
    void SetSize(Vector2 size);
    // Rounds the corners, growing the box outwards by this much.
    float edgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float radius);

    void BuildShapes(ShapeSink2D& sink) const override;

private:
    Vector2 _size = Vector2::one();
    float _edgeRadius = 0.0f;
};

}  // namespace engine

/*
 * A round collider described by a radius alone; its centre is the offset held by the base class.
 */
#pragma once
#include "platform/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);

    void BuildShapes(ShapeSink2D& sink) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine

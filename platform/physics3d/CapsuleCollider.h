#pragma once
#include "platform/physics3d/Collider.h"

namespace engine {

// A capsule along local X (direction 0), Y (1) or Z (2). The height is the whole length, caps
// included; it never reads shorter than the diameter.
class CapsuleCollider : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    int direction() const { return _direction; }
    void SetDirection(int direction);

protected:
    detail::BuiltShape BuildShape(const Vector3& scale, bool convexRequired) const override;
    Vector3 shapeCenter() const override { return _center; }

private:
    Vector3 _center = Vector3::zero();
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace engine

#pragma once
#include "platform/physics3d/Collider.h"

namespace engine {

// The radius scales with the largest axis of the transform's scale.
class SphereCollider : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    float radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    detail::BuiltShape BuildShape(const Vector3& scale, bool convexRequired) const override;
    Vector3 shapeCenter() const override { return _center; }

private:
    Vector3 _center = Vector3::zero();
    float _radius = 0.5f;
};

}  // namespace engine

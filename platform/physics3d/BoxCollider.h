#pragma once
#include "platform/physics3d/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    // Full size along the local axes, before the transform's scale.
    const Vector3& size() const { return _size; }
    void SetSize(const Vector3& size);

protected:
    detail::BuiltShape BuildShape(const Vector3& scale, bool convexRequired) const override;
    Vector3 shapeCenter() const override { return _center; }

private:
    Vector3 _center = Vector3::zero();
    Vector3 _size = Vector3::one();
};

}  // namespace engine

#pragma once
// How transform tweens read and write their property: by handle, so a write after the transform is
// gone does nothing (the tween dies with its target at the next step anyway).
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine::detail {

struct PositionAccess {
    Ref<Transform> transform;
    Vector3 Get() const { return transform ? transform->position() : Vector3(); }
    void Set(const Vector3& v) const {
        if (Transform* t = transform.Get()) t->SetPosition(v);
    }
};

struct LocalPositionAccess {
    Ref<Transform> transform;
    Vector3 Get() const { return transform ? transform->localPosition() : Vector3(); }
    void Set(const Vector3& v) const {
        if (Transform* t = transform.Get()) t->SetLocalPosition(v);
    }
};

struct ScaleAccess {
    Ref<Transform> transform;
    Vector3 Get() const { return transform ? transform->localScale() : Vector3(); }
    void Set(const Vector3& v) const {
        if (Transform* t = transform.Get()) t->SetLocalScale(v);
    }
};

struct RotationAccess {
    Ref<Transform> transform;
    Quaternion Get() const { return transform ? transform->rotation() : Quaternion(); }
    void Set(const Quaternion& q) const {
        if (Transform* t = transform.Get()) t->SetRotation(q);
    }
};

struct LocalRotationAccess {
    Ref<Transform> transform;
    Quaternion Get() const { return transform ? transform->localRotation() : Quaternion(); }
    void Set(const Quaternion& q) const {
        if (Transform* t = transform.Get()) t->SetLocalRotation(q);
    }
};

// One axis of a vector property; the other axes are read fresh each write, so tweens of
// different axes of one transform run side by side.
template <class VectorAccess>
struct AxisAccess {
    VectorAccess vector;
    int axis = 0;
    float Get() const { return vector.Get()[axis]; }
    void Set(float value) const {
        Vector3 v = vector.Get();
        v[axis] = value;
        vector.Set(v);
    }
};

}  // namespace engine::detail

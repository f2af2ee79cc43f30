#pragma once
// Conversions between the engine's maths and Bullet's. Both use the same axes and the same
// quaternion algebra, so components map one to one; only physics3d's own files include this.
#include <btBulletDynamicsCommon.h>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine::detail {

static_assert(sizeof(btScalar) == sizeof(float), "Bullet is expected in single precision");

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace engine::detail

/*
 * Holds the settings common to 3D colliders and answers queries about a single one. Setters that
 * affect the world note the change on the runtime, if there is one, and mark PhysicsWorld dirty.
 * Queries go through Ready, which syncs a stale world before the Bullet shape is read.
 */
#include "platform/physics3d/Collider.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics3d/PhysicsWorld.h"
#include "platform/physics3d/ShapeQueries.h"

namespace engine {

namespace {

using detail::PhysicsWorld;
using detail::ShapeQueries;

// Queries on one collider see the world as the next step would.
bool Ready(const Collider& collider) {
    if (!collider.enabled() || !collider.gameObject().activeInHierarchy()) return false;
    PhysicsWorld& world = PhysicsWorld::Get();
    if (!world.IsCurrent(collider)) world.Sync();
    return ShapeQueries::Present(collider);
}

}  // namespace

// Making the world here subscribes it before the engine announces this component.
Collider::Collider() { PhysicsWorld::Get(); }

// _runtime and _ownsMaterial keep their defaults here: the copy has no Bullet objects yet and
// shares the source's material until its own material() call clones it.
Collider::Collider(const Collider& other)
    : Component(other), _enabled(other._enabled), _isTrigger(other._isTrigger), _material(other._material) {
    PhysicsWorld::Get();
}

Collider::~Collider() {
    if (_runtime) PhysicsWorld::Get().Unregister(*this);
}

void Collider::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Switching off and on again leaves _enabled as it was, so the epoch is what still shows that
    // something happened in between.
    if (enabled && _runtime) ++_runtime->epoch;
    PhysicsWorld::Get().MarkDirty();
}

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    if (_runtime) ++_runtime->epoch;
    PhysicsWorld::Get().MarkDirty();
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    _material = std::move(material);
    // A material given from outside is shared, so the next material() call must clone it again.
    _ownsMaterial = false;
}

PhysicMaterial& Collider::material() {
    if (!_ownsMaterial) {
        _material = std::make_shared<PhysicMaterial>(_material ? *_material : PhysicMaterial::Default());
        _material->name += " (Instance)";
        _ownsMaterial = true;
    }
    return *_material;
}

Rigidbody* Collider::attachedRigidbody() const { return PhysicsWorld::Get().ResolveBody(*this); }

void Collider::ShapeChanged() {
    // Without a runtime there is no built shape to go stale.
    if (!_runtime) return;
    _runtime->shapeDirty = true;
    PhysicsWorld::Get().MarkDirty();
}

Bounds Collider::bounds() const {
    if (!Ready(*this)) return Bounds();
    btVector3 lo, hi;
    ShapeQueries::Shape(*this)->getAabb(PhysicsWorld::ShapePose(*this), lo, hi);
    Bounds b;
    b.SetMinMax(detail::FromBullet(lo), detail::FromBullet(hi));
    return b;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    if (!Ready(*this)) return position;
    return detail::FromBullet(ShapeQueries::ClosestPoint(*this, detail::ToBullet(position)));
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (maxDistance <= 0.0f || !Ready(*this)) return false;
    // An endless ray stops just past the far side of our bounds, which keeps hit fractions precise.
    const Bounds b = bounds();
    // The distance to the centre plus the half diagonal covers the whole box. With the centre 10
    // away and extents of length 2, an infinite maxDistance becomes 13.
    const float reach = (b.center - ray.origin).magnitude() + b.extents.magnitude() + 1.0f;
    return ShapeQueries::Raycast(*this, detail::ToBullet(ray.origin), detail::ToBullet(ray.direction),
                                 std::min(maxDistance, reach), hit);
}

}  // namespace engine

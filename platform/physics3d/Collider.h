#pragma once
// The base of every 3D collider. A collider belongs to the nearest Rigidbody at or above it in the
// hierarchy; with none it is static and follows its transform. Its Bullet objects live in the
// physics world: a copy (Instantiate) takes the settings only and gets objects of its own.
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/physics3d/PhysicMaterial.h"
#include "platform/physics3d/RaycastHit.h"

namespace engine {

class Rigidbody;

namespace detail {
struct BuiltShape;
struct ColliderRuntime;
class ContactTracker;
class PhysicsWorld;
class ShapeQueries;
}  // namespace detail

class Collider : public Component {
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    // A disabled collider leaves the world without exit callbacks; enabled again, its contacts
    // start afresh.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);

    // The shared material: every collider given it sees changes to it (from the next new contact).
    // Empty means the default surface.
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);
    // This collider's own copy of its material, made on first access.
    PhysicMaterial& material();

    Rigidbody* attachedRigidbody() const;
    // World axis-aligned bounds; empty while the collider is disabled or inactive.
    Bounds bounds() const;
    // The point on this collider nearest to position (position itself when inside). Triangle
    // meshes answer with position.
    Vector3 ClosestPoint(const Vector3& position) const;
    // A ray against this collider alone; like every 3D cast, it misses when the ray starts inside.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

protected:
    // The Bullet shape for the current settings at this world scale (each component positive).
    // A body that moves under forces needs a convex shape: convexRequired says so.
    virtual detail::BuiltShape BuildShape(const Vector3& scale, bool convexRequired) const = 0;
    // Local offset of the shape's origin from the transform.
    virtual Vector3 shapeCenter() const { return Vector3::zero(); }
    // Size, centre or mesh changed: the shape is rebuilt before the next step or query.
    void ShapeChanged();

private:
    friend class detail::ContactTracker;
    friend class detail::PhysicsWorld;
    friend class detail::ShapeQueries;

    bool _enabled = true;
    bool _isTrigger = false;
    bool _ownsMaterial = false;
    std::shared_ptr<PhysicMaterial> _material;
    std::unique_ptr<detail::ColliderRuntime> _runtime;
};

}  // namespace engine

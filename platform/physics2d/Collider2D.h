#pragma once
// The base of every 2D collider. A collider attaches to the nearest Rigidbody2D at or above it in
// the hierarchy; with none it is static and follows its transform. Settings can change at any time
// and take effect before the next step or query.
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/math/Bounds.h"
#include "platform/physics2d/PhysicsMaterial2D.h"
#include "platform/physics2d/ShapeSink2D.h"

namespace engine {

class Rigidbody2D;
namespace detail {
struct ColliderState2D;
class World2D;
}  // namespace detail

class Collider2D : public Behaviour {
public:
    // An enable flag only: the world never calls it back.
    bool receivesCallbacks() const final { return false; }

    Collider2D();
    // Settings only: the copy builds its own shapes once it is added to its object.
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    bool isTrigger() const { return _isTrigger; }
    // Current overlaps end (exits) and start afresh (enters).
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    float density() const { return _density; }
    void SetDensity(float density);

    // Null means the attached body's material, or the default one.
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
    float friction() const;
    float bounciness() const;

    Rigidbody2D* attachedRigidbody() const;
    // World bounds of the shapes; empty (zero size at the origin) while disabled or inactive.
    Bounds bounds() const;
    bool OverlapPoint(Vector2 point) const;
    // As of the last step.
    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(uint32_t layerMask = LayerMask::kEverything) const;
    // Convex pieces handed to Box2D (a concave polygon or an edge chain has several).
    int shapeCount() const;

    // The collider's shapes in its own local space, before the transform.
    virtual void BuildShapes(ShapeSink2D& sink) const = 0;

protected:
    // Subclasses call this from every geometry setter.
    void ShapeChanged();
    // A disable ends this collider's contacts at once, whichever pointer it came through.
    void OnEnabledFlagChanged() override;

private:
    friend class detail::World2D;
    bool _isTrigger = false;
    Vector2 _offset;
    float _density = 1.0f;
    std::shared_ptr<PhysicsMaterial2D> _sharedMaterial;
    uint32_t _shapeVersion = 0;
    uint32_t _materialVersion = 0;  // density and material assignments
    detail::ColliderState2D* _state = nullptr;
};

}  // namespace engine

/*
 * Holds the settings that 2D colliders share and answers questions about their live shapes through
 * the state the world attaches in _state. Geometry, density and material setters store a value and
 * raise a version counter, while the trigger and enabled flags notify the world at once. Shape
 * queries sync this collider's state first, so pending changes count; the touch queries read the
 * pair records as they stand. Without a state, the bounds, overlap and touch queries give an empty
 * or false answer.
 */
#include "platform/physics2d/Collider2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/physics2d/World2D.h"

namespace engine {

using detail::World2D;

// Touching the world here installs the engine hooks before the first collider is announced.
Collider2D::Collider2D() { (void)World2D::Get(); }

// _state and both version counters keep their defaults, so the copy starts unregistered; the
// material object itself is shared with the source.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other),
      _isTrigger(other._isTrigger),
      _offset(other._offset),
      _density(other._density),
      _sharedMaterial(other._sharedMaterial) {}

Collider2D::~Collider2D() {
    if (_state) World2D::Get().Unregister(*this, false);
}

void Collider2D::OnEnabledFlagChanged() { World2D::Get().OnColliderEnabledChanged(*this); }

void Collider2D::SetIsTrigger(bool trigger) {
    // Setting the same value again must not reach the world, or current overlaps would end and
    // restart for nothing.
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    World2D::Get().OnColliderTriggerChanged(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    ShapeChanged();
}

void Collider2D::SetDensity(float density) {
    _density = std::max(0.0f, density);
    ++_materialVersion;
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    _sharedMaterial = std::move(material);
    ++_materialVersion;
}

float Collider2D::friction() const {
    // The collider's own material wins outright; the body's is looked at only when there is none,
    // and the two are never mixed.
    if (_sharedMaterial) return _sharedMaterial->friction;
    const Rigidbody2D* body = attachedRigidbody();
    return body && body->sharedMaterial() ? body->sharedMaterial()->friction : PhysicsMaterial2D::kDefaultFriction;
}

float Collider2D::bounciness() const {
    if (_sharedMaterial) return _sharedMaterial->bounciness;
    const Rigidbody2D* body = attachedRigidbody();
    return body && body->sharedMaterial() ? body->sharedMaterial()->bounciness : PhysicsMaterial2D::kDefaultBounciness;
}

void Collider2D::ShapeChanged() { ++_shapeVersion; }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Not in a scene (a template): answer from the hierarchy alone.
    if (!_state) return GetComponentInParent<Rigidbody2D>(true);
    World2D::Get().Sync(*_state);
    return _state->body ? _state->body->rigidbody : nullptr;
}

Bounds Collider2D::bounds() const {
    if (!_state) return {};
    World2D::Get().Sync(*_state);
    if (_state->fixtures.empty()) return {};
    const b2Body* host = _state->host();
    // Starting from an inverted box lets the first point set both corners.
    Vector2 lo = Vector2::positiveInfinity(), hi = Vector2::negativeInfinity();
    auto add = [&](b2Vec2 local, float radius) {
        // The radius is added after the point is in world space, so the margin stays axis-aligned
        // however the body is turned. A circle at world (2, 3) with radius 0.5 spans (1.5, 2.5) to
        // (2.5, 3.5).
        const b2Vec2 p = host->GetWorldPoint(local);
        lo = Vector2::Min(lo, {p.x - radius, p.y - radius});
        hi = Vector2::Max(hi, {p.x + radius, p.y + radius});
    };
    for (const b2Fixture* f : _state->fixtures) {
        const b2Shape* shape = f->GetShape();
        const float radius = World2D::VisibleRadius(*shape);
        switch (shape->GetType()) {
            case b2Shape::e_circle:
                add(static_cast<const b2CircleShape*>(shape)->m_p, radius);
                break;
            case b2Shape::e_polygon: {
                const auto* polygon = static_cast<const b2PolygonShape*>(shape);
                for (int i = 0; i < polygon->m_count; ++i) add(polygon->m_vertices[i], radius);
                break;
            }
            case b2Shape::e_edge: {
                const auto* edge = static_cast<const b2EdgeShape*>(shape);
                add(edge->m_vertex1, radius);
                add(edge->m_vertex2, radius);
                break;
            }
            default:
                break;
        }
    }
    const float z = transform().position().z;
    Bounds b;
    b.SetMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
    return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!_state) return false;
    World2D::Get().Sync(*_state);
    for (const b2Fixture* f : _state->fixtures)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (!_state || !other._state) return false;
    // No sync here: a pair counts only once its enter has been reported, which happens after a
    // step.
    const detail::PairRecord2D* pair = World2D::Get().contacts().Find(*_state, *other._state);
    return pair && pair->reported;
}

bool Collider2D::IsTouchingLayers(uint32_t layerMask) const {
    if (!_state) return false;
    for (const detail::PairRecord2D* pair : _state->pairs) {
        if (!pair->reported) continue;
        // A record is listed under both of its colliders, so this one may be either side of it.
        const detail::ColliderState2D* other = pair->a == _state ? pair->b : pair->a;
        if (LayerMask(layerMask).Contains(other->layer)) return true;
    }
    return false;
}

int Collider2D::shapeCount() const {
    if (!_state) return 0;
    World2D::Get().Sync(*_state);
    return static_cast<int>(_state->fixtures.size());
}

}  // namespace engine

/*
 * Works out the size and world box of a drawn sprite: bounds() builds a local box around the
 * pivot, mirrors it for flips and then transforms it to world space.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"

namespace engine {

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(Material::spritesDefault()); }

Vector2 SpriteRenderer::size() const {
    if (_drawMode != SpriteDrawMode::Simple && _size) return *_size;
    if (_sprite) return _sprite->size();
    // Without a sprite, a set size counts even in Simple mode.
    return _size.value_or(Vector2::zero());
}

Bounds SpriteRenderer::bounds() const {
    if (!_sprite) return Bounds(transform().position(), Vector3::zero());
    Bounds local = _sprite->bounds();
    if (_drawMode != SpriteDrawMode::Simple) {
        // A sized sprite grows about its pivot.
        const Vector2 s = size(), p = _sprite->normalizedPivot();
        // With width 4 and pivot x 0.25 the centre is 4 * 0.25 = 1, so the box runs from -1 to 3;
        // flipX then makes it -3 to 1.
        local = Bounds(Vector3(s.x * (0.5f - p.x), s.y * (0.5f - p.y), 0.0f), Vector3(s.x, s.y, 0.0f));
    }
    // Flipping mirrors the picture about the pivot.
    if (_flipX) local.center.x = -local.center.x;
    if (_flipY) local.center.y = -local.center.y;
    return TransformBounds(local, transform().localToWorldMatrix());
}

}  // namespace engine

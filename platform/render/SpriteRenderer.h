#pragma once
// Draws a sprite tinted by a colour. Sliced and tiled drawing take their size from size(); simple
// drawing from the sprite.
#include <memory>
#include <optional>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"

namespace engine {

class Sprite;

enum class SpriteDrawMode { Simple, Sliced, Tiled };
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Renderer {
public:
    // Starts with the shared sprite material.
    SpriteRenderer();
    SpriteRenderer(const SpriteRenderer& other) = default;

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    SpriteDrawMode drawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    SpriteMaskInteraction maskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { _maskInteraction = interaction; }
    // World units: the sprite's size when drawn simple or never sized.
    Vector2 size() const;
    void SetSize(Vector2 size) { _size = size; }

    Bounds bounds() const override;
    bool hasGeometry() const override { return _sprite != nullptr; }

private:
    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::white();
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
    std::optional<Vector2> _size;
};

}  // namespace engine

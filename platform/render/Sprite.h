#pragma once
// A rectangle of a texture with a pivot and a scale (pixels per world unit). Sprites always have a
// pixel rect, so layout and bounds work even where one is drawn as a flat shape.
#include <memory>
#include <string>

#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

namespace engine {

class Texture2D;

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // pivot is normalised over rect ((0.5, 0.5) the centre). Null, with an error logged, when rect
    // leaves the texture or pixelsPerUnit is not positive.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = kDefaultPixelsPerUnit, Vector4 border = {});

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    // In texture pixels.
    Rect rect() const { return _rect; }
    Rect textureRect() const { return _rect; }
    // In pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return {_pivot.x * _rect.width, _pivot.y * _rect.height}; }
    Vector2 normalizedPivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // Left, bottom, right, top in pixels, for sliced drawing.
    Vector4 border() const { return _border; }
    // Local box in world units around the pivot; flat in z.
    Bounds bounds() const;
    // The rect in world units.
    Vector2 size() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }

private:
    Sprite() = default;

    std::string _name;
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit = kDefaultPixelsPerUnit;
    Vector4 _border;
};

}  // namespace engine

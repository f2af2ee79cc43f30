#pragma once
// A sprite (by name) or a flat colour on a canvas. The sprite's pixel size comes with it, or from
// the resolver the sprite module installs; SetNativeSize and layout use it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::string& sprite() const { return _sprite; }
    bool hasSprite() const { return !_sprite.empty(); }
    void SetSprite(std::string name);
    void SetSprite(std::string name, Vector2 pixelSize);
    // The declared or resolved pixel size; none for no sprite or an unknown one.
    std::optional<Vector2> spriteSize() const;

    Type type() const { return _type; }
    void SetType(Type type) { _type = type; MarkLayoutDirty(); }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // One of the Origin enums for the fill method, as an int.
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    bool fillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value) { _fillCenter = value; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; MarkLayoutDirty(); }
    float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value) { _pixelsPerUnitMultiplier = value; MarkLayoutDirty(); }

    // Collapses the anchors and sizes the rect to the sprite's pixels.
    void SetNativeSize() override;

    float preferredWidth() const override;
    float preferredHeight() const override;

    using SpriteSizeResolver = std::function<std::optional<Vector2>(std::string_view name)>;
    static void SetSpriteSizeResolver(SpriteSizeResolver resolver);

private:
    std::string _sprite;
    std::optional<Vector2> _spriteSize;
    Type _type = Type::Simple;
    float _fillAmount = 1.0f;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1.0f;
};

}  // namespace engine

/*
 * Tracks which sprite an image shows and works out its pixel size, which drives both the preferred
 * size and SetNativeSize. A size given with the sprite wins over the shared resolver, which is
 * asked anew on each query.
 */
#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
// A function-local static is built on first use, so the resolver can be installed even during
// static initialisation.
Image::SpriteSizeResolver& Resolver() {
    static Image::SpriteSizeResolver resolver;
    return resolver;
}
}  // namespace

void Image::SetSpriteSizeResolver(SpriteSizeResolver resolver) { Resolver() = std::move(resolver); }

void Image::SetSprite(std::string name) {
    _sprite = std::move(name);
    // Drops the previous sprite's size, which would otherwise be reported for the new name.
    _spriteSize.reset();
    MarkLayoutDirty();
}

void Image::SetSprite(std::string name, Vector2 pixelSize) {
    _sprite = std::move(name);
    _spriteSize = pixelSize;
    MarkLayoutDirty();
}

std::optional<Vector2> Image::spriteSize() const {
    if (_sprite.empty()) return std::nullopt;
    if (_spriteSize) return _spriteSize;
    if (Resolver()) return Resolver()(_sprite);
    return std::nullopt;
}

void Image::SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    const auto size = spriteSize();
    if (!size) return;
    RectTransform& rt = rectTransform();
    // The anchors must coincide for the size delta to be the full size.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(*size);
}

float Image::preferredWidth() const {
    const auto size = spriteSize();
    return size ? size->x : 0.0f;
}

float Image::preferredHeight() const {
    const auto size = spriteSize();
    return size ? size->y : 0.0f;
}

}  // namespace engine

/*
 * Checks the input for a sprite, builds it once every check has passed, and works out its local
 * box.
 */
#include "platform/render/Sprite.h"

#include "platform/core/Debug.h"
#include "platform/render/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    if (!texture) {
        Debug::LogError("Sprite.Create: the texture is null.");
        return nullptr;
    }
    // Written as a negation so that NaN is refused as well; size() and bounds() divide by this
    // value.
    if (!(pixelsPerUnit > 0.0f)) {
        Debug::LogError("Sprite.Create: pixelsPerUnit must be above 0.");
        return nullptr;
    }
    if (rect.x < 0.0f || rect.y < 0.0f || rect.width <= 0.0f || rect.height <= 0.0f ||
        rect.xMax() > static_cast<float>(texture->width()) || rect.yMax() > static_cast<float>(texture->height())) {
        Debug::LogError("Sprite.Create: the rect must lie inside the texture.");
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    // The name has to be read before the texture pointer is moved away.
    sprite->_name = texture->name();
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    sprite->_pixelsPerUnit = pixelsPerUnit;
    sprite->_border = border;
    return sprite;
}

Bounds Sprite::bounds() const {
    const Vector2 s = size();
    // A 200 by 100 rect at 100 pixels per unit with pivot (0, 0) gives size (2, 1) and centre (1,
    // 0.5).
    const Vector2 p = pivot() / _pixelsPerUnit;
    return Bounds(Vector3(s.x * 0.5f - p.x, s.y * 0.5f - p.y, 0.0f), Vector3(s.x, s.y, 0.0f));
}

}  // namespace engine

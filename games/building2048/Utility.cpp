/*
 * Formats numbers and dates for display and storage, and swaps pictures by index. Both switchers
 * ignore an index outside their list, so the picture already shown stays.
 */
#include "games/building2048/Utility.h"

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"

namespace skorvel::building2048 {

std::string Utility::GetDecimalMarkNumber(int number) { return engine::Format::Number(number, "n0"); }

std::string Utility::DateTimeToString(const engine::DateTime& date) {
    return engine::Format::DateTime(date, "yyyy/MM/dd hh:mm:ss");
}

engine::DateTime Utility::StringToDateTime(const std::string& text) {
    engine::DateTime result;
    // The formats are tried in order and the first that fits wins. An hour such as 15 does not fit
    // the 12-hour form and is left to the 24-hour one.
    if (engine::Format::TryParseDateTime(text, "yyyy/MM/dd hh:mm:ss", result)) return result;
    if (engine::Format::TryParseDateTime(text, "yyyy/MM/dd HH:mm:ss", result)) return result;
    if (engine::Format::TryParseIso8601(text, result)) return result;
    return engine::DateTime::MinValue();
}

void SpriteChangeController::SetSprite(int index, bool isSetNativeSize) {
    // Stored before the range check, so _spriteIndex can hold a value that names no picture.
    _spriteIndex = index;
    if (index < 0 || index >= static_cast<int>(_sprite.size())) return;
    const std::string& name = _sprite[static_cast<size_t>(index)];
    // A UI image takes precedence; the sprite renderer is used only without one, and
    // isSetNativeSize has no effect on it.
    if (auto* image = GetComponent<engine::Image>()) {
        image->SetSprite(name);
        if (isSetNativeSize) image->SetNativeSize();
    } else if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
        renderer->SetSprite(engine::Sprites::Load(name));
    }
}

void SpriteRendererChangeController::SetSprite(int spriteIndex) {
    if (spriteIndex < 0 || spriteIndex >= static_cast<int>(_sprite.size())) return;
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(_sprite[static_cast<size_t>(spriteIndex)]);
}

}  // namespace skorvel::building2048

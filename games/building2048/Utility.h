#pragma once
// Number and date formats the game's texts use, and the two picture switchers of its scene data.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"

namespace engine {
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace skorvel::building2048 {

struct Utility {
    // Grouped digits, no decimals: 12345 -> "12,345".
    static std::string GetDecimalMarkNumber(int number);
    // "yyyy/MM/dd hh:mm:ss", the hour on the 12-hour clock without an AM/PM mark.
    static std::string DateTimeToString(const engine::DateTime& date);
    // Reads that form back (or an ISO date); anything else reads as the minimum date.
    static engine::DateTime StringToDateTime(const std::string& text);
};

// Shows one picture of its list on the picture of its object: a UI image, else a sprite renderer.
class SpriteChangeController : public engine::Behaviour {
public:
    std::vector<std::string> _sprite;
    int _spriteIndex = 0;

    void SetSprite(int index, bool isSetNativeSize);
};

// Shows one picture of its list on the sprite renderer of its object.
class SpriteRendererChangeController : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Sprite>> _sprite;

    void SetSprite(int spriteIndex);
};

}  // namespace skorvel::building2048

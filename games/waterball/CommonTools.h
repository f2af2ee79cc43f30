#pragma once
// Small helpers the game's screens share.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Random.h"
#include "platform/math/Color.h"

namespace skorvel::waterball {

class CommonTools {
public:
    // What water, flowers and icons are tinted with when an item's colour text is refused or there
    // is no item of the kind: the game's own water blue.
    static constexpr engine::Color kFallbackColor{0.25f, 0.62f, 0.96f, 1.0f};

    // RRGGBBAA; anything but exactly eight hex digits is refused.
    static std::optional<engine::Color> HexToColor(std::string_view hex);
    // The colour of the text, or the fallback colour.
    static engine::Color HexToColorOr(std::string_view hex, engine::Color fallback = kFallbackColor);
    static std::string ColorToHex(engine::Color color);

    // The elements in random order; the input ends empty.
    template <class T>
    static std::vector<T> RandomList(std::vector<T>& array) {
        std::vector<T> out;
        out.reserve(array.size());
        while (!array.empty()) {
            const int index = engine::Random::Range(0, static_cast<int>(array.size()));
            out.push_back(array[static_cast<size_t>(index)]);
            array.erase(array.begin() + index);
        }
        return out;
    }

    // Every cosmetic item is owned.
    static bool IsGetAllItem();
    static void PlayButtonSound() {}
    // Values copy every field; the game keeps no pointers in what it copies.
    template <class T>
    static T DeepCopy(const T& obj) {
        return obj;
    }
    static bool VaildCharacter(std::string_view str);
    static bool UpperLimitMaxLength(std::string_view str, int maxLength);
    static bool IsNotAllEmpty(std::string_view str);
};

}  // namespace skorvel::waterball

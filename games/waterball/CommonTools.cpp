/*
 * Converts colours to and from hex text, checks item ownership and tests strings. The
 * refused-character and length tests work on code points from Decode, so a full-width character
 * counts as one; the blank test looks at bytes.
 */
#include "games/waterball/CommonTools.h"

#include <cmath>

#include "games/waterball/ItemTempDataModule.h"
#include <algorithm>

namespace skorvel::waterball {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Code points of the refused characters, the three full-width ones last.
const std::u32string kRefused = U"~`!@#$%^&*()-+=[]{}|\\;:\"'<>,.?/\uFF0C\u3002\uFF1F";

// UTF-8 to code points; a broken sequence reads as one replacement character per byte.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 0xEF >> 4 is 14, so three bytes. A stray
        // continuation byte matches no case and gives 0.
        const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // For n = 3 the mask is 0x0F, and each further byte adds six bits: EF BC 8C gives F, 3FC,
        // then FF0C.
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += n;
    }
    return out;
}
}  // namespace

std::optional<engine::Color> CommonTools::HexToColor(std::string_view hex) {
    if (hex.size() != 8) return std::nullopt;
    float channels[4];
    for (int i = 0; i < 4; ++i) {
        const int high = HexDigit(hex[2 * i]), low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "80" reads as 8 * 16 + 0 = 128, which becomes about 0.502.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

engine::Color CommonTools::HexToColorOr(std::string_view hex, engine::Color fallback) {
    return HexToColor(hex).value_or(fallback);
}

std::string CommonTools::ColorToHex(engine::Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (float channel : {color.r, color.g, color.b, color.a}) {
        // Clamping keeps value within 0 to 255, so both halves index kDigits; 0.5 rounds to 128
        // and is written "80".
        const long value = std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
        out.push_back(kDigits[value >> 4]);
        out.push_back(kDigits[value & 15]);
    }
    return out;
}

// False without the item module, but true for an empty list.
bool CommonTools::IsGetAllItem() {
    const auto* items = Module<ItemTempDataModule>();
    if (!items) return false;
    for (const auto& item : items->listData)
        if (!item->isHave) return false;
    return true;
}

bool CommonTools::VaildCharacter(std::string_view str) {
    for (char32_t c : Decode(str))
        if (kRefused.find(c) != std::u32string::npos) return false;
    return true;
}

bool CommonTools::UpperLimitMaxLength(std::string_view str, int maxLength) {
    return static_cast<long>(Decode(str).size()) > maxLength;
}

// Only spaces count as blank: a tab passes, an empty string does not.
bool CommonTools::IsNotAllEmpty(std::string_view str) { return str.find_first_not_of(' ') != std::string_view::npos; }

}  // namespace skorvel::waterball

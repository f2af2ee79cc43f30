/*
 * Converts colours between HSV and RGB, float and byte channels, and HTML-style text. The hex
 * writers go through the Color32 constructor, so they clamp and round as it does. Parsing runs the
 * other way: a name or hex string becomes a Color32, which is then assigned to the caller's Color.
 */
#include "platform/math/Color.h"

#include <array>
#include <cctype>
#include <cmath>
#include <ostream>

namespace engine {
namespace {

// Clamping comes before the narrowing cast, so 2.0 gives 255 and -1.0 gives 0 rather than a
// wrapped byte.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    Color32 value;
};

// The names rich text and data files use.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {255, 0, 0}},       {"cyan", {0, 255, 255}},        {"blue", {0, 0, 255}},
    {"darkblue", {0, 0, 160}},  {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}},
    {"yellow", {255, 255, 0}},  {"lime", {0, 255, 0}},          {"fuchsia", {255, 0, 255}},
    {"white", {255, 255, 255}}, {"silver", {192, 192, 192}},    {"grey", {128, 128, 128}},
    {"black", {0, 0, 0}},       {"orange", {255, 165, 0}},      {"brown", {165, 42, 42}},
    {"maroon", {128, 0, 0}},    {"green", {0, 128, 0}},         {"olive", {128, 128, 0}},
    {"navy", {0, 0, 128}},      {"teal", {0, 128, 128}},        {"aqua", {0, 255, 255}},
    {"magenta", {255, 0, 255}},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower needs a value in the unsigned char range; a negative char passed directly
        // would be undefined behaviour.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string Hex(std::initializer_list<uint8_t> bytes) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (uint8_t byte : bytes) {
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
    }
    return out;
}

}  // namespace

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color out{v, v, v, 1.0f};
    if (s > 0.0f) {
        // The hue wheel is cut into six sectors, with f the position inside one. Hue 0.5 gives h6
        // = 3, sector 3 and f = 0, so with s and v at 1 the result is (0, 1, 1), cyan. The % 6
        // sends an h6 of 6 to sector 0.
        const float h6 = Mathf::Repeat(h, 1.0f) * 6.0f;
        const int sector = static_cast<int>(std::floor(h6)) % 6;
        const float f = h6 - std::floor(h6);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (sector) {
            case 0:
                out = {v, t, p};
                break;
            case 1:
                out = {q, v, p};
                break;
            case 2:
                out = {p, v, t};
                break;
            case 3:
                out = {p, q, v};
                break;
            case 4:
                out = {t, p, v};
                break;
            default:
                out = {v, p, q};
                break;
        }
    }
    if (!hdr) out = {Mathf::Clamp01(out.r), Mathf::Clamp01(out.g), Mathf::Clamp01(out.b), 1.0f};
    return out;
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    const float max = rgb.maxColorComponent();
    const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = max - min;
    v = max;
    // Black would divide by zero here, and a grey would in the hue step below, so s and h fall
    // back to 0.
    s = max > 0.0f ? delta / max : 0.0f;
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths;
    // The largest channel picks the third of the wheel and the other two give the offset: pure
    // blue is 4 + 0, and 4 / 6 is about 0.667.
    if (max == rgb.r) {
        sixths = (rgb.g - rgb.b) / delta;
    } else if (max == rgb.g) {
        sixths = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sixths = 4.0f + (rgb.r - rgb.g) / delta;
    }
    // Red with more blue than green goes negative: (1, 0, 0.5) gives -0.5, which wraps to about
    // 0.917. The line after catches a wrap that rounds up to 1, keeping h below 1.
    h = Mathf::Repeat(sixths / 6.0f, 1.0f);
    if (h >= 1.0f) h = 0.0f;
}

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 x, Color32 y, float t) {
    t = Mathf::Clamp01(t);
    const auto mix = [t](uint8_t from, uint8_t to) {
        // The subtraction happens in int, so falling channels work: 200 to 100 at t = 0.25 gives
        // 175. The clamped t keeps the result within a byte.
        return static_cast<uint8_t>(Mathf::RoundToInt(from + (to - from) * t));
    };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

// color is written just before returning true and left alone on failure.
bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(text, named.name)) {
                color = named.value;
                return true;
            }
        }
        return false;
    }
    const std::string_view digits = text.substr(1);
    std::array<int, 8> nibbles{};
    // Reading stops at eight digits to stay inside the array; a longer string is then turned away
    // by its length in the switch.
    for (size_t i = 0; i < digits.size() && i < nibbles.size(); ++i) {
        nibbles[i] = HexDigit(digits[i]);
        if (nibbles[i] < 0) return false;
    }
    // Alpha starts at 255, so forms without alpha digits come out opaque.
    std::array<int, 4> channels{0, 0, 0, 255};
    switch (digits.size()) {
        case 3:
        case 4:
            // Short forms repeat each digit: #F80 is #FF8800.
            for (size_t i = 0; i < digits.size(); ++i) channels[i] = nibbles[i] * 17;
            break;
        case 6:
        case 8:
            for (size_t i = 0; i < digits.size() / 2; ++i)
                channels[i] = nibbles[2 * i] * 16 + nibbles[2 * i + 1];
            break;
        default:
            return false;
    }
    color = Color32(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                    static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3]));
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
    const Color32 c(color);
    return Hex({c.r, c.g, c.b});
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    const Color32 c(color);
    return Hex({c.r, c.g, c.b, c.a});
}

std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

std::ostream& operator<<(std::ostream& out, Color32 c) {
    // Without the int casts the stream would print the uint8_t channels as characters.
    return out << "RGBA(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}

}  // namespace engine

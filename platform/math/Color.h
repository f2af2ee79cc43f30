/*
 * Carries colours as two value types: Color for float arithmetic and blending, Color32 for compact
 * bytes. A Color32 turns into a Color implicitly, so it can go straight into the float operators,
 * while the way back must be spelled out because it clamps and rounds. The inline operators never
 * clamp, so sums and products may leave 0..1 and stay there until such a conversion. Operators and
 * blends treat alpha as a fourth channel; the brightness helpers ignore it.
 */
#pragma once
// Colours: Color in floats (usually 0..1, may exceed 1), Color32 in bytes, and the HTML-string
// helpers that read colours from data and rich text.
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/math/Mathf.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // Squared, so it stands for a distance of 1e-5. One byte step is 1/255, about 0.0039, so
    // colours one step apart in a single channel still compare unequal.
    static constexpr float kEqualSqrDistance = 1e-10f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The engine's yellow is a warm one, not pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Channels in r, g, b, a order, by reference so they can be written by index. An index outside
    // 0..3 throws, or fails to compile in a constant expression.
    constexpr float& operator[](int i) {
        switch (i) {
            case 0:
                return r;
            case 1:
                return g;
            case 2:
                return b;
            case 3:
                return a;
            default:
                throw std::out_of_range("Color index out of range");
        }
    }
    constexpr float operator[](int i) const {
        switch (i) {
            case 0:
                return r;
            case 1:
                return g;
            case 2:
                return b;
            case 3:
                return a;
            default:
                throw std::out_of_range("Color index out of range");
        }
    }

    // The weights add up to 1, so a gray keeps its level: (0.5, 0.5, 0.5) gives about 0.5.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    // Exact per channel, unlike operator==, which accepts tiny differences.
    constexpr bool Equals(Color o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // t is used as given, so values outside 0..1 extrapolate: from 0.2 to 0.6, t = 1.5 gives 0.8.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    // Hue, saturation and value in [0, 1]; alpha is 1. Without hdr the result is clamped to [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);

    constexpr Color& operator+=(Color o) { return *this = {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color& operator-=(Color o) { return *this = {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color& operator*=(Color o) { return *this = {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too: white times 0.5 becomes half transparent as well as half as bright.
    constexpr Color& operator*=(float s) { return *this = {r * s, g * s, b * s, a * s}; }
    constexpr Color& operator/=(float s) { return *this = {r / s, g / s, b / s, a / s}; }
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, Color c) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
// Compares the squared length of the difference, which saves a square root. A NaN channel gives
// false, and so do matching infinities, since inf - inf is NaN.
constexpr bool operator==(Color x, Color y) {
    const Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < Color::kEqualSqrDistance;
}

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    // Each channel clamped to [0, 1] and rounded to the nearest byte.
    explicit Color32(Color c);
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static Color32 Lerp(Color32 x, Color32 y, float t);
    constexpr bool operator==(const Color32&) const = default;
};

struct ColorUtility {
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case) or a colour name
    // ("red", "darkblue", ...; case-insensitive). On failure color is left as it was.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // Upper-case hex without '#': "FF8000" and "FF8000FF".
    static std::string ToHtmlStringRGB(Color color);
    static std::string ToHtmlStringRGBA(Color color);
};

std::ostream& operator<<(std::ostream& out, Color c);
// Needs its own overload, as a Color32 would otherwise convert and print through the Color one.
std::ostream& operator<<(std::ostream& out, Color32 c);

}  // namespace engine

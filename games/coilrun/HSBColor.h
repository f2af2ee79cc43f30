#pragma once
// A colour as hue (a fraction of a full turn), saturation, brightness and alpha.
#include <string>

#include "platform/math/Color.h"

namespace skorvel::coilrun {

struct HSBColor {
    float h = 0.0f;
    float s = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    HSBColor() = default;
    HSBColor(float h, float s, float b, float a) : h(h), s(s), b(b), a(a) {}
    HSBColor(float h, float s, float b) : h(h), s(s), b(b), a(1.0f) {}
    explicit HSBColor(engine::Color color) : HSBColor(FromColor(color)) {}

    // Six 60° sectors; no saturation is grey, a hue past a full turn is black.
    engine::Color ToColor() const { return ToColor(*this); }
    static engine::Color ToColor(const HSBColor& color);
    static HSBColor FromColor(engine::Color color);
    // Hue along the shorter arc; a black or grey end takes its hue from the other.
    static HSBColor Lerp(const HSBColor& a, const HSBColor& b, float t);
    std::string ToString() const;
    static void Test() {}
};

}  // namespace skorvel::coilrun

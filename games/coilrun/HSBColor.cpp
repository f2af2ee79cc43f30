/*
 * Converts between RGB and hue, saturation and brightness, and blends two colours in the second
 * form. Lerp returns an HSBColor, so drawing the blend still takes ToColor; alpha passes through
 * both conversions unchanged.
 */
#include "games/coilrun/HSBColor.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Format.h"
#include "platform/math/Mathf.h"

namespace skorvel::coilrun {

engine::Color HSBColor::ToColor(const HSBColor& hsb) {
    float r = hsb.b, g = hsb.b, bl = hsb.b;
    if (hsb.s != 0.0f) {
        const float max = hsb.b;
        const float dif = hsb.b * hsb.s;
        const float min = hsb.b - dif;
        const float h = hsb.h * 360.0f;
        if (h < 60.0f) {
            r = max;
            g = h * dif / 60.0f + min;
            bl = min;
        } else if (h < 120.0f) {
            // A hue of 0.25 with full saturation and brightness is 90°: red is 30 * 1 / 60 + 0 =
            // 0.5, green 1 and blue 0.
            r = -(h - 120.0f) * dif / 60.0f + min;
            g = max;
            bl = min;
        } else if (h < 180.0f) {
            r = min;
            g = max;
            bl = (h - 120.0f) * dif / 60.0f + min;
        } else if (h < 240.0f) {
            r = min;
            g = -(h - 240.0f) * dif / 60.0f + min;
            bl = max;
        } else if (h < 300.0f) {
            r = (h - 240.0f) * dif / 60.0f + min;
            g = min;
            bl = max;
        } else if (h <= 360.0f) {
            r = max;
            g = min;
            bl = -(h - 360.0f) * dif / 60.0f + min;
        } else {
            r = g = bl = 0.0f;
        }
    }
    return {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(bl, 0.0f, 1.0f), hsb.a};
}

HSBColor HSBColor::FromColor(engine::Color c) {
    HSBColor out(0.0f, 0.0f, 0.0f, c.a);
    const float r = c.r, g = c.g, b = c.b;
    const float max = std::max({r, g, b});
    // Black has no hue or saturation, and leaving here also avoids dividing by max below. Greys
    // get past it but skip the hue block, where dif would be 0.
    if (max <= 0.0f) return out;
    const float min = std::min({r, g, b});
    const float dif = max - min;
    if (max > min) {
        if (g == max)
            out.h = (b - r) / dif * 60.0f + 120.0f;
        else if (b == max)
            out.h = (r - g) / dif * 60.0f + 240.0f;
        else if (b > g)
            out.h = (g - b) / dif * 60.0f + 360.0f;
        else
            out.h = (g - b) / dif * 60.0f;
        if (out.h < 0.0f) out.h += 360.0f;
    }
    out.h /= 360.0f;
    out.s = dif / max;
    out.b = max;
    return out;
}

HSBColor HSBColor::Lerp(const HSBColor& a, const HSBColor& b, float t) {
    float h, s;
    // Saturation comes from the other end too, so a fade from black changes only brightness and
    // alpha.
    if (a.b == 0.0f) {
        h = b.h;
        s = b.s;
    } else if (b.b == 0.0f) {
        h = a.h;
        s = a.s;
    } else {
        if (a.s == 0.0f) {
            h = b.h;
        } else if (b.s == 0.0f) {
            h = a.h;
        } else {
            // From 0.9 to 0.1 at half way: 324° plus half of the 72° gap is 360°. That isn't
            // folded to 0 but gives a hue of 1, which ToColor still takes as red.
            float angle = engine::Mathf::LerpAngle(a.h * 360.0f, b.h * 360.0f, t);
            while (angle < 0.0f) angle += 360.0f;
            while (angle > 360.0f) angle -= 360.0f;
            h = angle / 360.0f;
        }
        s = engine::Mathf::Lerp(a.s, b.s, t);
    }
    return {h, s, engine::Mathf::Lerp(a.b, b.b, t), engine::Mathf::Lerp(a.a, b.a, t)};
}

std::string HSBColor::ToString() const {
    return "H:" + engine::Format::Float(h) + " S:" + engine::Format::Float(s) + " B:" + engine::Format::Float(b);
}

}  // namespace skorvel::coilrun

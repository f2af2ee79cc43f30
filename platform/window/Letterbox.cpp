/*
 * Fits the screen picture into the drawable area and converts points between window units and
 * screen pixels. Both conversions start from the rect that picture() gives, so they follow the
 * same bars as the drawing. They pass through drawable pixels on the way and flip y there.
 */
#include "platform/window/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox::Rect Letterbox::picture() const {
    if (drawableWidth <= 0 || drawableHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return {};
    // The smaller ratio wins, so both sides fit: a 1080x1920 screen in a 1000x960 drawable scales
    // by 0.5 to 540x960, with x at 230 and y at 0.
    const double scale = std::min(static_cast<double>(drawableWidth) / screenWidth,
                                  static_cast<double>(drawableHeight) / screenHeight);
    Rect r;
    // At least 1, so ToScreen can divide by the size of a very thin picture; at most the drawable,
    // so rounding up cannot make the margins negative.
    r.width = std::clamp(static_cast<int>(std::lround(screenWidth * scale)), 1, drawableWidth);
    r.height = std::clamp(static_cast<int>(std::lround(screenHeight * scale)), 1, drawableHeight);
    r.x = (drawableWidth - r.width) / 2;
    r.y = (drawableHeight - r.height) / 2;
    return r;
}

Vector2 Letterbox::ToScreen(float windowX, float windowY) const {
    const Rect r = picture();
    if (r.width <= 0 || windowWidth <= 0 || windowHeight <= 0) return {};
    const float dx = windowX * static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
    const float fromTop = windowY * static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
    const float dy = static_cast<float>(drawableHeight) - fromTop;
    // Points on the bars come out below 0 or past the screen's size; they are not clamped here, so
    // OnScreen can still tell them apart.
    return {(dx - static_cast<float>(r.x)) * static_cast<float>(screenWidth) / static_cast<float>(r.width),
            (dy - static_cast<float>(r.y)) * static_cast<float>(screenHeight) / static_cast<float>(r.height)};
}

Vector2 Letterbox::ToWindow(Vector2 screen) const {
    const Rect r = picture();
    if (r.width <= 0 || drawableWidth <= 0 || drawableHeight <= 0) return {};
    const float dx = static_cast<float>(r.x) + screen.x * static_cast<float>(r.width) / static_cast<float>(screenWidth);
    const float dy = static_cast<float>(r.y) + screen.y * static_cast<float>(r.height) / static_cast<float>(screenHeight);
    return {dx * static_cast<float>(windowWidth) / static_cast<float>(drawableWidth),
            (static_cast<float>(drawableHeight) - dy) * static_cast<float>(windowHeight) / static_cast<float>(drawableHeight)};
}

bool Letterbox::OnScreen(Vector2 s) const {
    // The far edges count as on screen, which matches the limits ClampToScreen clamps to.
    return s.x >= 0.0f && s.y >= 0.0f && s.x <= static_cast<float>(screenWidth) && s.y <= static_cast<float>(screenHeight);
}

Vector2 Letterbox::ClampToScreen(Vector2 s) const {
    return {std::clamp(s.x, 0.0f, static_cast<float>(screenWidth)), std::clamp(s.y, 0.0f, static_cast<float>(screenHeight))};
}

}  // namespace engine

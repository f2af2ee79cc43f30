#pragma once
// Where the screen picture sits in the window: scaled to fit, centred, bars on the long sides, so a
// resized window never stretches the phone screen. Also the mapping of window points (SDL's units,
// origin top left) to screen pixels (origin bottom left) and back, for the mouse.
#include "platform/math/Vector2.h"

namespace engine {

struct Letterbox {
    int windowWidth = 0, windowHeight = 0;      // SDL window units, where mouse events are
    int drawableWidth = 0, drawableHeight = 0;  // GL pixels (more than the window on high-DPI screens)
    int screenWidth = 0, screenHeight = 0;      // Screen's size, the picture's pixels

    // The picture's rect in GL pixels, origin bottom left.
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
    };
    Rect picture() const;

    Vector2 ToScreen(float windowX, float windowY) const;
    Vector2 ToWindow(Vector2 screen) const;
    bool OnScreen(Vector2 screen) const;
    Vector2 ClampToScreen(Vector2 screen) const;
};

}  // namespace engine

/*
 * Checks how a screen of fixed aspect is fitted into a window and how points map between the two
 * in both directions. Window points count y down from the top and screen points count it up from
 * the bottom, so each mapping flips y. The table sends a mouse point through ToScreen and its
 * screen point back through ToWindow; the second test covers the bars and a window of no size.
 */
#include <gtest/gtest.h>

#include "platform/window/Letterbox.h"

using engine::Letterbox;
using engine::Vector2;

namespace {

TEST(Letterbox, PictureKeepsTheScreensAspectAndMouseMapsThroughIt) {
    struct Case {
        const char* name;
        // Window size, drawable size and screen size, each as width and height. The picture is in
        // drawable pixels, the mouse in window units. In the high-DPI case (135, 240) is a quarter
        // across and a quarter down the window, so it lands at x 135 and y 960 - 240 = 720.
        Letterbox box;
        Letterbox::Rect picture;
        Vector2 window;  // a mouse point
        Vector2 screen;  // where it lands
    };
    const Case cases[] = {
        {"same size", {540, 960, 540, 960, 540, 960}, {0, 0, 540, 960}, {270, 480}, {270, 480}},
        {"top left corner is the screen's top", {540, 960, 540, 960, 540, 960}, {0, 0, 540, 960}, {0, 0}, {0, 960}},
        {"wide window: bars left and right", {1080, 960, 1080, 960, 540, 960}, {270, 0, 540, 960}, {270, 0}, {0, 960}},
        {"tall window: bars above and below", {540, 1920, 540, 1920, 540, 960}, {0, 480, 540, 960}, {540, 1440}, {540, 0}},
        {"twice the size", {1080, 1920, 1080, 1920, 540, 960}, {0, 0, 1080, 1920}, {540, 960}, {270, 480}},
        {"high-DPI drawable", {540, 960, 1080, 1920, 540, 960}, {0, 0, 1080, 1920}, {135, 240}, {135, 720}},
        {"screen set smaller than the window", {540, 960, 540, 960, 270, 480}, {0, 0, 540, 960}, {270, 480}, {135, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Letterbox::Rect r = c.box.picture();
        EXPECT_EQ(r.x, c.picture.x);
        EXPECT_EQ(r.y, c.picture.y);
        EXPECT_EQ(r.width, c.picture.width);
        EXPECT_EQ(r.height, c.picture.height);
        const Vector2 s = c.box.ToScreen(c.window.x, c.window.y);
        EXPECT_FLOAT_EQ(s.x, c.screen.x);
        EXPECT_FLOAT_EQ(s.y, c.screen.y);
        // Scripted clicks go the other way, through the window's own events.
        const Vector2 back = c.box.ToWindow(c.screen);
        EXPECT_NEAR(back.x, c.window.x, 1e-3);
        EXPECT_NEAR(back.y, c.window.y, 1e-3);
    }
}

TEST(Letterbox, BarsAreOffScreenAndClampToItsEdge) {
    const Letterbox wide{1080, 960, 1080, 960, 540, 960};
    const Vector2 onBar = wide.ToScreen(100, 480);
    EXPECT_FALSE(wide.OnScreen(onBar));
    EXPECT_TRUE(wide.OnScreen(wide.ToScreen(540, 480)));
    const Vector2 clamped = wide.ClampToScreen(onBar);
    // The bar is (1080 - 540) / 2 = 270 wide, so window x 100 maps to -170 and clamps to 0, while
    // y is already inside and stays.
    EXPECT_FLOAT_EQ(clamped.x, 0.0f);
    EXPECT_FLOAT_EQ(clamped.y, 480.0f);
    // A minimised window has no picture and maps nothing.
    const Letterbox gone{0, 0, 0, 0, 540, 960};
    EXPECT_EQ(gone.picture().width, 0);
}

}  // namespace

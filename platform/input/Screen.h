#pragma once
// The screen in pixels, origin bottom left. A resolution change takes effect at the next frame's
// input step; from then sizes, input coordinates and the UI use it.
#include "platform/math/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static int width();
    static int height();
    // Dots per inch; 0 where the device does not say.
    static float dpi();
    static bool fullScreen();

    static void SetResolution(int width, int height, bool fullscreen);
    // At start-up, before the first frame: takes effect at once.
    static void SetInitialResolution(int width, int height);
    static void SetDpi(float dpi);

    // The full screen unless set.
    static Rect safeArea();
    static void SetSafeArea(const Rect& area);
    static void ResetSafeArea();

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
};

}  // namespace engine

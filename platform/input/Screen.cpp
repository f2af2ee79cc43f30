/*
 * Holds the screen settings in one process-wide ScreenData that the static Screen methods read and
 * write. SetResolution only records a request; ApplyPendingResolution later copies it into the
 * live fields, so readers see the old size until then. The other setters act at once.
 */
#include "platform/input/Screen.h"

#include <algorithm>
#include <optional>

#include "platform/input/ScreenState.h"

namespace engine {

namespace {

struct ScreenData {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    bool fullScreen = true;
    float dpi = 0.0f;
    std::optional<Rect> safeArea;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int sleepTimeout = SleepTimeout::SystemSetting;
    struct Pending {
        int width, height;
        bool fullScreen;
    };
    std::optional<Pending> pending;
};

ScreenData& S() {
    static ScreenData data;
    return data;
}

}  // namespace

namespace detail {

void ApplyPendingResolution() {
    auto& s = S();
    if (!s.pending) return;
    s.width = s.pending->width;
    s.height = s.pending->height;
    s.fullScreen = s.pending->fullScreen;
    s.pending.reset();
}

// Replacing the whole struct also drops a pending resolution and a set safe area.
void ResetScreen() { S() = ScreenData{}; }

}  // namespace detail

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
bool Screen::fullScreen() { return S().fullScreen; }

void Screen::SetResolution(int width, int height, bool fullscreen) {
    // A second request before the first is applied replaces it. Sizes are raised to at least 1, so
    // 0 x 720 becomes 1 x 720.
    S().pending = ScreenData::Pending{std::max(1, width), std::max(1, height), fullscreen};
}

void Screen::SetInitialResolution(int width, int height) {
    S().width = std::max(1, width);
    S().height = std::max(1, height);
    // A request left pending would overwrite this size at the next input step.
    S().pending.reset();
}

void Screen::SetDpi(float dpi) { S().dpi = std::max(0.0f, dpi); }

// The fallback follows the current size, whereas a set area stays as given when the resolution
// changes.
Rect Screen::safeArea() {
    const auto& s = S();
    return s.safeArea ? *s.safeArea : Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetSafeArea(const Rect& area) { S().safeArea = area; }
void Screen::ResetSafeArea() { S().safeArea.reset(); }

ScreenOrientation Screen::orientation() { return S().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { S().orientation = orientation; }
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { S().sleepTimeout = timeout; }

}  // namespace engine

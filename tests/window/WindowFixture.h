#pragma once
// Tests that need an X server (Xvfb on CI) share one hidden window per suite and skip, saying why,
// where there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/Screen.h"
#include "platform/math/Color.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Rendering.h"
#include "platform/window/Window.h"

// Whether a window can open here; the reason when not.
inline bool DisplayAvailable(std::string& why) {
    static std::string reason;
    static const bool available = [] {
        // As the app decides: SDL may find some video driver with no display, but the app will not
        // open a window there, and its tests must skip alike.
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if ((!display || !*display) && (!wayland || !*wayland)) {
            reason = "no display for the window tests (neither DISPLAY nor WAYLAND_DISPLAY is set); run them under xvfb-run";
            return false;
        }
        std::string error;
        engine::WindowOptions options;
        options.hidden = true;
        options.audio = false;
        auto window = engine::Window::Open(options, error);
        if (!window) reason = "no display for the window tests (" + error + "); run them under xvfb-run";
        return window != nullptr;
    }();
    why = reason;
    return available;
}

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string why;
        if (!DisplayAvailable(why)) return;
        engine::WindowOptions options;
        options.hidden = true;
        options.audio = false;
        options.vsync = false;
        window = engine::Window::Open(options, why).release();
        // Tests inject their own input; other windows on the shared display move its focus and
        // pointer, which must not reach them.
        if (window) {
            window->events().SetFollowsFocus(false);
            window->events().SetScriptedPointer(true);
        }
    }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }
    void SetUp() override {
        std::string why;
        if (!DisplayAvailable(why) || !window) GTEST_SKIP() << why;
        engine::Engine::Reset();
        engine::Screen::SetInitialResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }
    void TearDown() override { engine::Engine::Reset(); }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Frame(1.0f / 60.0f);
    }
    static engine::PixelBuffer Picture() { return engine::Rendering::backend().ReadScreen(); }

    static inline engine::Window* window = nullptr;
};

// Colours compared per channel within a tolerance (filtering and blending round).
inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 6) {
    auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

inline std::string Describe(engine::Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

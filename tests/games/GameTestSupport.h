#pragma once
// What every game's tests share: frames of simulated time, the log lines a test watches, a fresh
// engine and store, the shell's run-long objects, and a player's touches, presses, drags and keys
// through the input layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"
#include "platform/net/ServedTransport.h"
#include "platform/net/WebRequest.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/UI.h"
#include "shell/GameHooks.h"
#include "shell/ShellScenes.h"

namespace skorvel::testing {

constexpr float kFrame = 1.0f / 60.0f;

// Frames as the runner steps them: a simulated clock moves with them.
inline void Step(int frames = 1, float frameTime = kFrame) {
    for (int i = 0; i < frames; ++i) {
        engine::Engine::Frame(frameTime);
        if (engine::Clock::IsSimulated()) engine::Clock::Advance(frameTime);
    }
}
inline void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

// Log lines at or above a level, while alive.
class LogLines {
public:
    explicit LogLines(engine::LogLevel atLeast = engine::LogLevel::Warning) {
        _token = engine::Debug::AddSink([this, atLeast](engine::LogLevel level, std::string_view text, bool) {
            if (level >= atLeast) lines.emplace_back(text);
        });
    }
    ~LogLines() { engine::Debug::RemoveSink(_token); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // A line holding the part.
    bool Has(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // A line that is exactly the text.
    bool HasLine(std::string_view text) const {
        for (const auto& line : lines)
            if (line == text) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int _token;
};

// A finger down and up at a point, a frame each.
inline void Tap(engine::Vector2 at) {
    engine::InputInjector::FingerDown(0, at);
    Step();
    engine::InputInjector::FingerUp(0, at);
    Step();
}
inline bool HasButton(const std::string& handler) { return !engine::UI::FindButtonsByHandler(handler).empty(); }
// Clicks an active button bound to the handler (the first, or the index-th), at its centre.
inline void Press(const std::string& handler, int index = 0) {
    auto buttons = engine::UI::FindButtonsByHandler(handler);
    ASSERT_GT(static_cast<int>(buttons.size()), index) << "no button for " << handler;
    Tap(engine::UI::ScreenCenter(buttons[static_cast<size_t>(index)]->rectTransform()));
}
inline void Key(engine::KeyCode key) {
    engine::InputInjector::KeyDown(key);
    Step();
    engine::InputInjector::KeyUp(key);
    Step();
}
// A finger dragged in a straight line over `frames` frames.
inline void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 8) {
    engine::InputInjector::FingerDown(0, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        engine::InputInjector::FingerMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    engine::InputInjector::FingerUp(0, to);
    Step();
}

// A fresh engine and an empty store on a 540x960 screen, left fresh again after the test.
class FreshAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
        engine::Screen::SetInitialResolution(540, 960);
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
    }
    // The shell's run-long objects as the app starts them: no game hooks yet, a network that
    // answers only what a test serves, the local services, and a simulated clock from `start`.
    static void StartShell(engine::DateTime start) {
        for (int i = 0; i < kGameCount; ++i) SetGameHooks(i, {});
        engine::Web::SetTransport(std::make_unique<engine::ServedTransport>());
        engine::Services::Start();
        engine::Clock::UseSimulated(start, {});
        RegisterShell();
    }
};

}  // namespace skorvel::testing

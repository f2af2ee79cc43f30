#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/tween/Tweens.h"

namespace engine::test {

// Frames of an eighth of a second: binary-exact, so tween times add up without rounding.
constexpr float kFrame = 0.125f;

// A fresh world per test, and the log lines it wrote.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        _sink = Debug::AddSink([this](LogLevel level, std::string_view text, bool) {
            if (level != LogLevel::Info) logged.emplace_back(text);
        });
    }
    void TearDown() override {
        Debug::RemoveSink(_sink);
        Engine::Reset();
    }
    static void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) Engine::Frame(dt);
    }
    // A float tween of `value` from its current value, linear unless eased otherwise.
    Tween Float(float& value, float end, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    std::vector<std::string> logged;

private:
    int _sink = 0;
};

}  // namespace engine::test

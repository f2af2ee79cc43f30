#pragma once
// A fresh app per test on the shell's start-up scenes (the ad layer lives for the run) with
// Coilrun registered, a 540x960 screen and an empty preference store, and helpers to play the way
// a player does: touches through the input layer, frames of simulated time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/coilrun/BallSnake.h"
#include "games/coilrun/CoilrunHooks.h"
#include "games/coilrun/Scenes.h"
#include "games/coilrun/framework/Game.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"
#include "platform/net/ServedTransport.h"
#include "platform/net/WebRequest.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "shell/ShellScenes.h"

namespace skorvel::coilrun::testing {

constexpr float kFrame = 1.0f / 60.0f;

inline void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
        engine::Engine::Frame(kFrame);
        engine::Clock::Advance(kFrame);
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
    bool Has(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int _token;
};

// A bare scene for framework pieces: nothing but what a test makes.
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
        engine::Clock::UseSimulated(engine::DateTime(2026, 12, 26, 9, 0, 0, engine::DateTimeKind::Utc), {});
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
    }
    static engine::GameObject* Make(const std::string& name = "Object") { return engine::GameObject::Create(name); }
};

class CoilrunTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
        for (int i = 0; i < kGameCount; ++i) SetGameHooks(i, {});
        engine::Web::SetTransport(std::make_unique<engine::ServedTransport>());
        engine::Services::Start();
        engine::Clock::UseSimulated(engine::DateTime(2026, 12, 26, 9, 0, 0, engine::DateTimeKind::Utc), {});
        engine::Screen::SetInitialResolution(540, 960);
        RegisterShell();
        RegisterCoilrun();
        engine::Engine::Boot();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
        for (int i = 0; i < kGameCount; ++i) SetGameHooks(i, {});
    }

    // Into the game the way the hub's button goes, and its first frames.
    static void Enter() {
        MainAll::PlaySnake();
        Step(3);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), kSceneName);
    }
    static GameFramework::Game& game() { return *GameFramework::Game::Instance(); }
    static BallSnake& snake() { return *BallSnake::Instance(); }
    static Ball* head() { return BallSnake::Instance()->MainBall(); }

    static void Tap(engine::Vector2 at = {270.0f, 300.0f}) {
        engine::InputInjector::FingerDown(0, at);
        Step();
        engine::InputInjector::FingerUp(0, at);
        Step();
    }
};

}  // namespace skorvel::coilrun::testing

namespace skorvel::coilrun::testing {

// Pooled things in play (not parked).
template <class T>
std::vector<T*> Live() {
    std::vector<T*> out;
    for (T* item : engine::FindObjectsOfType<T>())
        if (!item->PoolInstanceIsDestroyed()) out.push_back(item);
    return out;
}

}  // namespace skorvel::coilrun::testing

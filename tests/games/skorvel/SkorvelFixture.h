#pragma once
// A fresh app per test with the Skorvel scene "Game" loaded on a 540x960 screen, an empty
// preference store, and helpers to drive it the way a player does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/skorvel/BuildManager.h"
#include "games/skorvel/GameManager.h"
#include "games/skorvel/LevelGenerator.h"
#include "games/skorvel/PlayerController.h"
#include "games/skorvel/Register.h"
#include "games/skorvel/UIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/UI.h"

namespace skorvel::game::testing {

constexpr float kFrame = 1.0f / 60.0f;

inline void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Frame(kFrame);
}
inline void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
// Frames of exactly one physics step each, for steering checks.
inline void StepFixed(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Frame(engine::Time::fixedDeltaTime());
}

// Collects log lines of a level while alive.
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
    std::vector<std::string> lines;

private:
    int _token;
};

class SkorvelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
        engine::Screen::SetInitialResolution(540, 960);
        static const bool registered = [] {
            RegisterSkorvel();
            return true;
        }();
        (void)registered;
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
    }

    // Loads "Game" and runs its first frame.
    void LoadGame() {
        engine::SceneManager::LoadScene("Game");
        Step(2);
        ASSERT_TRUE(GameManager::instance);
    }

    static GameManager& gm() { return *GameManager::instance; }
    static LevelGenerator& level() { return *GameManager::instance->levelGenerator; }
    static UIManager& ui() { return *GameManager::instance->uiManager; }
    static PlayerController& ball() { return *level().playerController; }

    // Clicks the active button bound to the handler, at its centre, through the input layer.
    static void Press(const std::string& handler) {
        auto buttons = engine::UI::FindButtonsByHandler(handler);
        ASSERT_FALSE(buttons.empty()) << "no button for " << handler;
        const engine::Vector2 at = engine::UI::ScreenCenter(buttons.front()->rectTransform());
        engine::InputInjector::FingerDown(0, at);
        Step();
        engine::InputInjector::FingerUp(0, at);
        Step();
    }
    // Rebuilds the level from a text of our own, through the build mode's custom text.
    static void BuildText(const std::string& text) {
        BuildManager::isBuildModeActive = true;
        BuildManager::csvText = text;
        level().destroyLevel();
    }
    // The generator's children named after a line.
    static std::vector<engine::GameObject*> OnLine(int line) {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* child : level().transform().children())
            if (child->gameObject().name() == std::to_string(line) && !child->gameObject().IsMarkedForDestroy())
                out.push_back(&child->gameObject());
        return out;
    }
    static bool HasButton(const std::string& handler) { return !engine::UI::FindButtonsByHandler(handler).empty(); }
};

}  // namespace skorvel::game::testing

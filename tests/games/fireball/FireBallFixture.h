#pragma once
// A fresh app per test with FireBall's scene "GamePlay" loaded on a 540x960 screen and an empty
// preference store, and helpers to play it the way a player does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/fireball/BallElement.h"
#include "games/fireball/BallsManager.h"
#include "games/fireball/BaseManager.h"
#include "games/fireball/FireBallGameManager.h"
#include "games/fireball/HUD_Manager.h"
#include "games/fireball/Keys.h"
#include "games/fireball/LevelManager.h"
#include "games/fireball/Register.h"
#include "games/fireball/RingsManager.h"
#include "games/fireball/StackManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/UI.h"

namespace skorvel::fireball::testing {

constexpr float kFrame = 1.0f / 60.0f;

inline void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Frame(kFrame);
}
inline void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

// Collects log lines at or above a level while alive.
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
    bool Has(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int _token;
};

// A fresh engine and store, with FireBall's scenes registered once.
class FireBallBase : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
        engine::Screen::SetInitialResolution(540, 960);
        static const bool registered = [] {
            RegisterFireBall();
            RegisterPatternEditor();
            return true;
        }();
        (void)registered;
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::DeleteAll();
    }
};

class FireBallTest : public FireBallBase {
protected:
    // Loads "GamePlay" at the stored level and runs until the level is set up behind the menu.
    void LoadGame(int level = 1) {
        engine::PlayerPrefs::SetInt(keys::CurrentLevel, level);
        engine::SceneManager::LoadScene("GamePlay");
        Seconds(0.3f);
        ASSERT_TRUE(FireBallGameManager::instance);
        ASSERT_TRUE(LevelManager::instance);
    }
    // From the menu into play: the play button, then the camera glide and the tower's rise.
    void StartPlay() {
        Press("Menu.PlayBtn");
        Seconds(2.0f);
    }

    static FireBallGameManager& gm() { return *FireBallGameManager::instance; }
    static LevelManager& levels() { return *LevelManager::instance; }
    static BallsManager& balls() { return *BallsManager::instance; }
    static StackManager& stack() { return *StackManager::instance; }
    static HUD_Manager& hud() { return *HUD_Manager::instance; }
    static RingsManager& rings() { return *RingsManager::instance; }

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
    static bool HasButton(const std::string& handler) { return !engine::UI::FindButtonsByHandler(handler).empty(); }

    // A finger held on the play area (not on a button) for some frames, then lifted.
    static void Hold(int frames) {
        const engine::Vector2 at{270.0f, 400.0f};
        engine::InputInjector::FingerDown(0, at);
        Step(frames);
        engine::InputInjector::FingerUp(0, at);
        Step();
    }

    // The ball objects of the pool still alive, in firing order.
    static int LiveBalls() {
        int n = 0;
        for (const auto& ball : balls().BallsList)
            if (ball && !ball->IsMarkedForDestroy()) ++n;
        return n;
    }

    // Clears the rings of the current sub-level so shots always reach the tower.
    static void ClearBarriers() {
        for (engine::Transform* ring : rings().transform().children())
            for (engine::Transform* sector : ring->children()) engine::Object::DestroyImmediate(&sector->gameObject());
    }
};

}  // namespace skorvel::fireball::testing

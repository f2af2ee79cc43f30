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
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "tests/games/GameTestSupport.h"

namespace skorvel::game::testing {

using skorvel::testing::HasButton;
using skorvel::testing::LogLines;
using skorvel::testing::Press;
using skorvel::testing::Seconds;
using skorvel::testing::Step;

// Frames of exactly one physics step each, for steering checks.
inline void StepFixed(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Frame(engine::Time::fixedDeltaTime());
}

class SkorvelTest : public skorvel::testing::FreshAppTest {
protected:
    void SetUp() override {
        FreshAppTest::SetUp();
        static const bool registered = [] {
            RegisterSkorvel();
            return true;
        }();
        (void)registered;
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
};

}  // namespace skorvel::game::testing

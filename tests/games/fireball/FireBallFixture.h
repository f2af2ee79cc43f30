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
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/games/GameTestSupport.h"

namespace skorvel::fireball::testing {

using skorvel::testing::HasButton;
using skorvel::testing::LogLines;
using skorvel::testing::Press;
using skorvel::testing::Seconds;
using skorvel::testing::Step;

// A fresh engine and store, with FireBall's scenes registered once.
class FireBallBase : public skorvel::testing::FreshAppTest {
protected:
    void SetUp() override {
        FreshAppTest::SetUp();
        static const bool registered = [] {
            RegisterFireBall();
            RegisterPatternEditor();
            return true;
        }();
        (void)registered;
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

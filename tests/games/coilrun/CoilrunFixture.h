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
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "shell/MainAll.h"
#include "tests/games/GameTestSupport.h"

namespace skorvel::coilrun::testing {

using skorvel::testing::LogLines;
using skorvel::testing::Seconds;
using skorvel::testing::Step;

// A bare scene for framework pieces: nothing but what a test makes.
class FrameworkTest : public skorvel::testing::FreshAppTest {
protected:
    void SetUp() override {
        FreshAppTest::SetUp();
        engine::Clock::UseSimulated(engine::DateTime(2026, 12, 26, 9, 0, 0, engine::DateTimeKind::Utc), {});
    }
    static engine::GameObject* Make(const std::string& name = "Object") { return engine::GameObject::Create(name); }
};

class CoilrunTest : public skorvel::testing::FreshAppTest {
protected:
    void SetUp() override {
        FreshAppTest::SetUp();
        StartShell(engine::DateTime(2026, 12, 26, 9, 0, 0, engine::DateTimeKind::Utc));
        RegisterCoilrun();
        engine::Engine::Boot();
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

    static void Tap(engine::Vector2 at = {270.0f, 300.0f}) { skorvel::testing::Tap(at); }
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

#pragma once
// A fresh app per test: the shell's start-up objects (ad layer, toasts, house ads) on a simulated
// clock, an empty preference store, and Zib's scene "GameScene" loaded on a 540x960 screen, with
// helpers to drive it as a player does and to set a landing up exactly.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "games/zib/CustomTimer.h"
#include "games/zib/GameScript.h"
#include "games/zib/ShopController.h"
#include "games/zib/ZibHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/services/LocalAdNetwork.h"
#include "shell/MainAll.h"
#include "tests/games/GameTestSupport.h"

namespace skorvel::zib::testing {

using skorvel::testing::HasButton;
using skorvel::testing::kFrame;
using skorvel::testing::Press;
using skorvel::testing::Seconds;
using skorvel::testing::Step;

// The tap-to-play band, clear of every button.
const engine::Vector2 kTapPoint{270.0f, 330.0f};

class ZibTest : public skorvel::testing::FreshAppTest {
protected:
    void SetUp() override {
        FreshAppTest::SetUp();
        StartShell(engine::DateTime(2026, 12, 26, 9, 0, 0, engine::DateTimeKind::Utc));
        _sink = engine::Debug::AddSink([this](engine::LogLevel level, std::string_view text, bool) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(text);
        });
        engine::Trace::SetWriter([this](const nlohmann::ordered_json& r) {
            if (r["kind"] == "toast") toasts.push_back(r["text"]);
        });
        RegisterZibHooks();
        engine::Engine::Boot();
    }
    void TearDown() override {
        engine::Debug::RemoveSink(_sink);
        engine::Trace::SetWriter(nullptr);
        FreshAppTest::TearDown();
    }

    // Loads "GameScene" and waits out the loading indicator, so the menu is up.
    void LoadGame() {
        MainAll::_indexGame = MainAll::_PlayZib;  // as the hub's Play button leaves it
        engine::SceneManager::LoadScene("GameScene");
        Seconds(0.5f);
        ASSERT_TRUE(GameScript::_current);
    }
    static GameScript& gs() { return *GameScript::_current; }

    static void Tap(engine::Vector2 at = kTapPoint) { skorvel::testing::Tap(at); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

    // A run started by a tap, its first hop under way.
    void StartRun() {
        Tap();
        ASSERT_FALSE(gs().gameOver);
    }
    // The tile the next landing is judged on.
    static engine::Transform& NextTile() { return *gs().tilesPool[gs().score == 0 ? 1 : 2]; }
    // Puts the ball e units beside the next tile and judges the landing there.
    static void LandAt(float e) {
        engine::Transform& ball = *gs().ballTransform;
        engine::Vector3 p = ball.position();
        p.z = NextTile().position().z + e;
        ball.SetPosition(p);
        gs().targetX = p.z;
        gs().CheckGround(false);
    }

    // A miss: the ball comes down well beside its tile.
    static void Miss() { LandAt(10.0f); }

    std::vector<std::string> warnings;
    std::vector<std::string> toasts;

private:
    int _sink = 0;
};

}  // namespace skorvel::zib::testing

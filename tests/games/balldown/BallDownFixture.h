#pragma once
// A fresh app per test with the shell's objects that live for the run (ad layer, house ads) and
// BallDown's scene "gameBallDown" loaded on a 540x960 screen, an empty preference store, a
// simulated clock and helpers to play it the way a player does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/balldown/Ball.h"
#include "games/balldown/BallDownGame.h"
#include "games/balldown/BallMover.h"
#include "games/balldown/Effects.h"
#include "games/balldown/Figure.h"
#include "games/balldown/FireBallProc.h"
#include "games/balldown/Register.h"
#include "games/balldown/RoadBuilder.h"
#include "games/balldown/Stats.h"
#include "games/balldown/UIProc.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "shell/MainAll.h"
#include "tests/games/GameTestSupport.h"

namespace skorvel::balldown::testing {

using skorvel::testing::kFrame;
// Where the play area takes a press: below the menu's text, above its buttons.
const engine::Vector2 kPlayPoint{270.0f, 420.0f};

using skorvel::testing::HasButton;
using skorvel::testing::LogLines;
using skorvel::testing::Press;
using skorvel::testing::Seconds;
using skorvel::testing::Step;

// The app without a scene yet: for the parts that need no tower.
class BallDownApp : public skorvel::testing::FreshAppTest {
protected:
    void SetUp() override {
        FreshAppTest::SetUp();
        StartShell(engine::DateTime(2026, 3, 14, 9, 0, 0, engine::DateTimeKind::Utc));
        RegisterBallDown();
    }
};

// The scene running, its menu open, the ball bouncing on the top of the tower.
class BallDownTest : public BallDownApp {
protected:
    void SetUp() override {
        BallDownApp::SetUp();
        engine::Engine::Boot();
        Step(70);  // the splash's ad layer has its first video by now
    }
    // As the hub's Play button does: the game index first, then the scene.
    void LoadGame(int level = 1) {
        engine::PlayerPrefs::SetInt(Stats::kLevelKey, level);
        MainAll::_indexGame = MainAll::_PlayBallDwon;
        engine::SceneManager::LoadScene("gameBallDown");
        Step(2);
        ASSERT_TRUE(BallDownGame::Instance());
    }

    static BallDownGame& game() { return *BallDownGame::Instance(); }
    static BallMover& mover() { return *game().m_ballMover; }
    static Ball& ball() { return *game().ball(); }
    static RoadBuilder& road() { return *game().m_roadBuilder; }
    static UIProc& ui() { return *UIProc::Instance(); }

    // The tower's rings in order, unbroken or not, leaving out the finish.
    static std::vector<Figure*> Rings() {
        std::vector<Figure*> rings;
        for (engine::Transform* child : road().m_objCore->transform().children())
            if (auto* f = child->gameObject().GetComponent<Figure>(); f && !child->gameObject().IsMarkedForDestroy())
                rings.push_back(f);
        return rings;
    }
    // Makes ring k solid all round (or clear of walls).
    static void Walls(int k, bool all) {
        Figure* ring = Rings().at(static_cast<size_t>(k));
        ring->SetMask(std::vector<int>(RoadBuilder::kMaskSize, all ? 1 : 0), ring->c1(), ring->c2());
    }
    // Rebuilds the level as a tower of `length` rings without walls, so a test places its own.
    static void PlainTower(int length) {
        RoadSettings plain;
        plain.length = length;
        plain.startEmpty = 0;
        plain.fillMain = 0;
        plain.sectorFill = 0;
        road().m_settings = {plain};
        road().m_selectLevel = 0;
        game().Restart();
        Step();
    }
    static void Down() {
        engine::InputInjector::FingerDown(0, kPlayPoint);
        Step();
    }
    static void Up() {
        engine::InputInjector::FingerUp(0, kPlayPoint);
        Step();
    }
    // Waits for the glide back to end and the bottom of a bounce, as a player times a press.
    static void WaitForRest() {
        auto* glides = mover().GetComponent<EffectProc>();
        for (int i = 0; i < 120 && (glides->HasEffects() || BodyY() - mover().RestPos().y > 0.06f); ++i) Step();
    }
    static float BodyY() { return mover().transform().position().y; }
};

}  // namespace skorvel::balldown::testing

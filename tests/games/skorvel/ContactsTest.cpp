// What the ball meets on a run of our own levels: friends are pushed, enemies end the run, gates
// recolour the ball and flip what was passed, glass breaks, holes swallow and the border ends it.
#include "SkorvelFixture.h"
#include "games/skorvel/BorderTrigger.h"
#include "games/skorvel/CameraController.h"
#include "games/skorvel/ColorSwap.h"
#include "games/skorvel/Glass.h"
#include "games/skorvel/Hole.h"
#include "games/skorvel/ShellFadeOut.h"
#include "games/skorvel/TouchController.h"
#include "platform/core/LayerMask.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

namespace skorvel::game::testing {
namespace {

using engine::Vector3;

constexpr const char* kBlock = "K|0|1|1|1|0|0|0|0|0|";
constexpr const char* kEnemy = "K|1|1|1|1|0|0|0|0|0|";

// Lines of seven cells under a parity-0 header; the last line is the one the ball meets first.
std::string Lines(const std::vector<std::vector<std::string>>& lines) {
    std::string text = "H;a;b;c;P0;e;f;g";
    for (size_t j = 0; j < lines.size(); ++j) {
        text += "\n" + std::to_string(j + 1);
        for (size_t h = 0; h < 7; ++h) text += ";" + (h < lines[j].size() ? lines[j][h] : std::string());
    }
    return text + "\n";
}

class ContactsTest : public SkorvelTest {
protected:
    void SetUp() override {
        SkorvelTest::SetUp();
        engine::PlayerPrefs::SetInt("levelCycle", 0);
        LoadGame();
    }
    // Starts the run with a finger held still in the middle: the ball follows the camera upwards.
    static void Run(float seconds) {
        engine::InputInjector::FingerDown(0, {270.0f, 300.0f});
        Step();
        ASSERT_TRUE(GameManager::isRunning);
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && GameManager::isRunning; ++i) Step();
    }
    static void Release() {
        engine::InputInjector::FingerUp(0, {270.0f, 300.0f});
        Step();
    }
    static const engine::Material* Mat(int i) { return level().materials[static_cast<size_t>(i)].get(); }
};

TEST_F(ContactsTest, AnEnemyEndsTheRunAndRecordsItsLine) {
    BuildText(Lines({{}, {}, {"", "", "", kEnemy}}));
    Run(4.0f);
    EXPECT_FALSE(GameManager::isRunning);
    EXPECT_EQ(LevelGenerator::gameOverLine, 4);  // line 3 + 1
    EXPECT_EQ(level().bestHeight, 0);            // N - 4
    EXPECT_FALSE(ball().gameObject().activeSelf());
    ASSERT_TRUE(ball().fracturedBall);
    EXPECT_EQ(engine::Time::timeScale(), UIManager::kSlowMotionScale);
    Release();
    // No video in a bare scene: the restart panel follows the flash.
    Seconds(1.2f);
    EXPECT_FALSE(ui().imgs.img_flash->enabled());
    EXPECT_TRUE(ui().panels.pnl_restart->GetComponent<engine::Image>()->enabled());
    Press("UIManager.closeRestartPanel");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(ui().panels.pnl_touch->activeSelf());
    EXPECT_TRUE(ball().gameObject().activeSelf());
    EXPECT_FALSE(ball().fracturedBall);
    EXPECT_FALSE(GameManager::isContinueUsed);
}

TEST_F(ContactsTest, FriendsArePushedAndTheRunGoesOn) {
    BuildText(Lines({{}, {}, {"", "", "", kBlock}}));
    engine::Ref<engine::GameObject> block = OnLine(3)[0];
    const Vector3 before = block->transform().position();
    Run(4.0f);
    ASSERT_TRUE(block);
    EXPECT_TRUE(GameManager::isRunning);
    EXPECT_GT((block->transform().position() - before).magnitude(), 0.3f);
    EXPECT_GT(ball().transform().position().y, before.y + 1.0f);
}

TEST_F(ContactsTest, AnEnemyTouchedOutsideARunIsHarmless) {
    BuildText(Lines({{}, {}, {"", "", "", kEnemy}}));
    engine::GameObject* enemy = OnLine(3)[0];
    ball().rb->SetConstraints(engine::RigidbodyConstraints::None);
    ball().rb->SetPosition(enemy->transform().position() - Vector3(0.0f, 0.7f, 0.4f));
    ball().rb->SetVelocity({0.0f, 3.0f, 0.0f});
    Step(30);
    EXPECT_FALSE(GameManager::isRunning);
    EXPECT_TRUE(ball().gameObject().activeSelf());
    EXPECT_FALSE(ui().imgs.img_flash->enabled());
    EXPECT_EQ(LevelGenerator::gameOverLine, 4);  // as the build left it
}

TEST_F(ContactsTest, AGateRecoloursTheBallAndFlipsWhatWasPassed) {
    BuildText(Lines({{kBlock}, {"", "", "", "G|0|1|1|1|0|0|0|0|5|"}, {kBlock, "", "", "", "", "", kEnemy}, {}}));
    ASSERT_EQ(level().playerColorIndex, 2);
    const ColorSwap* gate = OnLine(2)[0]->GetComponent<ColorSwap>();
    Run(3.5f);
    ASSERT_TRUE(gate->isUsedByPlayer);
    EXPECT_TRUE(GameManager::isRunning);
    EXPECT_EQ(level().playerColorIndex, 0);
    EXPECT_EQ(ball().ballRenderer->sharedMaterial().get(), Mat(0));
    EXPECT_EQ(ui().imgs.img_bar->color(), Mat(0)->color());
    // Below the gate the tags swap; above it nothing changes.
    EXPECT_EQ(OnLine(3)[0]->tag(), "Enemy");
    EXPECT_EQ(OnLine(3)[1]->tag(), "Friend");
    EXPECT_EQ(OnLine(1)[0]->tag(), "Friend");
    // The ball sheds a shell of its old colour.
    auto shells = engine::FindObjectsOfType<ShellFadeOut>();
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(shells[0]->color, Mat(2)->color());
    Seconds(2.0f);
    EXPECT_TRUE(engine::FindObjectsOfType<ShellFadeOut>().empty());
}

TEST_F(ContactsTest, AnObstacleDriftingThroughAGateTakesItsColourOrIsBurnt) {
    // An enemy lifted one step onto the gate's line drifts into the laser at once.
    const std::string onGate = "K|1|1|1|1|0|0|10|0|0|";
    BuildText(Lines({{}, {"", "", "", "G|0|1|1|1|0|0|0|0|5|"}, {"", "", "", onGate}}));
    Step(3);
    auto line = OnLine(2);
    ASSERT_EQ(line.size(), 2u);
    // It took the gate's line and place among the generator's children, just before the gate.
    EXPECT_EQ(line[0]->tag(), "Friend");
    EXPECT_NE(line[1]->GetComponent<ColorSwap>(), nullptr);
    EXPECT_EQ(line[0]->GetComponent<engine::MeshRenderer>()->sharedMaterial().get(), Mat(0));
    EXPECT_TRUE(OnLine(3).empty());

    gm().laserCanDestroy = true;
    BuildText(Lines({{}, {"", "", "", "G|0|1|1|1|0|0|0|0|5|"}, {"", "", "", onGate}}));
    Step(3);
    EXPECT_EQ(OnLine(2).size(), 1u);
    EXPECT_TRUE(OnLine(3).empty());
}

TEST_F(ContactsTest, GlassBreaksUnderTheBallOrAHardHitOnly) {
    BuildText(Lines({{}, {}, {"", "", "", "K|0|1|1|1|0|0|0|0|2|"}}));
    Run(4.0f);
    EXPECT_TRUE(GameManager::isRunning);
    auto line = OnLine(3);
    ASSERT_EQ(line.size(), 1u);  // the shards, in the glass's place
    EXPECT_EQ(line[0]->GetComponent<Glass>(), nullptr);
    EXPECT_EQ(line[0]->transform().childCount(), 4);
    EXPECT_EQ(level().allObstacles.size(), 2u);
    Release();

    struct Case {
        float speed;
        bool breaks;
    };
    for (const Case& c : {Case{15.0f, false}, Case{25.0f, true}}) {
        BuildText(Lines({{}, {}, {"", "", kBlock, "K|0|1|1|1|0|0|0|0|2|"}}));
        Step();
        auto row = OnLine(3);
        const engine::Ref<engine::GameObject> glass = row[1];
        row[0]->GetComponent<engine::Rigidbody>()->SetVelocity({c.speed, 0.0f, 0.0f});
        Step(20);
        EXPECT_EQ(!glass, c.breaks) << c.speed;
    }
}

TEST_F(ContactsTest, AHoleSwallowsTheBallAndEndsTheRunOnItsLine) {
    BuildText(Lines({{}, {}, {"", "", "", "P|0|20|10|10|0|0|0|0|6|"}}));
    Run(4.0f);
    EXPECT_FALSE(GameManager::isRunning);
    EXPECT_EQ(LevelGenerator::gameOverLine, 4);
    EXPECT_TRUE(ball().gameObject().activeSelf());  // it drops away, shrinking
    Release();
    Seconds(1.0f);
    EXPECT_LT(ball().transform().localScale().x, 0.9f);
}

TEST_F(ContactsTest, TheHoleTriggerSwitchesLayersAndLetsAShallowBallOut) {
    BuildText(Lines({{}, {}, {"", "", "", "P|0|20|10|10|0|0|0|0|6|"}}));
    HoleTrigger* trigger = OnLine(3)[0]->GetComponentInChildren<HoleTrigger>(true);
    ASSERT_NE(trigger, nullptr);
    engine::Collider* ballCollider = ball().GetComponent<engine::Collider>();
    trigger->OnTriggerEnter(*ballCollider);
    EXPECT_TRUE(ball().touchController->inHole);
    EXPECT_EQ(ball().rb->mass(), HoleTrigger::kHoleMass);
    EXPECT_EQ(ball().gameObject().layer(), engine::LayerMask::NameToLayer("HolePlayer"));
    trigger->OnTriggerExit(*ballCollider);  // local depth 0: not sunk
    EXPECT_FALSE(ball().touchController->inHole);
    EXPECT_EQ(ball().rb->mass(), PlayerController::kWholeMass);
    EXPECT_EQ(ball().gameObject().layer(), engine::LayerMask::NameToLayer("Player"));
    // Obstacles sink through and come back to their own layer.
    BuildText(Lines({{}, {}, {kBlock, "", "", "P|0|20|10|10|0|0|0|0|6|"}}));
    trigger = OnLine(3)[1]->GetComponentInChildren<HoleTrigger>(true);
    engine::GameObject* block = OnLine(3)[0];
    trigger->OnTriggerEnter(*block->GetComponent<engine::Collider>());
    EXPECT_EQ(block->layer(), engine::LayerMask::NameToLayer("HoleObstacles"));
    trigger->OnTriggerExit(*block->GetComponent<engine::Collider>());
    EXPECT_EQ(block->layer(), engine::LayerMask::NameToLayer("Obstacle"));
}

TEST_F(ContactsTest, LeavingTheBorderZoneEndsTheRunAtTheLineReached) {
    struct Case {
        float linesUp;  // the ball's height, as a line number from the top
        int gameOverLine;
        int bestHeight;
    };
    // N = 20: line 19 is the bottom one; the ball starts lines below it.
    for (const Case& c : {Case{6.0f, 7, 13}, Case{6.4f, 7, 13}, Case{19.0f, 20, 2}, Case{30.0f, 20, 2},
                          Case{1.0f, 2, 18}}) {
        SCOPED_TRACE(c.linesUp);
        BuildText(Lines(std::vector<std::vector<std::string>>(19)));
        Run(0.5f);
        ASSERT_TRUE(GameManager::isRunning);
        BorderTrigger* border = gm().cameraController->bottomLimit->GetComponent<BorderTrigger>();
        engine::Collider* ballCollider = ball().GetComponent<engine::Collider>();
        border->OnTriggerEnter(*ballCollider);
        EXPECT_TRUE(ball().touchController->inHole);
        level().bestHeight = 2;
        const engine::Vector3 at = ball().transform().position();
        ball().transform().SetPosition({at.x, level().startPos_y - level().step * (c.linesUp - 1.0f), at.z});
        border->OnTriggerExit(*ballCollider);
        EXPECT_FALSE(GameManager::isRunning);
        EXPECT_EQ(LevelGenerator::gameOverLine, c.gameOverLine);
        EXPECT_EQ(level().bestHeight, c.bestHeight);
        Release();
        // The crash flash, then the restart panel (no video here) back to the menu.
        Seconds(1.2f);
        Press("UIManager.closeRestartPanel");
        Seconds(0.5f);
    }
}

}  // namespace
}  // namespace skorvel::game::testing

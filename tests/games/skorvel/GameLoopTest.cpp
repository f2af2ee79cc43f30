// The play loop: camera speeds from the speed table, steering from the finger, the continue
// countdown and its two ends, the level end with its cycle panel, and the first launch.
#include <cmath>

#include "SkorvelFixture.h"
#include "games/skorvel/CameraController.h"
#include "games/skorvel/SaveLoadManager.h"
#include "games/skorvel/TouchController.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"

namespace skorvel::game::testing {
namespace {

using engine::PlayerPrefs;
using engine::Vector3;

// A level with nothing in it: the finish is close and there is nothing to hit.
const std::string kEmptyLevel = "H;a;b;c;P0;e;f;g\n1;;;;;;;\n2;;;;;;;\n";

class GameLoopTest : public SkorvelTest {
protected:
    void Start(int lvl, int cycle) {
        PlayerPrefs::SetInt("lvl", lvl);
        PlayerPrefs::SetInt("levelCycle", cycle);
        LoadGame();
    }
    static void Down() {
        engine::InputInjector::FingerDown(0, {270.0f, 300.0f});
        Step();
    }
    static void Up() {
        engine::InputInjector::FingerUp(0, {270.0f, 300.0f});
        Step();
    }
    static float CameraVelocity() { return gm().cameraController->rigid->velocity().y; }
    static std::string Timer() { return ui().txts.txt_timer->text(); }
};

TEST_F(GameLoopTest, TheSpeedTableSetsTheCameraSpeedOfARun) {
    struct Case {
        int lvl;
        int cycle;
        bool buildMode;
        float buildSpeed;
        float speed;
    };
    const Case cases[] = {
        {1, 0, false, 1, 1.275f}, {3, 0, false, 1, 1.275f}, {4, 0, false, 1, 1.5f},  {120, 1, false, 1, 1.6f},
        {250, 2, false, 1, 1.7f}, {400, 3, false, 1, 1.8f}, {900, 8, false, 1, 1.8f}, {4, 0, true, 0.1f, 1.0f},
        {4, 0, true, 0.01f, 1.0f}, {4, 0, true, 1.5f, 1.5f},
    };
    Start(1, 0);
    EXPECT_EQ(gm().speedList, (std::vector<int>{100, 150, 160, 170, 180}));
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("lvl", c.lvl);
        PlayerPrefs::SetInt("levelCycle", c.cycle);
        BuildManager::isBuildModeActive = c.buildMode;
        gm().buildModeCamSpeed = c.buildSpeed;
        EXPECT_NEAR(gm().chooseCameraSpeed(), c.speed, 1e-5f) << c.lvl << "/" << c.cycle;
    }
}

TEST_F(GameLoopTest, TheCameraRisesAtItsSpeedFromTheFirstTouchAndStopsOnReset) {
    struct Case {
        int lvl;
        float unitsPerSecond;
    };
    for (const Case& c : {Case{2, 2.754f}, Case{4, 3.24f}}) {
        Start(c.lvl, 0);
        const float y0 = gm().cameraController->transform().position().y;
        EXPECT_NEAR(y0, CameraController::kInitPos.y, 1e-5f);
        EXPECT_EQ(CameraVelocity(), 0.0f);
        Down();
        EXPECT_TRUE(GameManager::isRunning);
        EXPECT_NEAR(CameraVelocity(), c.unitsPerSecond, 1e-4f);
        Seconds(1.0f);
        EXPECT_NEAR(gm().cameraController->transform().position().y - y0, c.unitsPerSecond, 0.1f);
        Up();
        gm().resetGame(false);
        EXPECT_EQ(CameraVelocity(), 0.0f);
        EXPECT_NEAR(gm().cameraController->transform().position().y, y0, 1e-5f);
    }
}

TEST_F(GameLoopTest, TheViewIsFittedToTheScreen) {
    engine::Screen::SetInitialResolution(1080, 1920);
    Start(1, 0);
    EXPECT_NEAR(gm().cameraController->mainCam->orthographicSize(), 1920.0f / 1080.0f * 3.75f, 1e-4f);
    EXPECT_NEAR(level().screen_width, 7.5f, 1e-4f);
    // The bottom limit rides with the camera at the lower edge of the view.
    const float below = gm().cameraController->bottomLimit->position().y - gm().cameraController->transform().position().y;
    Down();
    Seconds(1.0f);
    EXPECT_NEAR(gm().cameraController->bottomLimit->position().y - gm().cameraController->transform().position().y, below, 1e-3f);
}

TEST_F(GameLoopTest, TheFingerSteersTheBallEachPhysicsStep) {
    Start(4, 0);
    BuildText(kEmptyLevel);
    BuildManager::isBuildModeActive = false;
    TouchController& touch = *ball().touchController;
    engine::Rigidbody& rb = *ball().rb;
    // The touch that starts the run only records where the finger is.
    engine::InputInjector::FingerDown(0, {270.0f, 300.0f});
    StepFixed();
    ASSERT_TRUE(GameManager::isRunning);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-4f);
    // Held still, the ball is pulled along with the camera.
    const float vc = CameraVelocity();
    StepFixed();
    EXPECT_NEAR(rb.velocity().y, vc / 4.2f, 1e-3f);
    // A jump of 100 pixels counts as 42.
    const Vector3 v = rb.velocity();
    engine::InputInjector::FingerMove(0, {370.0f, 300.0f});
    StepFixed();
    EXPECT_NEAR(rb.velocity().x, v.x + 42.0f * touch.sensitivity - v.x / 5.0f, 1e-2f);
    EXPECT_NEAR(rb.velocity().y, v.y + vc / 4.2f - v.y / 5.0f, 1e-2f);
    // Released while faster than the camera: left alone.
    rb.SetVelocity({0.0f, vc * 2.0f, 0.0f});
    engine::InputInjector::FingerUp(0, {370.0f, 300.0f});
    StepFixed();
    EXPECT_NEAR(rb.velocity().y, vc * 2.0f, 1e-3f);
    // Released while slower: eased towards the camera's pace.
    rb.SetVelocity({0.0f, 1.0f, 0.0f});
    StepFixed();
    EXPECT_NEAR(rb.velocity().y, 1.0f + (1.0f + (vc - 1.0f) * 0.2f) / 4.2f - 1.0f / 5.0f, 1e-3f);
    // In a hole or the border zone the finger does nothing.
    touch.inHole = true;
    rb.SetVelocity(Vector3::zero());
    StepFixed();
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-3f);
}

class ContinueTest : public GameLoopTest {
protected:
    // A run that ends on an enemy, with the continue offer opened as a ready video would.
    void DieAndOffer() {
        Start(4, 0);
        BuildText("H;a;b;c;P0;e;f;g\n1;;;;;;;\n2;;;;;;;\n3;;;;K|1|1|1|1|0|0|0|0|0|;;;\n");
        Down();
        for (int i = 0; i < 400 && GameManager::isRunning; ++i) Step();
        ASSERT_FALSE(GameManager::isRunning);
        Up();
        // The flash lasts one real second; with no video in a bare scene the restart panel follows,
        // so swap it for the offer a ready video would have made.
        Seconds(1.1f);
        ui().setActivePanel(ui().panels.pnl_restart.Get(), false, 0.0f);
        ui().openContinuePanel();
    }
};

TEST_F(ContinueTest, TheCountdownRunsFromTenToZeroInRealTimeThenDeclines) {
    DieAndOffer();
    EXPECT_EQ(engine::Time::timeScale(), UIManager::kSlowMotionScale);
    EXPECT_EQ(Timer(), "10");
    EXPECT_NEAR(ui().imgs.img_continueCountDownBar->fillAmount(), 1.0f, 0.01f);
    Seconds(0.5f);
    EXPECT_EQ(Timer(), "10");
    Seconds(0.55f);
    EXPECT_EQ(Timer(), "9");
    // The decline button comes up two real seconds after the panel, in slow motion too.
    engine::Button* decline = ui().btns.btn_noThanks.Get();
    EXPECT_FALSE(decline->interactable());
    Seconds(1.5f);
    EXPECT_TRUE(decline->interactable());
    EXPECT_NEAR(ui().imgs.img_continueCountDownBar->fillAmount(), 1.0f - 2.55f / 10.0f, 0.02f);
    Seconds(5.0f);
    EXPECT_EQ(Timer(), "3");
    Seconds(2.5f);
    EXPECT_EQ(Timer(), "0");
    EXPECT_FALSE(ui().panels.pnl_touch->activeSelf());
    Seconds(0.25f);
    // Declined by the clock: a fresh run of the same level waits behind the touch panel.
    EXPECT_TRUE(ui().panels.pnl_touch->activeSelf());
    EXPECT_FALSE(GameManager::isContinueUsed);
    EXPECT_EQ(ui().alreadyFilled, 0.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(LevelGenerator::gameOverLine, level().data_column_length);
}

TEST_F(ContinueTest, TheProgressTrackKeepsItsOwnTransparencyThroughTheOffer) {
    const auto trackAlpha = [&] {
        return ui().imgs.img_bar->transform().parent()->GetComponent<engine::Image>()->color().a;
    };
    DieAndOffer();
    const float before = 0.25f;
    Seconds(2.5f);
    EXPECT_NEAR(trackAlpha(), before, 1e-4f) << "shown on the offer";
    Press("UIManager.closeContinuePanel");
    Seconds(1.0f);
    EXPECT_NEAR(trackAlpha(), before, 1e-4f) << "back in play";
}

TEST_F(ContinueTest, TheDeclineButtonEndsItAtOnce) {
    DieAndOffer();
    Seconds(2.5f);
    Press("UIManager.closeContinuePanel");
    EXPECT_TRUE(ui().panels.pnl_touch->activeSelf());
    EXPECT_FALSE(GameManager::isContinueUsed);
    const std::string before = Timer();
    Seconds(3.0f);
    EXPECT_EQ(Timer(), before);  // the countdown stopped
}

TEST_F(ContinueTest, ARewardContinuesFromTheLineReached) {
    DieAndOffer();
    EXPECT_EQ(LevelGenerator::gameOverLine, 4);
    Seconds(3.0f);
    const float fill = ui().fillRate;  // progress so far
    ASSERT_GT(fill, 0.1f);
    GetGameHooks(MainAll::_PlaySkorvel).reward();
    EXPECT_FALSE(ui().panels.pnl_touch->activeSelf());
    Seconds(0.25f);
    EXPECT_TRUE(ui().panels.pnl_touch->activeSelf());
    EXPECT_TRUE(GameManager::isContinueUsed);
    EXPECT_NEAR(ui().alreadyFilled, fill, 1e-4f);
    EXPECT_NEAR(level().startPos_y, level().camHeight + level().step * 6.0f, 1e-4f);  // game-over line + 2
    const std::string frozen = Timer();
    Seconds(2.0f);
    EXPECT_EQ(Timer(), frozen);
    // The next run starts from the continuation; a reward arriving mid-run only closes panels.
    Down();
    ASSERT_TRUE(GameManager::isRunning);
    GetGameHooks(MainAll::_PlaySkorvel).reward();
    Seconds(0.5f);
    EXPECT_TRUE(GameManager::isRunning);
    EXPECT_FALSE(ui().panels.pnl_touch->activeSelf());
}

TEST_F(GameLoopTest, FinishingALevelAdvancesItAndAHundredOpensTheCyclePanelOnce) {
    Start(100, 0);
    BuildText(kEmptyLevel);
    Down();
    for (int i = 0; i < 600 && GameManager::isRunning; ++i) Step();
    ASSERT_FALSE(GameManager::isRunning);
    Up();
    EXPECT_NEAR(ui().imgs.img_bar->fillAmount(), 1.0f, 1e-5f);
    EXPECT_EQ(SaveLoadManager::getLevel(), 100);
    Seconds(1.6f);
    EXPECT_EQ(SaveLoadManager::getLevel(), 101);
    EXPECT_EQ(SaveLoadManager::getLevelCycle(), 1);
    EXPECT_TRUE(ui().panels.pnl_gameEnd->GetComponent<engine::Image>()->enabled());
    EXPECT_FALSE(ui().panels.pnl_touch->activeSelf());
    Seconds(0.5f);
    Press("UIManager.closeEndGamePanel");
    EXPECT_TRUE(ui().panels.pnl_touch->activeSelf());
    EXPECT_EQ(ui().txts.txt_lvlStart->text(), "101");
    EXPECT_EQ(ui().txts.txt_lvlEnd->text(), "102");
    // The next finish builds the next level straight away; out of build mode it runs at the second
    // cycle's speed.
    BuildManager::isBuildModeActive = false;
    EXPECT_NEAR(gm().chooseCameraSpeed(), 1.6f, 1e-5f);
    BuildManager::isBuildModeActive = true;
    Seconds(0.5f);  // the closing panel's fade
    Down();
    for (int i = 0; i < 600 && GameManager::isRunning; ++i) Step();
    Up();
    Seconds(1.6f);
    EXPECT_EQ(SaveLoadManager::getLevel(), 102);
    EXPECT_EQ(SaveLoadManager::getLevelCycle(), 1);
    EXPECT_TRUE(ui().panels.pnl_touch->activeSelf());
    EXPECT_FALSE(ui().panels.pnl_gameEnd->GetComponent<engine::Image>()->enabled());
}

TEST_F(GameLoopTest, TheFirstLaunchSpreadsTheRatePromptAndIsDoneOnce) {
    LoadGame();
    EXPECT_EQ(SaveLoadManager::getLevelCycle(), 0);
    const int last = SaveLoadManager::getLastRate();
    EXPECT_GE(last, 0);
    EXPECT_LE(last, 99);
    engine::SceneManager::LoadScene("Game");
    Step(2);
    gm().FirstLaunchProcess();
    EXPECT_EQ(SaveLoadManager::getLevelCycle(), 0);
    EXPECT_EQ(SaveLoadManager::getLastRate(), last);
}

TEST_F(GameLoopTest, AContinuationOutlivesALeaveAndReturn) {
    Start(4, 0);
    LevelGenerator::gameOverLine = 10;
    GameManager::isContinueUsed = true;
    engine::SceneManager::LoadScene("Game");
    Step(2);
    EXPECT_NEAR(level().startPos_y, level().camHeight + level().step * 12.0f, 1e-4f);
}

}  // namespace
}  // namespace skorvel::game::testing

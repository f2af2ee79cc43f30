// Playing the tower: presses and releases, walls that stop or kill, the continue offer, scoring
// and fire mode, the finish, and what the idle ball leaves behind.
#include <cmath>

#include "BallDownFixture.h"
#include "games/balldown/CameraScaler.h"
#include "games/balldown/RoadSettings.h"
#include "games/balldown/Windows.h"
#include "platform/physics3d/Collider.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/ui/Text.h"
#include "shell/ads/AdsAll.h"

namespace skorvel::balldown::testing {
namespace {

class PlayTest : public BallDownTest {
protected:
    void SetUp() override {
        BallDownTest::SetUp();
        LoadGame();
    }
    // Holds until the ball has died or the frames run out; returns the frames held.
    static int HoldUntilDead(int maxFrames = 180) {
        Down();
        int frames = 1;
        while (!mover().isKilled() && frames < maxFrames) {
            Step();
            ++frames;
        }
        return frames;
    }
    static void HoldUntilStopped() {
        Down();
        for (int i = 0; i < 120 && !mover().isStopped() && !mover().isKilled(); ++i) Step();
    }
    static WndGameOver& gameOver() { return *ui().m_wndGameOver; }
};

int CountObjects(const std::string& name) {
    int n = 0;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true))
        n += t->gameObject().name() == name && !t->gameObject().IsMarkedForDestroy();
    return n;
}

TEST_F(PlayTest, AWallAsTheFirstContactOfAPressKills) {
    PlainTower(40);
    Walls(0, true);
    WaitForRest();
    HoldUntilDead(30);
    ASSERT_TRUE(mover().isKilled());
    EXPECT_TRUE(ball().IsKilled());
    EXPECT_EQ(game().numKilled(), 0);
    EXPECT_TRUE(gameOver().IsVisible());
    EXPECT_FALSE(gameOver().m_continue->activeSelf());
    EXPECT_TRUE(gameOver().m_restart->activeSelf());
}

TEST_F(PlayTest, AfterARingAWallStopsTheBallForAGraceTime) {
    PlainTower(40);
    Walls(1, true);
    WaitForRest();
    HoldUntilStopped();
    ASSERT_TRUE(mover().isStopped());
    EXPECT_EQ(game().numKilled(), 1);
    EXPECT_EQ(ball().KillCounter(), 1);
    // Released within the grace time: the ball lives and bounces over the wall.
    Up();
    EXPECT_FALSE(mover().isKilled());
    Seconds(1.0f);
    EXPECT_FALSE(mover().isKilled());
    EXPECT_GT(BodyY(), mover().RestPos().y - 0.01f);
    // A new press starts its count afresh: the wall is now its first contact.
    WaitForRest();
    HoldUntilDead(30);
    EXPECT_TRUE(mover().isKilled());
    EXPECT_EQ(game().numKilled(), 1);
}

TEST_F(PlayTest, HeldOnAWallTheBallDiesOnceTheGraceTimeHasPassed) {
    PlainTower(40);
    Walls(2, true);
    WaitForRest();
    HoldUntilStopped();
    ASSERT_TRUE(mover().isStopped());
    // A young press: 0.1 s of grace.
    EXPECT_NEAR(mover().AntiWallTime(), 0.1f, 1e-6f);
    int frames = 0;
    while (!mover().isKilled() && frames < 30) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(mover().isKilled());
    // The stop is timed by its physics step, up to a frame before the frame that shows it.
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 7);
    EXPECT_EQ(game().numKilled(), 2);
}

TEST_F(PlayTest, ACrashAfterMoreThanTenRingsOffersOneContinueByVideo) {
    struct Case {
        int rings;
        bool offered;
    };
    for (const Case c : {Case{10, false}, Case{11, true}}) {
        PlainTower(40);
        Walls(c.rings, true);
        WaitForRest();
        HoldUntilDead();
        Up();
        ASSERT_TRUE(mover().isKilled()) << c.rings;
        EXPECT_EQ(game().numKilled(), c.rings);
        EXPECT_EQ(gameOver().m_continue->activeSelf(), c.offered) << c.rings;
        EXPECT_EQ(Stats::Instance().scores(), 0);
        EXPECT_EQ(Stats::Instance().bestScores(), c.rings);
        if (!c.offered) {
            Press("UIProc.onClickRestart");
            continue;
        }
        // The video's reward continues the run above the first unbroken ring.
        Press("UIProc.onClickContinue");
        Seconds(2.0f);
        EXPECT_FALSE(gameOver().IsVisible());
        EXPECT_FALSE(mover().isKilled());
        EXPECT_FALSE(ball().IsKilled());
        EXPECT_TRUE(game().continueUsed());
        EXPECT_NEAR(mover().RestPos().y, Rings()[0]->transform().position().y, 1e-4f);
        // That ring's wall is the next press's first contact; no second offer.
        WaitForRest();
        HoldUntilDead(30);
        EXPECT_TRUE(mover().isKilled());
        EXPECT_FALSE(gameOver().m_continue->activeSelf());
    }
}

TEST_F(PlayTest, TheGameOverCountdownTakesTheContinueAwayAfterFiveAndAHalfSeconds) {
    PlainTower(40);
    Walls(12, true);
    WaitForRest();
    HoldUntilDead();
    Up();
    ASSERT_TRUE(gameOver().m_continue->activeSelf());
    EXPECT_FALSE(gameOver().m_noThanks->activeSelf());
    Seconds(1.0f);
    EXPECT_FALSE(gameOver().m_noThanks->activeSelf());
    EXPECT_EQ(gameOver().m_txtTimer->text(), "5");
    Seconds(0.5f);
    EXPECT_TRUE(gameOver().m_noThanks->activeSelf());
    Seconds(3.8f);
    EXPECT_TRUE(gameOver().m_continue->activeSelf());
    Seconds(0.3f);
    EXPECT_FALSE(gameOver().m_continue->activeSelf());
    EXPECT_TRUE(gameOver().m_restart->activeSelf());
}

TEST_F(PlayTest, WithNoVideoLoadedTheOfferShowsOnlyTheRestartButton) {
    engine::Services::localAds().SetFill(false);
    AdsAll::Instance->ShowVideo();  // uses up the loaded one
    Seconds(2.5f);
    PlainTower(40);
    Walls(12, true);
    WaitForRest();
    HoldUntilDead();
    Up();
    ASSERT_TRUE(mover().isKilled());
    EXPECT_FALSE(gameOver().m_continue->activeSelf());
    EXPECT_TRUE(gameOver().m_restart->activeSelf());
}

// At 40 units a second the ball crosses three rings' spacing in one step; every one still breaks.
TEST_F(PlayTest, AFastBallBreaksEveryRingItPasses) {
    PlainTower(60);
    mover().m_velocity = 40.0f;
    WaitForRest();
    Down();
    Step(12);
    const float y = BodyY();
    int above = 0;
    for (Figure* ring : Rings()) {
        const bool passed = ring->transform().position().y > y + 0.3f;
        above += passed;
        if (passed) {
            EXPECT_TRUE(ring->IsKilled());
        }
    }
    EXPECT_GT(above, 20);
    EXPECT_GE(game().numKilled(), above);
}

// The ball lands on the seam between a ring's normal part and its wall: the ring breaks, and the
// wall's push in that same step does not hold the ball back.
TEST_F(PlayTest, BrushingAWallOfTheRingItBreaksDoesNotSlowTheFall) {
    engine::FindObjectOfType<RotateSpin>()->m_speed = 0.0f;
    PlainTower(40);
    Step();
    Figure& ring = *Rings()[3];
    // The ball stands at 180 degrees round the tower's axis; part 0 ends there, part 1 begins.
    const float half = 180.0f / static_cast<float>(ring.m_parts.size());
    ring.transform().SetLocalRotation(engine::Quaternion::AngleAxis(180.0f - half, engine::Vector3::up()));
    std::vector<int> mask(RoadBuilder::kMaskSize, 0);
    mask[1] = 1;
    ring.SetMask(mask);
    WaitForRest();
    Down();
    Step(30);
    EXPECT_FALSE(mover().isStopped());
    EXPECT_TRUE(ring.IsKilled());
    // Half a second at six units a second.
    EXPECT_LT(BodyY(), -2.5f);
    EXPECT_GT(game().numKilled(), 9);
}

TEST_F(PlayTest, TheIdleBallBouncesClearOfTheNextRingAndLeavesNoSplashesBehind) {
    PlainTower(40);
    Seconds(10.0f);
    EXPECT_EQ(game().numKilled(), 0);
    // A bounce every half second, each with a splash burst that removes itself once played.
    EXPECT_LE(CountObjects("Splash(Clone)"), 2);
    WaitForRest();
    Down();
    Step(3);
    Up();
    const int broken = game().numKilled();
    EXPECT_GE(broken, 1);
    Seconds(5.0f);
    EXPECT_EQ(game().numKilled(), broken);
    EXPECT_LE(CountObjects("Splash(Clone)"), 2);
}

TEST_F(PlayTest, RingsScoreOneAndTwoWhileOnFireAndFireMakesTheBallATrigger) {
    PlainTower(40);
    FireBallProc& fire = *game().fire();
    fire.m_killsToStart = 1;
    fire.m_fillSpeed = 0.5f;
    WaitForRest();
    Down();
    for (int i = 0; i < 60 && game().numKilled() < 5; ++i) Step();
    Up();
    ASSERT_GE(game().numKilled(), 5);
    // The first two rings score 1 each (the second starts the fire); the rest 2.
    EXPECT_EQ(Stats::Instance().scores(), 2 + 2 * (game().numKilled() - 2));
    EXPECT_TRUE(fire.IsFire());
    EXPECT_TRUE(ball().IsFireMode());
    EXPECT_TRUE(ball().GetComponent<engine::Collider>()->isTrigger());
    // Fire ends with the meter: the ball is solid again.
    Seconds(2.5f);
    EXPECT_FALSE(fire.IsFire());
    EXPECT_FALSE(ball().IsFireMode());
    EXPECT_FALSE(ball().GetComponent<engine::Collider>()->isTrigger());
}

TEST_F(PlayTest, InFireModeTheBallBreaksWallsToo) {
    PlainTower(40);
    for (int k = 4; k < 10; ++k) Walls(k, true);
    FireBallProc& fire = *game().fire();
    fire.m_killsToStart = 1;
    fire.m_fillSpeed = 0.5f;
    WaitForRest();
    Down();
    for (int i = 0; i < 60 && game().numKilled() < 10; ++i) Step();
    Up();
    EXPECT_FALSE(mover().isKilled());
    EXPECT_GE(game().numKilled(), 10);
}

TEST_F(PlayTest, TheBreakPitchRisesPerRingAndSinksPerStepNeverBelowOne) {
    PlainTower(40);
    // A restart's pitch of 0 becomes 1 at the next step.
    EXPECT_FLOAT_EQ(game().pitch(), 0.0f);
    Step(1, engine::Time::fixedDeltaTime());
    EXPECT_FLOAT_EQ(game().pitch(), 1.0f);
    game().onBrickCrash();
    game().onBrickCrash();
    game().onBrickCrash();
    EXPECT_NEAR(game().pitch(), 1.18f, 1e-5f);
    Step(1, engine::Time::fixedDeltaTime());
    EXPECT_NEAR(game().pitch(), 1.18f - 0.011f, 1e-5f);
    Step(30, engine::Time::fixedDeltaTime());
    EXPECT_FLOAT_EQ(game().pitch(), 1.0f);
}

TEST_F(PlayTest, TheFinishWinsOnceAndTheNextLevelBuildsItsOwnTower) {
    PlainTower(6);
    WaitForRest();
    Down();
    for (int i = 0; i < 120 && !game().finished(); ++i) Step();
    ASSERT_TRUE(game().finished());
    Step(10);
    Up();
    EXPECT_FALSE(mover().isKilled());
    wndGameWin& win = *ui().m_wndGameWin;
    EXPECT_TRUE(win.IsVisible());
    EXPECT_EQ(win.m_txtComplete->text(), "Level 1\nCOMPLETED!");
    EXPECT_FALSE(win.m_instagram->activeSelf());
    // Further contacts with the platform change nothing.
    win.Hide();
    game().onFinish();
    EXPECT_FALSE(win.IsVisible());
    win.Show(true);
    // The next level's number rises first, so the tower is the new level's.
    road().m_selectLevel = -1;
    road().m_settings = ShippedRoadData().settings;
    Press("UIProc.onClickNext");
    EXPECT_EQ(Stats::Instance().level(), 2);
    EXPECT_EQ(game().numBricks(), ShippedRoadData().settings.at(1).length);
    EXPECT_FALSE(game().finished());
    EXPECT_TRUE(ui().m_mainMenu->IsVisible());
    EXPECT_EQ(ui().m_gameUI->m_txtNumL->text(), "2");
}

// Next on the win window starts the new tower as a fresh ball would: neither the glide onto the
// platform nor a bounce's squash left over from the finish breaks a ring before the first touch.
TEST_F(PlayTest, NextStartsTheNewTowerWithNothingOfTheFinishLeftOver) {
    struct Case {
        int level;
        int framesBeforeNext;  // after letting go on the platform
    };
    for (const Case c : {Case{1, 0}, Case{3, 60}, Case{6, 60}, Case{7, 60}}) {
        SCOPED_TRACE("next from level " + std::to_string(c.level) + " after " + std::to_string(c.framesBeforeNext) +
                     " frames");
        LoadGame(c.level);
        PlainTower(6);
        WaitForRest();
        Down();
        for (int i = 0; i < 120 && !game().finished(); ++i) Step();
        ASSERT_TRUE(game().finished());
        Up();
        Step(c.framesBeforeNext);
        road().m_selectLevel = -1;
        road().m_settings = ShippedRoadData().settings;
        Press("UIProc.onClickNext");
        ASSERT_EQ(Stats::Instance().level(), c.level + 1);
        Step(90);
        EXPECT_EQ(game().numKilled(), 0);
        EXPECT_FALSE(mover().isKilled());
    }
}

TEST_F(PlayTest, ABallArrivingInFireModeLosesItAndThenLands) {
    PlainTower(8);
    FireBallProc& fire = *game().fire();
    fire.m_killsToStart = 1;
    fire.m_fillSpeed = 0.5f;
    WaitForRest();
    Down();
    for (int i = 0; i < 120 && !game().finished(); ++i) Step();
    Up();
    EXPECT_TRUE(game().finished());
    EXPECT_FALSE(ball().IsFireMode());
    EXPECT_TRUE(ui().m_wndGameWin->IsVisible());
}

TEST_F(PlayTest, TheCameraFollowsTheBallUntilTwoRingsAreLeft) {
    PlainTower(12);
    const auto camera = [] { return game().m_camera->transform().position().y; };
    WaitForRest();
    Down();
    Step(4);
    Up();
    Seconds(1.0f);
    EXPECT_LT(camera(), -0.2f);
    EXPECT_NEAR(camera(), mover().Pos().y, 0.05f);
    // Down to two rings left: the camera stays put.
    for (int k = 0; k < 20 && game().numBricks() - game().numKilled() > 2; ++k) {
        WaitForRest();
        Down();
        Step(2);
        Up();
    }
    ASSERT_LE(game().numBricks() - game().numKilled(), 2);
    const float held = camera();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(camera(), held);
}

}  // namespace
}  // namespace skorvel::balldown::testing

/*
 * Checks the shooting rules by handing pool balls straight to colliders, so that no test depends
 * on aim or flight time. A typical test loads a level, starts play, clears the barriers, feeds
 * shots to the tower, a ring or the reward, and reads the score, the hit count and the stored
 * keys. Shots share the ball manager's counter with real play, so each one uses up a ball of the
 * level. Effects that play out over time, such as the tank's drive, the fail and the reward, are
 * reached by letting seconds pass, and the checks on both sides of a wait pin down when they
 * happen.
 */
#include <cmath>
#include <vector>

#include "FireBallFixture.h"
#include "games/fireball/CameraManager.h"
#include "games/fireball/HUD_Manager.h"
#include "games/fireball/TankAnimation.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"

namespace skorvel::fireball::testing {
namespace {

using engine::PlayerPrefs;

class PlayTest : public FireBallTest {
protected:
    // A pool ball fired at the tower, ready for a hit to be handed to it.
    BallElement& Shot(bool fireBall = false) {
        // The counter is the index of the next unfired ball. Advancing it after Fire keeps the
        // manager's count right, as if the player had shot, so there must still be an unfired ball
        // in the pool. The fire flag is set before Fire so that the ball starts its flight with
        // it.
        engine::GameObject* ball = balls().BallsList[static_cast<size_t>(balls().counter)].Get();
        auto* element = ball->GetComponent<BallElement>();
        element->isFireBall = fireBall;
        element->Fire(1);
        ++balls().counter;
        return *element;
    }
    // Looked up on every call, since the current base changes when a sub-level is cleared.
    static engine::Collider& TowerCatch() {
        return *BaseManager::instance->CurrentBase()->StaticCollider->GetComponent<engine::Collider>();
    }
    // Returns null when no collider has the tag. Callers ask again after a sector is destroyed,
    // because the earlier result went with it.
    static engine::Collider* FirstWith(const std::string& tag) {
        for (auto* c : rings().GetComponentsInChildren<engine::Collider>())
            if (c->gameObject().tag() == tag) return c;
        return nullptr;
    }
    static int Pieces() { return static_cast<int>(stack().stackList.size()); }
};

TEST_F(PlayTest, HoldingFiresAtAFallingIntervalAndReleasingResetsIt) {
    LoadGame(1);
    StartPlay();
    ClearBarriers();
    ASSERT_EQ(balls().thisUpdate, &BallsManager::GetInput);
    const engine::Vector2 at{270.0f, 400.0f};
    engine::InputInjector::FingerDown(0, at);
    std::vector<int> shotFrames;
    int last = balls().counter;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        // A shot shows only as a change of the counter, so the list holds the frames in which at
        // least one ball left.
        if (balls().counter != last) shotFrames.push_back(frame);
        last = balls().counter;
    }
    ASSERT_GE(shotFrames.size(), 15u);
    EXPECT_EQ(shotFrames.front(), 0) << "the timer ran out while waiting: the first frame fires";
    // A second model of the fire rate runs beside the game: every shot shortens the interval by
    // one step until it reaches the shortest.
    float interval = BallsManager::kStartInterval;
    for (size_t i = 1; i < shotFrames.size(); ++i) {
        const int gap = shotFrames[i] - shotFrames[i - 1];
        // The timer is looked at once a frame, so a fractional interval rounds up: 4.2 would mean
        // a gap of 5 frames.
        EXPECT_EQ(gap, static_cast<int>(std::ceil(interval))) << "shot " << i;
        EXPECT_GE(gap, 3);
        interval = std::max(BallsManager::kShortestInterval, interval - BallsManager::kIntervalStep);
    }
    // Read while the finger is still down, so that the single frame after release accounts for the
    // whole difference: one drain step.
    const float energy = balls().barCounter;
    const int shots = balls().perfectCount;
    EXPECT_GT(shots, 0);
    engine::InputInjector::FingerUp(0, at);
    Step();
    EXPECT_EQ(balls().perfectCount, 0);
    EXPECT_FLOAT_EQ(balls().fireRateDecrease, BallsManager::kStartInterval);
    EXPECT_NEAR(balls().barCounter, energy - BallsManager::kDrain, 1e-6f);
}

TEST_F(PlayTest, EachTagScoresByItsRule) {
    LoadGame(12);
    StartPlay();
    ClearBarriers();
    // A normal ball on the tower: one piece, the level number; a second entry changes nothing.
    int pieces = Pieces();
    BallElement& normal = Shot();
    normal.CheckCollistion(TowerCatch());
    // The repeated call stands for the same ball entering the collider twice. Without the ball's
    // own guard it would score 24 and take two pieces.
    normal.CheckCollistion(TowerCatch());
    EXPECT_EQ(gm().score, 12);
    EXPECT_EQ(Pieces(), pieces - 1);
    // A fire ball under the fever rules: one piece, twice the level.
    Shot(true).CheckCollistion(TowerCatch());
    // 12 from the normal ball plus 2 x 12 from the fire ball.
    EXPECT_EQ(gm().score, 36);
    EXPECT_EQ(Pieces(), pieces - 2);
    // The count starts one above the tower's pieces, the extra hit being the one the reward takes.
    // Two pieces are gone by now.
    EXPECT_EQ(hud().GetHitCount(), levels().HitValuesArray[0] + 1 - 2);
}

TEST_F(PlayTest, AFireBallOutsideTheFeverRulesTakesUpToFivePiecesAndTheirBalls) {
    LoadGame(4);
    StartPlay();
    ClearBarriers();
    gm().isV17_FeverMode_Trigger = false;
    while (Pieces() > 3) Shot().CheckCollistion(TowerCatch());
    Step(20);
    // The baselines are read after twenty frames, so that nothing left over from emptying the
    // tower counts towards the differences.
    const int64_t before = gm().score;
    const int counter = balls().counter;
    Shot(true).CheckCollistion(TowerCatch());
    EXPECT_EQ(Pieces(), 0);
    // Only three of the possible five pieces are left, and each pays the level number, so the gain
    // is 12.
    EXPECT_EQ(gm().score - before, 3 * 4);
    // One ball is the shot itself. The other two pieces fell without a ball of their own, so two
    // unfired balls are used up with them; otherwise more balls than needed hits would remain.
    EXPECT_EQ(balls().counter, counter + 1 + 2);
    EXPECT_EQ(balls().thisUpdate, &BallsManager::GetInput);
    EXPECT_EQ(hud().GetHitCount(), hud().rewardHitCount) << "the tower is done and the rings go down";
}

TEST_F(PlayTest, ANormalBallOnABarrierFailsTheLevelOnceAndAFireBallBreaksThrough) {
    LoadGame(3);
    // Two barriers, so one is left after a fire ball breaks the other.
    Parts ring;
    // Two separate runs of two cells give two sectors, each with its own Border and NearMissPart
    // colliders.
    for (int c : {2, 3, 20, 21}) ring.partArray[static_cast<size_t>(c)] = 1;
    ring.rotationDuration = 600;
    levels().CurrentPattern()->RingList = {ring};
    rings().GenerateRings();
    StartPlay();
    engine::Collider* near = FirstWith("NearMissPart");
    ASSERT_NE(near, nullptr);
    BallElement& grazing = Shot();
    grazing.CheckCollistion(*near);
    // A near miss pays ten times the level. The ball stays live afterwards, so the same ball can
    // still score 3 on the tower and bring the total to 33.
    EXPECT_EQ(gm().score, 30);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::NearMissCounter, 0), 1);
    EXPECT_TRUE(grazing.canAcceptCall);
    grazing.CheckCollistion(TowerCatch());
    EXPECT_EQ(gm().score, 33);

    engine::Collider* border = FirstWith("Border");
    ASSERT_NE(border, nullptr);
    // The collider hangs under a holder and the holder under the sector, so two steps up reach the
    // object that has to go.
    engine::Transform* sector = border->transform().parent()->parent();
    BallElement& fire = Shot(true);
    fire.CheckCollistion(*border);
    EXPECT_TRUE(fire.canAcceptCall) << "a fire ball flies on";
    EXPECT_TRUE(sector->gameObject().IsMarkedForDestroy());
    // The sector is only marked so far. A frame must pass before the search, or it could find the
    // same border again.
    Step();

    border = FirstWith("Border");
    ASSERT_NE(border, nullptr);
    BallElement& failing = Shot();
    // Three hits follow: the failing ball twice, then another ball. The destroyed counter must
    // still read 1, which shows that the guard belongs to the game and not just to the ball.
    failing.CheckCollistion(*border);
    failing.CheckCollistion(*FirstWith("Border"));
    Shot().CheckCollistion(*FirstWith("Border"));
    EXPECT_FALSE(gm().canAcceptCall);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::GetDestroyedCounter, 0), 1);
    EXPECT_EQ(balls().thisUpdate, nullptr);
    // The fail runs in stages: the tank is hit within the first second, and the continue screen
    // comes up only in the 1.1 seconds after that.
    Seconds(1.0f);
    EXPECT_TRUE(TankAnimation::instance->isDestroyTankCalled) << "the failed shot flew back";
    EXPECT_FALSE(CountinueScreen::instance->gameObject().activeSelf());
    Seconds(1.1f);
    EXPECT_TRUE(CountinueScreen::instance->gameObject().activeSelf());
}

// The swallow takes up to eight pieces and the shots in flight: afterwards the unfired balls are
// exactly the hits still needed, so a later refill fires every ball the reward needs.
TEST_F(PlayTest, ASwallowLeavesExactlyTheBallsStillNeeded) {
    struct Case {
        int pieces;   // left in the tower
        int inFlight; // live shots when the swallow starts
    };
    // The cases cover a tower smaller than the limit, one larger than it, more shots in flight
    // than pieces, and none in flight. With 12 pieces the swallow takes 8, scores 16 and leaves 4.
    for (const Case& c : {Case{3, 2}, Case{12, 3}, Case{2, 3}, Case{5, 0}}) {
        SetUp();
        LoadGame(2);
        gm().isV112_SwallowFever = true;
        StartPlay();
        ClearBarriers();
        while (Pieces() > c.pieces) Shot().CheckCollistion(TowerCatch());
        Step(20);
        for (int i = 0; i < c.inFlight; ++i) Shot();
        const int64_t score = gm().score;
        balls().SwallowFire();
        Step();
        const int taken = std::min(c.pieces, BallsManager::kSwallowPieces);
        EXPECT_EQ(gm().score - score, 2 * taken);
        // Slots from the counter on may be empty after a swallow, so the balls are counted one by
        // one and not taken from the pool size.
        int unfired = 0;
        for (int i = balls().counter; i < balls().poolSize(); ++i)
            if (balls().BallsList[static_cast<size_t>(i)]) ++unfired;
        EXPECT_EQ(unfired, hud().GetHitCount()) << c.pieces << " pieces, " << c.inFlight << " in flight";
        // A fail and a refill then fire all that is left.
        balls().GenerateBalls_Continue();
        Step();
        // After the refill the plain difference must match as well, so no empty slot may be left
        // between the counter and the end of the pool.
        EXPECT_EQ(balls().poolSize() - balls().counter, hud().GetHitCount());
        TearDown();
    }
}

TEST_F(PlayTest, AGemEndsTheSubLevelAndTheChestEndsTheLevel) {
    LoadGame(1);
    StartPlay();
    ClearBarriers();
    while (Pieces() > 0) Shot().CheckCollistion(TowerCatch());
    Seconds(0.3f);
    const int gems = keys::Gems();
    Gem* gem = BaseManager::instance->GemList[0]->GetComponent<Gem>();
    Shot().CheckCollistion(*gem->GetComponent<engine::Collider>());
    // The gem pays at once and the pattern number moves on in the same call, but hits stay refused
    // until the tank has arrived.
    EXPECT_EQ(keys::Gems(), gems + 1);
    EXPECT_FALSE(gm().canAcceptCall);
    EXPECT_EQ(levels().currentPatternNo, 1);
    // The tank drives three legs and starts the second sub-level on arrival.
    Seconds(6.0f);
    ASSERT_TRUE(gm().canAcceptCall);
    ClearBarriers();
    Seconds(2.0f);
    while (Pieces() > 0) Shot().CheckCollistion(TowerCatch());
    Seconds(0.3f);
    Gem* chest = BaseManager::instance->GemList[1]->GetComponent<Gem>();
    EXPECT_FALSE(chest->isGem);
    for (int i = 0; i < LevelManager::kChestHits; ++i) Shot().CheckCollistion(*chest->GetComponent<engine::Collider>());
    // The colour index goes round the array: ten hits on four colours would end at 2.
    EXPECT_EQ(chest->colorCounter, LevelManager::kChestHits % static_cast<int>(chest->particleColorArray.size()));
    // The gems are still unpaid after 1.2684 seconds and must be there 0.15 later, so the payout
    // falls between the two checks.
    Seconds(0.9849f + 0.0335f + 0.25f);
    EXPECT_EQ(keys::Gems(), gems + 1);
    Seconds(0.15f);
    // The first sub-level's gem is taken off, leaving the chest's own 5 to 9.
    const int reward = keys::Gems() - gems - 1;
    EXPECT_GE(reward, 5);
    EXPECT_LE(reward, 9);
    // The stored level does not move with the payout. It has become 2 by the time the clear screen
    // is up, while the screen's text still names level 1.
    EXPECT_EQ(keys::StoredLevel(), 1);
    Seconds(1.0f + 1.0f + 0.1f);
    EXPECT_TRUE(LevelClearScreen::instance->gameObject().activeSelf());
    EXPECT_NE(LevelClearScreen::instance->LevelClearText->text().find('1'), std::string::npos);
    EXPECT_EQ(keys::StoredLevel(), 2);
}

TEST_F(PlayTest, ASecondClearOrFailBeforePlayResumesChangesNothing) {
    LoadGame(1);
    StartPlay();
    // The first fail closes the level to further results. The second fail must not count again,
    // and the late clear must not advance the pattern.
    gm().LevelFail();
    gm().LevelFail();
    gm().SubLevelClear();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::GetDestroyedCounter, 0), 1);
    EXPECT_EQ(levels().currentPatternNo, 0);
    // The continue screen needs about two seconds to open, and the reward hook is called only once
    // it should be showing.
    Seconds(2.2f);
    // The continue by video arrives through the shell's hook for game index 2.
    GetGameHooks(MainAll::_PlayFireBall).reward();
    EXPECT_TRUE(gm().canAcceptCall);
    EXPECT_FALSE(CountinueScreen::instance->gameObject().activeSelf());
    EXPECT_EQ(balls().thisUpdate, &BallsManager::GetInput);
    EXPECT_FALSE(TankAnimation::instance->isDestroyTankCalled);
}

TEST_F(PlayTest, TheTowerRisesIntoPlaceAndStepsDownAPieceAHit) {
    LoadGame(1);
    const float rest = stack().defaultPos.y;
    const int n = Pieces();
    ASSERT_EQ(n, levels().HitValuesArray[0]);
    StartPlay();
    EXPECT_NEAR(stack().transform().localPosition().y, rest, 1e-4f);
    EXPECT_TRUE(stack().isStackOut);
    ClearBarriers();
    // Each hit lowers the tower by one piece height, and the steps add up even when the hits come
    // in the same frame. The 0.2 seconds let the movement finish.
    for (int i = 0; i < 3; ++i) Shot().CheckCollistion(TowerCatch());
    Seconds(0.2f);
    EXPECT_NEAR(stack().transform().localPosition().y, rest - 3 * StackManager::kPieceHeight, 1e-4f);
    // A rebuilt tower starts 0.55 (n + 1) - 0.5 below its rest.
    stack().ClearStack();
    stack().AssignCurrentTower(0, 20);
    Step();
    // For 20 pieces that is 11.55 - 0.5 = 11.05 below. A single frame has passed, so the rise has
    // not begun to change the height.
    EXPECT_NEAR(stack().transform().localPosition().y, rest - 0.55f * 21.0f + 0.5f, 1e-4f);
    stack().ClearStack();
    // Removing from an empty tower must simply do nothing; getting past this line is the whole
    // check.
    stack().RemoveLast();
}

TEST_F(PlayTest, ThreeSubLevelsShowThreeBasesInAZigzag) {
    // Not every level has three parts, so the loop looks for the first from 11 to 39 that does and
    // tests that one alone. Both ways out of a pass call TearDown, to match the SetUp at its
    // start.
    for (int level = 11; level < 40; ++level) {
        SetUp();
        LoadGame(level);
        if (levels().subLevelCount != 3) {
            TearDown();
            continue;
        }
        auto& bases = BaseManager::instance->BaseArray;
        EXPECT_TRUE(bases[2]->gameObject().activeSelf());
        EXPECT_FALSE(bases[3]->gameObject().activeSelf());
        EXPECT_TRUE(bases[2]->BossLevelText->gameObject().activeSelf());
        EXPECT_FALSE(bases[1]->BossLevelText->gameObject().activeSelf());
        // Only the last base carries the chest; the ones before it hold gems.
        EXPECT_FALSE(BaseManager::instance->GemList[2]->GetComponent<Gem>()->isGem);
        EXPECT_TRUE(BaseManager::instance->GemList[1]->GetComponent<Gem>()->isGem);
        for (int i = 1; i < 3; ++i) {
            engine::Vector3 p = bases[static_cast<size_t>(i - 1)]->StackPos->position();
            // The stack position has a height of its own, so it is brought down to base height
            // first. Otherwise the slope would be included in the step length.
            p.y = BaseManager::kBaseHeight;
            const engine::Vector3 step = bases[static_cast<size_t>(i)]->transform().position() - p;
            EXPECT_NEAR(step.magnitude(), BaseManager::kStep, 1e-4f);
            // The angle is measured from +Z towards +X, in degrees. Odd bases must lean to the
            // negative side and even ones to the positive, each by about ten degrees or more.
            const float angle = std::atan2(step.x, step.z) * 57.29578f;
            if (i % 2 == 1) {
                EXPECT_LT(angle, -9.9f);
            } else {
                EXPECT_GT(angle, 9.9f);
            }
        }
        TearDown();
        return;
    }
    FAIL() << "no three-part level";
}

TEST_F(PlayTest, TheDeviceProbeSortsDevicesByTheirMeanFrameRate) {
    struct Case {
        float frame;
        int quality;
    };
    // 50 frames a second still gives level 1 and 60 gives level 2, so the border lies between
    // them.
    for (const Case& c : {Case{1.0f / 50.0f, 1}, Case{1.0f / 60.0f, 2}, Case{1.0f / 40.0f, 1}}) {
        SetUp();
        engine::SceneManager::LoadScene("GamePlay");
        // Seven seconds of frames at the case's own length, about 350 at 50 a second, so the mean
        // the probe sees is the rate under test.
        for (int i = 0; i < static_cast<int>(7.0f / c.frame); ++i) engine::Engine::Frame(c.frame);
        EXPECT_EQ(PlayerPrefs::GetInt(keys::QualityControl, 0), c.quality) << c.frame;
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.quality);
        TearDown();
    }
}

TEST_F(PlayTest, TheFirstStartMovesOldSkinKeysOnceAndGrantsNewSkinGemsOnce) {
    PlayerPrefs::SetInt("Unlock_Cannon_2", 1);
    // The old format keeps the selected cannon as a number. After set-up the same key holds the
    // name as a string.
    PlayerPrefs::SetInt(keys::SelectedCannon, 2);
    PlayerPrefs::SetInt(keys::Gem, 40);
    engine::SceneManager::LoadScene("GamePlay");
    Step();
    // Set between the scene's first frame and its set-up, as the start-up code reads the flag
    // within the next 0.3 seconds.
    gm().isV112_NewSkins = true;
    Seconds(0.3f);
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Cannon_Whale", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedOnce_Whale", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetString(keys::SelectedCannon, ""), "Whale");
    EXPECT_EQ(PlayerPrefs::GetInt(keys::SkinSet, 0), 1);
    EXPECT_EQ(keys::Gems(), FireBallGameManager::kFirstGems);
    EXPECT_EQ(TankAnimation::instance->CurrentTank->myName, "Whale");
    // The second start meets a stored SkinSet of 1. The gems must stay at 40, and the old key for
    // cannon 3 must no longer be converted.
    PlayerPrefs::SetInt(keys::Gem, 40);
    PlayerPrefs::SetInt("Unlock_Cannon_3", 1);
    engine::SceneManager::LoadScene("GamePlay");
    Step();
    gm().isV112_NewSkins = true;
    Seconds(0.3f);
    EXPECT_EQ(keys::Gems(), 40);
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Cannon_Octopus", 0), 0);
}

TEST_F(PlayTest, ATallScreenWidensTheView) {
    struct Case {
        int width, height;
        float fov;
    };
    // Height over width is 2.0, 1.9 and about 1.78. Only the first widens the view, so the border
    // lies above 1.9 and not above 2.0.
    for (const Case& c : {Case{1080, 2160, 65.0f}, Case{1000, 1900, 60.0f}, Case{540, 960, 60.0f}}) {
        SetUp();
        // The resolution has to be set before the level loads, because the camera's view is chosen
        // during loading.
        engine::Screen::SetInitialResolution(c.width, c.height);
        LoadGame(1);
        EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView(), c.fov) << c.width << "x" << c.height;
        TearDown();
    }
}

}  // namespace
}  // namespace skorvel::fireball::testing

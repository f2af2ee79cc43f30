/*
 * Checks what the player sees and feels: palettes, worlds, particle bursts, the shooter and the
 * fever. Each test loads the game scene, then drives the managers through their static instances,
 * usually by changing the stored level or a flag and calling the method that reads it again. That
 * state lives in shared objects already set up by the scene load, so tests reset or copy the
 * values they are about to compare. The fever test goes further and plays through input, frames
 * and a collision.
 */
#include <string>

#include "FireBallFixture.h"
#include "games/fireball/BlinkEffect.h"
#include "games/fireball/ColorManager.h"
#include "games/fireball/HUD_Manager.h"
#include "games/fireball/Particles_Manager.h"
#include "games/fireball/TankAnimation.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Haptics.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"

namespace skorvel::fireball::testing {
namespace {

class LookTest : public FireBallTest {};

TEST_F(LookTest, PalettesFollowTheLevelAndTheFeverSwapsTwoColours) {
    LoadGame(1);
    ColorManager& colors = *ColorManager::instance;
    ASSERT_EQ(colors.ColorIndexes.size(), 5u);
    const engine::Color32 first = colors.CurrentColorObj.BaseColor;
    // Five palettes repeat, so levels 1, 6 and 11 share one, while level 5 lands on index 4, the
    // last.
    for (int level : {6, 11}) {
        engine::PlayerPrefs::SetInt(keys::CurrentLevel, level);
        colors.SetColor();
        EXPECT_EQ(colors.CurrentColorObj.BaseColor, first) << level;
    }
    engine::PlayerPrefs::SetInt(keys::CurrentLevel, 5);
    colors.SetColor();
    EXPECT_EQ(colors.counter, 4);
    // A copy, taken before the boost overwrites parts of the current palette; it is the reference
    // for what must stay and what must come back.
    const ColorClass level5 = colors.CurrentColorObj;
    colors.ActivateBoostMode();
    EXPECT_EQ(colors.CurrentColorObj.BaseColor, colors.BoostTheme.BaseColor);
    EXPECT_EQ(colors.CurrentColorObj.ColliderParentColor, colors.BoostTheme.ColliderParentColor);
    EXPECT_EQ(colors.CurrentColorObj.PillarColor, level5.PillarColor);
    colors.DeactivateBoostMode();
    EXPECT_EQ(colors.CurrentColorObj.BaseColor, level5.BaseColor);
    EXPECT_EQ(colors.CurrentColorObj.StackArray, level5.StackArray);
}

TEST_F(LookTest, WithoutAnAssignerAPaletteIsOnlyCopied) {
    LoadGame(1);
    Seconds(1.5f);
    ColorManager& colors = *ColorManager::instance;
    engine::Object::DestroyImmediate(engine::FindObjectOfType<ColorAssigner>());
    ASSERT_TRUE(ColorManager::changeColor.empty());
    // Switched off first, so that a flash triggered by SetColor would show as the object being
    // active again.
    BlinkEffect::instance->gameObject().SetActive(false);
    engine::PlayerPrefs::SetInt(keys::CurrentLevel, 2);
    colors.SetColor();
    EXPECT_EQ(colors.counter, 1);
    EXPECT_FALSE(BlinkEffect::instance->gameObject().activeSelf()) << "no flash without a listener";
}

TEST_F(LookTest, TheFirstWorldFlagWinsAndRocksFollowTheWorld) {
    LoadGame(1);
    ThemeManager& theme = *ThemeManager::instance;
    // Loading level 1 has already chosen a world, and its flag could win over the two set here.
    theme.ClearWorldFlags();
    theme.isIceTheme = theme.isDesertTheme = true;
    theme.SetTheme();
    EXPECT_TRUE(theme.IceTerrain->activeSelf());
    EXPECT_FALSE(theme.DesertTerrain->activeSelf());
    EXPECT_FALSE(theme.SeaWater->activeSelf());
    EXPECT_FALSE(theme.ChocolateWater->activeSelf());
    theme.ClearWorldFlags();
    theme.isSuperBowl = true;
    theme.SetTheme();
    auto* group = engine::FindObjectOfType<RockParentElement>(true);
    ASSERT_NE(group, nullptr);
    // Called by hand so that the group chooses its rocks again under the flags just set. None of
    // its five variants belongs to this world, so all must be off.
    group->OnEnable();
    for (auto* variant : {&group->SeaTheme, &group->IceTheme, &group->DesertTheme, &group->ForestTheme,
                          &group->ChocolateTheme})
        EXPECT_FALSE((*variant)->activeSelf());
    // The world follows the level: level 8 is the chocolate world, with its own water.
    engine::PlayerPrefs::SetInt(keys::CurrentLevel, 8);
    gm().InitiateGame();
    EXPECT_TRUE(theme.isChocolateTheme);
    EXPECT_TRUE(theme.ChocolateWater->activeSelf());
}

TEST_F(LookTest, MeshBurstsCycleThroughTenSlotsStartingAtOne) {
    LoadGame(1);
    Particles_Manager& particles = *Particles_Manager::instance;
    // A known start makes the sequence exact. The counter moves on before it is recorded, so the
    // first burst gets slot 1, the tenth wraps to 0 and the eleventh reuses slot 1.
    particles.rightHit_Counter = 0;
    std::vector<int> slots;
    for (int i = 0; i < 11; ++i) {
        particles.Play_RightHit_Particle(nullptr, engine::Color32(10, 20, 30, 255), 90.0f, {0, 0, 0}, {1, 1, 1});
        slots.push_back(particles.rightHit_Counter);
    }
    EXPECT_EQ(slots, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    engine::ParticleSystem& burst = *particles.burstPool[1];
    // The angle is passed in degrees but the particle system holds radians: 90 becomes pi / 2.
    EXPECT_NEAR(burst.main().startRotation.constant(), 3.14159265f / 2.0f, 1e-5f);
    EXPECT_TRUE(burst.gameObject().activeSelf());
}

TEST_F(LookTest, TheShooterStaysOnItsTrackAndBreaksOnce) {
    LoadGame(1);
    TankAnimation& tank = *TankAnimation::instance;
    // Three moves of 0.5 add up to 1.5, but the position stops at 0.7. The move of -3 afterwards
    // stops at -0.7 in the same way.
    for (float d : {0.5f, 0.5f, 0.5f}) tank.MoveTankParent(d);
    EXPECT_FLOAT_EQ(tank.CurrentTank->transform().localPosition().x, 0.7f);
    tank.MoveTankParent(-3.0f);
    EXPECT_FLOAT_EQ(tank.CurrentTank->transform().localPosition().x, -0.7f);
    engine::LocalHaptics& device = engine::Services::localHaptics();
    // Drops vibrations recorded before this point, so the count of 1 belongs to the two destroy
    // calls, the second of which must do nothing.
    device.haptics.clear();
    tank.DestroyTankParticle();
    tank.DestroyTankParticle();
    EXPECT_EQ(device.haptics.size(), 1u);
    EXPECT_FALSE(tank.CurrentTank->gameObject().activeSelf());
    tank.EnableTank();
    EXPECT_TRUE(tank.CurrentTank->gameObject().activeSelf());
}

TEST_F(LookTest, AFullBarOpensTheFeverAndABarrierEndsIt) {
    LoadGame(1);
    StartPlay();
    ClearBarriers();
    // Just short of full, so that a brief hold is enough to fill the bar.
    balls().barCounter = 0.995f;
    Hold(2);
    EXPECT_TRUE(hud().FireBallBarObj->activeSelf()) << "the fire-ball button slides in";
    Press("BallsManager.FireBtnClick");
    // The manager keeps its current mode as a member function pointer. The button sets the opening
    // phase, which switches to automatic fire by itself within the 1.2 s that follow.
    EXPECT_EQ(balls().thisUpdate, &BallsManager::StartFiring_Fever);
    Seconds(1.2f);
    ASSERT_EQ(balls().thisUpdate, &BallsManager::PowerBallsFire_Auto);
    EXPECT_TRUE(hud().FeverText->gameObject().activeSelf());
    // Fire balls go out on their own, four frames apart.
    const int counter = balls().counter;
    Step(16);
    // 16 frames at one ball every four frames make 4 balls, with no finger on the screen.
    EXPECT_EQ(balls().counter - counter, 4);
    // A fire ball on a barrier ends the fever; normal input is back.
    Parts ring;
    ring.partArray[4] = 1;
    ring.rotationDuration = 500;
    levels().CurrentPattern()->RingList = {ring};
    // Rebuilds the rings from the pattern just replaced, since the barriers were cleared earlier
    // and the fire ball needs one to hit.
    rings().GenerateRings();
    Step(2);
    engine::Collider* border = nullptr;
    for (auto* c : rings().GetComponentsInChildren<engine::Collider>())
        if (c->gameObject().tag() == "Border") border = c;
    ASSERT_NE(border, nullptr);
    BallElement* fire = nullptr;
    // Picks a fire ball that has not yet used up its collision; one that no longer accepts calls
    // would leave the fever running.
    for (auto& b : balls().BallsList)
        if (b && b->GetComponent<BallElement>()->isFireBall && b->GetComponent<BallElement>()->canAcceptCall)
            fire = b->GetComponent<BallElement>();
    ASSERT_NE(fire, nullptr);
    // Reporting the hit directly keeps the test independent of where the ball and the turning ring
    // happen to be.
    fire->CheckCollistion(*border);
    EXPECT_EQ(balls().thisUpdate, &BallsManager::GetInput);
    EXPECT_FALSE(hud().FeverText->gameObject().activeSelf());
}

}  // namespace
}  // namespace skorvel::fireball::testing

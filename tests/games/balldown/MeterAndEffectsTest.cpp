// The fire meter's start, fill and duration, and the timed effects' queue and curve.
#include <memory>
#include <set>

#include "BallDownFixture.h"
#include "games/balldown/Effects.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace skorvel::balldown::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

class FireMeterTest : public BallDownApp {
protected:
    void SetUp() override {
        BallDownApp::SetUp();
        meter = GameObject::Create("Game")->AddComponent<FireBallProc>();
        Step();
    }
    // Breaks n rings in one frame.
    void Kill(int n) {
        for (int i = 0; i < n; ++i) meter->onKillBrick();
    }
    FireBallProc* meter = nullptr;
};

TEST_F(FireMeterTest, TheSixthRingStartsFillingAtTwiceTheStep) {
    Kill(5);
    EXPECT_FALSE(meter->IsAccFire());
    EXPECT_EQ(meter->GetFill(), 0.0f);
    Kill(1);
    EXPECT_TRUE(meter->IsAccFire());
    EXPECT_NEAR(meter->GetFill(), 0.1f, 1e-6f);
    Kill(1);
    EXPECT_NEAR(meter->GetFill(), 0.15f, 1e-6f);
    // Filling drains 0.3 a second.
    Seconds(0.5f);
    EXPECT_NEAR(meter->GetFill(), 0.0f, 1e-6f);
    EXPECT_FALSE(meter->IsAccFire());
    EXPECT_EQ(meter->numKills(), 0);
}

// Fast breaking fills it: eighteen rings on top of the first one's 0.1 in a single frame.
TEST_F(FireMeterTest, AFullMeterFiresForTwoSecondsWhateverBreaksMeanwhile) {
    Kill(6 + 17);
    EXPECT_FALSE(meter->IsFire());
    Kill(1);
    ASSERT_TRUE(meter->IsFire());
    EXPECT_FALSE(meter->IsAccFire());
    EXPECT_FLOAT_EQ(meter->GetFill(), 1.0f);
    Seconds(1.0f);
    Kill(10);  // changes nothing but the count
    EXPECT_NEAR(meter->GetFill(), 0.5f, 0.01f);
    EXPECT_TRUE(meter->IsFire());
    Seconds(0.95f);
    EXPECT_TRUE(meter->IsFire());
    Seconds(0.1f);
    EXPECT_FALSE(meter->IsFire());
    // Another six rings before it fills again.
    EXPECT_EQ(meter->numKills(), 0);
    Kill(5);
    EXPECT_FALSE(meter->IsAccFire());
    Kill(1);
    EXPECT_TRUE(meter->IsAccFire());
}

TEST_F(FireMeterTest, SlowBreakingNeverGetsThereAndResetEmptiesIt) {
    Kill(6);
    for (int i = 0; i < 40; ++i) {
        Seconds(0.2f);  // drains 0.06 while a ring adds 0.05
        Kill(1);
    }
    EXPECT_FALSE(meter->IsFire());
    Kill(30);
    meter->Reset();
    EXPECT_EQ(meter->GetFill(), 0.0f);
    EXPECT_FALSE(meter->IsFire() || meter->IsAccFire());
    EXPECT_EQ(meter->numKills(), 0);
}

class EffectsTest : public BallDownApp {
protected:
    void SetUp() override {
        BallDownApp::SetUp();
        target = GameObject::Create("Target");
        fx = target->AddComponent<EffectProc>();
    }
    GameObject* target = nullptr;
    EffectProc* fx = nullptr;
};

TEST_F(EffectsTest, QueuedEffectsRunInTurnAndLandExactlyOnTheirTargets) {
    fx->AddEffect(std::make_unique<FxScale>(1.0f, 2.0f, 0.1f));
    fx->AddEffect(std::make_unique<FxScale>(2.0f, 0.5f, 0.1f));
    Step();
    EXPECT_EQ(target->transform().localScale().x, 1.0f);  // its first frame is its start
    Step();
    EXPECT_GT(target->transform().localScale().x, 1.0f);
    int frames = 2;
    while (fx->listEffects.size() == 2 && frames < 30) {
        Step();
        ++frames;
    }
    // The second started in the frame the first ended, at its own start value.
    EXPECT_EQ(fx->listEffects.size(), 1u);
    EXPECT_EQ(target->transform().localScale().x, 2.0f);
    Seconds(0.2f);
    EXPECT_FALSE(fx->HasEffects());
    EXPECT_TRUE(target->transform().localScale() == Vector3::one() * 0.5f);
    EXPECT_EQ(target->transform().localScale().x, 0.5f);
}

TEST_F(EffectsTest, AnEffectThatLetsTheNextRunGoesAlongsideIt) {
    GameObject* label = engine::UI::Create("Score", &target->transform());
    auto* text = label->AddComponent<engine::Text>();
    auto* count = fx->AddEffect(std::make_unique<FxScore>(0, 7, 0.4f));
    count->SetTargetObjName("Score");
    fx->AddEffect(std::make_unique<FxMove>(Vector3(0.0f, 1.0f, 0.0f), 0.2f, false));
    std::set<std::string> shown;
    for (int i = 0; i < 40; ++i) {
        Step();
        shown.insert(text->text());
        if (i == 3) {
            EXPECT_GT(target->transform().localPosition().y, 0.0f);  // moving already
        }
    }
    EXPECT_EQ(text->text(), "7");
    for (const std::string& s : shown) EXPECT_TRUE(s.size() == 1 && s[0] >= '0' && s[0] <= '7') << s;
    EXPECT_FLOAT_EQ(target->transform().localPosition().y, 1.0f);
}

TEST_F(EffectsTest, EveryKindReachesItsEndState) {
    fx->AddEffect(std::make_unique<FxMoveTo>(Vector3(3.0f, 0.0f, 0.0f), true, 0.1f, false));
    fx->AddEffect(std::make_unique<FxRotateY>(0.0f, 90.0f, 0.1f, false));
    fx->AddEffect(std::make_unique<FxGravity>());
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<EffectProc>()->AddEffect(std::make_unique<FxTurnActive>(false, 0.1f, false));
    Seconds(2.5f);
    EXPECT_FALSE(other->activeSelf());
    EXPECT_FLOAT_EQ(target->transform().localPosition().x, 3.0f);
    EXPECT_NEAR(target->transform().localEulerAngles().y, 90.0f, 1e-3f);
    // The gravity throw rose, then fell below where it started.
    EXPECT_LT(target->transform().position().y, 0.0f);
    EXPECT_FALSE(fx->HasEffects());
    // The curve: 0 before the start, an ease-out after it, 1 from the end on.
    FxScale probe(0.0f, 1.0f, 1.0f);
    EXPECT_EQ(probe.GetCoeff(), 0.0f);
    FxScale untimed(0.0f, 1.0f, -1.0f);
    untimed.Start();
    EXPECT_EQ(untimed.GetCoeff(), 0.0f);
}

}  // namespace
}  // namespace skorvel::balldown::testing

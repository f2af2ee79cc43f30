/*
 * The tests play Kit tweens with quarter-second frames and check the factor, the value written to
 * the target, the enabled flag and the finish count after known amounts of time. A tween runs one
 * second unless delayed, so four frames are a full play. Several cases depend on call order, such
 * as setting the direction before a reset, because both the starting end and the finishing end
 * follow the current direction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../UIFixture.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/kit/TweenComponents.h"
#include "platform/ui/kit/KitLabel.h"
#include "platform/ui/kit/KitPanel.h"

using namespace engine;

namespace {

// Quarter-second frames keep every factor exact in binary.
constexpr float kFrame = 0.25f;

void Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::Frame(kFrame);
}

// A one-second scale tween from 0 to 4, counting its finishes.
struct Grow {
    // The listener captures this object's address, so a Grow must not be copied or moved while its
    // tween can still finish.
    KitScaleTween* tween;
    int finished = 0;

    explicit Grow(KitTween::Style style = KitTween::Style::Once) {
        tween = GameObject::Create("Grow")->AddComponent<KitScaleTween>();
        tween->from = Vector3::zero();
        tween->to = Vector3(4, 4, 4);
        tween->style = style;
        tween->onFinished.AddListener([this] { ++finished; });
    }
    float x() const { return tween->transform().localScale().x; }
};

}  // namespace

using KitTweenTest = UITest;

TEST_F(KitTweenTest, StylesEndWrapOrTurnRound) {
    struct Case {
        KitTween::Style style;
        std::vector<float> factors;  // after each frame
        bool enabledAfter;
        int finished;
    };
    // All three reach 1.0 on the fourth frame and part ways on the fifth, at 1.25: Once stays at 1
    // and has switched itself off, Loop wraps to 0.25, and PingPong folds back to 0.75. Only Once
    // reports a finish.
    const Case cases[] = {
        {KitTween::Style::Once, {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}, false, 1},
        {KitTween::Style::Loop, {0.25f, 0.5f, 0.75f, 1.0f, 0.25f, 0.5f}, true, 0},
        {KitTween::Style::PingPong, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f}, true, 0},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Grow grow(c.style);
        for (size_t i = 0; i < c.factors.size(); ++i) {
            Frames(1);
            EXPECT_FLOAT_EQ(grow.tween->tweenFactor(), c.factors[i])
                << static_cast<int>(c.style) << " frame " << i;
            EXPECT_FLOAT_EQ(grow.x(), 4.0f * c.factors[i]);
        }
        EXPECT_EQ(grow.tween->enabled(), c.enabledAfter);
        EXPECT_EQ(grow.finished, c.finished);
    }
}

TEST_F(KitTweenTest, PingPongReversesAndAFrameLongerThanAPeriodLandsRight) {
    Grow grow(KitTween::Style::PingPong);
    // 1.25 s takes the tween up to 1 and back to 0.75, and the negative amount per delta shows the
    // same reversal.
    Frames(5);
    EXPECT_EQ(grow.tween->direction(), KitTween::Direction::Reverse);
    EXPECT_LT(grow.tween->amountPerDelta(), 0.0f);
    // 1.25 s on, unfolded from 0.75 going back: down to 0, up to 1, back down to 0.5.
    Engine::Frame(2.25f);
    EXPECT_FLOAT_EQ(grow.tween->tweenFactor(), 0.5f);
    EXPECT_EQ(grow.tween->direction(), KitTween::Direction::Reverse);
}

TEST_F(KitTweenTest, DelayHoldsTheTargetAndItsRemainderCountsAsPlay) {
    Grow grow;
    grow.tween->delay = 0.4f;
    // 9 is neither end of the tween, so reading it back proves nothing has been written yet.
    grow.tween->transform().SetLocalScale(Vector3(9, 9, 9));
    Frames(1);
    EXPECT_FLOAT_EQ(grow.x(), 9.0f);  // untouched while waiting
    Frames(1);                        // 0.5 s: 0.1 s of play
    EXPECT_NEAR(grow.tween->tweenFactor(), 0.1f, 1e-5f);
    // 0.1 s of play plus a full second passes the end, which must be clamped to exactly 4 and
    // reported once.
    Frames(4);
    EXPECT_EQ(grow.finished, 1);
    EXPECT_FLOAT_EQ(grow.x(), 4.0f);
}

TEST_F(KitTweenTest, AtTimeScaleZeroOnlyTweensThatIgnoreItPlay) {
    Grow unscaled;
    Grow scaled;
    scaled.tween->ignoreTimeScale = false;
    // Tweens ignore the time scale by default, so only the one with the flag cleared stands still.
    Time::SetTimeScale(0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(unscaled.tween->tweenFactor(), 0.5f);
    EXPECT_FLOAT_EQ(scaled.tween->tweenFactor(), 0.0f);
    EXPECT_TRUE(scaled.tween->enabled());  // waiting, not finished at its start
    EXPECT_EQ(scaled.finished, 0);
    Time::SetTimeScale(0.5f);
    // Two frames of 0.25 s at half speed are 0.25 s of scaled time.
    Frames(2);
    EXPECT_FLOAT_EQ(scaled.tween->tweenFactor(), 0.25f);
}

TEST_F(KitTweenTest, ReversePlayResetAndReplay) {
    Grow grow;
    Frames(2);
    // Turns round from where it stands, at 0.5, so two frames are enough to reach 0.
    grow.tween->PlayReverse();
    Frames(1);
    EXPECT_FLOAT_EQ(grow.tween->tweenFactor(), 0.25f);
    Frames(1);
    EXPECT_EQ(grow.finished, 1);  // a reverse play ends at `from`
    EXPECT_FLOAT_EQ(grow.x(), 0.0f);
    EXPECT_FALSE(grow.tween->enabled());

    // In reverse the beginning is `to`, shown at once.
    grow.tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(grow.x(), 4.0f);

    // Forward again from the start: play counts from the next frame.
    grow.tween->Play(true);
    grow.tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(grow.x(), 0.0f);
    EXPECT_TRUE(grow.tween->enabled());
    Frames(4);
    EXPECT_EQ(grow.finished, 2);
    EXPECT_FLOAT_EQ(grow.x(), 4.0f);

    // Played forward again without a reset, a finished tween finishes at once where it stands.
    grow.tween->PlayForward();
    // The factor is already 1, so the first frame counts as another finish and the scale doesn't
    // jump back.
    Frames(1);
    EXPECT_EQ(grow.finished, 3);
    EXPECT_FLOAT_EQ(grow.x(), 4.0f);
}

TEST_F(KitTweenTest, FinishedHandlerSeesItsTweenAndMayPlayItAgain) {
    Grow grow;
    KitTween* seen = nullptr;
    grow.tween->onFinished.AddListener([&] {
        seen = KitTween::current();
        // Grow's own listener was added first and has already counted, so 1 means the first
        // finish. The condition keeps the reverse play's finish from starting yet another one.
        if (grow.finished == 1) grow.tween->PlayReverse();
    });
    Frames(4);
    EXPECT_EQ(seen, grow.tween);
    // Finishing switches a tween off, but that must not undo a play started from inside the
    // handler.
    EXPECT_TRUE(grow.tween->enabled());
    Frames(4);
    EXPECT_EQ(grow.finished, 2);
    EXPECT_FLOAT_EQ(grow.x(), 0.0f);
    EXPECT_EQ(KitTween::current(), nullptr);
}

TEST_F(KitTweenTest, EaseAndCurveShapeTheFactor) {
    Grow grow;
    grow.tween->method = Ease::InQuad;
    grow.tween->animationCurve = AnimationCurve::Linear(0, 0, 1, 0.5f);
    // Half way, the ease gives 0.5 squared = 0.25 and the curve then halves it to 0.125, so the
    // scale is 0.5. The other order would give 0.25 squared = 0.0625.
    Frames(2);
    EXPECT_FLOAT_EQ(grow.x(), 4.0f * 0.25f * 0.5f);
}

TEST_F(KitTweenTest, PlayGroupRestartsOnlyThatGroupInHierarchyOrder) {
    GameObject* flower = GameObject::Create("flower");
    auto* stem = GameObject::Create("stem", &flower->transform())->AddComponent<KitScaleTween>();
    GameObject* petal = GameObject::Create("petal", &flower->transform());
    auto* fade = petal->AddComponent<KitAlphaTween>();
    auto* sway = GameObject::Create("leaf", &flower->transform())->AddComponent<KitPositionTween>();
    stem->tweenGroup = fade->tweenGroup = 1;
    sway->tweenGroup = 2;
    // Parks every tween at its end and switched off, so a restart shows in both the factor and the
    // flag, and an untouched tween keeps both.
    for (KitTween* t : std::vector<KitTween*>{stem, fade, sway}) {
        t->SetTweenFactor(1.0f);
        t->SetEnabled(false);
    }
    // The search must still find tweens on an inactive object, and playing the group must enable
    // them too.
    petal->SetActive(false);

    EXPECT_EQ(KitTween::FindInGroup(*flower, 1), (std::vector<KitTween*>{stem, fade}));
    KitTween::PlayGroup(*flower, 1);
    EXPECT_TRUE(stem->enabled());
    EXPECT_TRUE(fade->enabled());
    EXPECT_FLOAT_EQ(stem->tweenFactor(), 0.0f);
    EXPECT_FALSE(sway->enabled());
    EXPECT_FLOAT_EQ(sway->tweenFactor(), 1.0f);
}

TEST_F(KitTweenTest, ColourAndAlphaReachWhateverDrawsOnTheObject) {
    Canvas* canvas = MakeCanvas();
    auto* label = Box("Gold", *canvas, {270, 480}, {200, 40})->AddComponent<KitLabel>();
    auto* sprite = GameObject::Create("sponge")->AddComponent<SpriteRenderer>();
    auto* mesh = GameObject::Create("score")->AddComponent<TextMesh>();
    const Color to(0.2f, 0.4f, 0.6f, 1);
    for (Component* target : std::vector<Component*>{label, sprite, mesh}) {
        auto* tween = target->gameObject().AddComponent<KitColorTween>();
        // Starts from the colour the target has now, read through the tween itself, whichever kind
        // of component draws it.
        tween->from = tween->value();
        tween->to = to;
    }
    Frames(4);
    EXPECT_EQ(label->color(), to);
    EXPECT_EQ(sprite->color(), to);
    EXPECT_EQ(mesh->color(), to);

    // A panel fades its whole subtree, so the label drops out of what a player can see.
    GameObject* screen = Box("Screen", *canvas, {270, 480}, {540, 960});
    label->transform().SetParent(&screen->transform(), true);
    screen->AddComponent<KitPanel>();
    auto* fadeOut = screen->AddComponent<KitAlphaTween>();
    fadeOut->to = 0.0f;
    label->SetText("120");
    Frames(2);
    EXPECT_FLOAT_EQ(screen->GetComponent<KitPanel>()->alpha(), 0.5f);
    // The fade lives in the panel; the label's own colour is left alone, and only the combined
    // result hides it.
    EXPECT_FLOAT_EQ(label->color().a, 1.0f);
    EXPECT_EQ(UI::VisibleTexts(), std::vector<std::string>{"120"});
    Frames(2);
    EXPECT_TRUE(UI::VisibleTexts().empty());
}

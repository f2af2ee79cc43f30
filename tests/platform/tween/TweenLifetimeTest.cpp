/*
 * Checks what ends a tween and which callbacks run when it does: a kill by id or target, a
 * destroyed target or link, an engine reset, or the end of the component in whose callback it was
 * made. Destroyed objects live to the end of the next frame, so their tweens move once more before
 * they stop. The fixture resets the engine around most tests; the last two are plain tests and
 * call Reset themselves at both ends.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"

using namespace engine;
using engine::test::TweenTest;
using ::testing::ElementsAre;

namespace {

// A component with one float to tween, so that a tween can be tied to a component other than the
// transform.
class Holder : public Behaviour {
public:
    float value = 0.0f;
};

using Lifetime = TweenTest;

// Both kills happen before any frame. Kill(5) takes only b, which therefore never leaves 0, and
// the string kill completes a without it ever having been stepped. The three frames then take c to
// 2/8 = 0.25, and c is the one tween left for KillAll to count.
TEST_F(Lifetime, StringAndIntIdsAreSeparateKeys) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    Float(a, 1.0f, 1.0f).SetId("5");
    Float(b, 1.0f, 1.0f).SetId(5);
    Float(c, 1.0f, 1.0f).SetId("other");
    EXPECT_EQ(Tweens::Kill(5), 1);
    EXPECT_FALSE(Tweens::IsTweening(5));
    EXPECT_TRUE(Tweens::IsTweening("5"));
    EXPECT_EQ(Tweens::Kill(std::string("5"), true), 1);
    EXPECT_EQ(a, 1.0f) << "killed with completion";
    Step(3);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FLOAT_EQ(c, 0.25f);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(Lifetime, ATargetMatchesItselfAndAGameObjectMatchesItsComponents) {
    auto* box = GameObject::Create("Box");
    auto* holder = box->AddComponent<Holder>();
    auto* other = GameObject::Create("Other");
    Tween move = MoveTween(box->transform(), Vector3(1.0f, 0.0f, 0.0f), 1.0f);
    Tween value = Float(holder->value, 1.0f, 1.0f).SetTarget(holder);
    Tween elsewhere = MoveTween(other->transform(), Vector3(1.0f, 0.0f, 0.0f), 1.0f);

    EXPECT_TRUE(Tweens::IsTweening(&box->transform()));
    EXPECT_TRUE(Tweens::IsTweening(holder));
    // The object stands for all its components, so this pauses two tweens, the move on its
    // transform and the value on its holder. The calls with the transform below reach the move
    // alone, which leaves one for KillTweens.
    EXPECT_EQ(Tweens::Pause(box), 2);
    EXPECT_TRUE(Tweens::IsTweening(box));
    EXPECT_FALSE(Tweens::IsTweening(box, true)) << "paused is not playing";
    EXPECT_EQ(Tweens::Play(&box->transform()), 1);
    EXPECT_EQ(Tweens::Kill(&box->transform()), 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(value.IsActive());
    EXPECT_EQ(KillTweens(*box), 1);
    EXPECT_FALSE(value.IsActive());
    EXPECT_TRUE(elsewhere.IsActive());
}

// The destroy call comes between frames. In the next frame the object still exists and the move
// steps as usual; in the one after, both tweens find their target gone and end before their
// setters run. That order matters because the value tween's setter writes through a plain pointer
// to the component.
TEST_F(Lifetime, ADestroyedTargetEndsItsTweensAtTheNextStepWithOnlyOnKill) {
    auto* box = GameObject::Create("Box");
    Holder* holder = box->AddComponent<Holder>();
    std::vector<std::string> log;
    Tween move = MoveTween(box->transform(), Vector3(4.0f, 0.0f, 0.0f), 1.0f)
                     .OnComplete([&] { log.push_back("complete"); })
                     .OnKill([&] { log.push_back("kill"); });
    // Holds the component by pointer, as shortcuts may: the setter must never run once it is gone.
    Tween value =
        Tweens::To([holder] { return holder->value; }, [holder](float v) { holder->value = v; }, 1.0f, 1.0f)
            .SetTarget(holder);
    Step(2);
    Object::Destroy(box);
    Step();
    EXPECT_TRUE(move.IsActive()) << "the object lives to the end of the frame";
    Step();
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_THAT(log, ElementsAre("kill"));
    // Completing through a handle to a dead tween does nothing, and eight more frames, a full
    // second, bring no late completion.
    move.Complete();
    Step(8);
    EXPECT_THAT(log, ElementsAre("kill"));
}

// The float is a local variable and no target is set, so only the link ties the tween to the
// component. After two frames v is 0.125; the frame that ends with the component's destruction
// takes it to 0.25, and there it stays. The call was due at half a second and is dropped. The
// object itself survives.
TEST_F(Lifetime, ALinkedTweenOrCallDiesWithItsComponentAlone) {
    auto* box = GameObject::Create("Box");
    auto* holder = box->AddComponent<Holder>();
    float v = 0.0f;
    bool called = false;
    Tween t = Float(v, 1.0f, 1.0f).SetLink(holder);
    Tween call = Tweens::DelayedCall(0.5f, [&] { called = true; }).SetLink(holder);
    Step(2);
    Object::Destroy(holder);
    Step(8);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_FALSE(called);
    EXPECT_FLOAT_EQ(v, 0.25f);
    EXPECT_NE(GameObject::Find("Box"), nullptr);
}

TEST_F(Lifetime, AnInactiveTargetKeepsTweening) {
    auto* box = GameObject::Create("Box");
    box->SetActive(false);
    MoveTween(box->transform(), Vector3(0.0f, 2.0f, 0.0f), 1.0f);
    // The full second is played although the object is inactive from before the tween is made.
    Step(1 + 8);
    EXPECT_EQ(box->transform().position(), Vector3(0.0f, 2.0f, 0.0f));
}

TEST_F(Lifetime, ResetDropsEveryTweenSilentlyAndSteppingGoesOn) {
    float v = 0.0f;
    int kills = 0;
    Tween t = Float(v, 1.0f, 1.0f).OnKill([&] { ++kills; });
    Step(2);
    // Several resets in a row, so that a step registered again by each of them would show: w would
    // then be past 0.5 after four counted frames.
    for (int i = 0; i < 3; ++i) Engine::Reset();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(kills, 0);
    float w = 0.0f;
    Float(w, 1.0f, 1.0f);
    Step(1 + 4);
    EXPECT_FLOAT_EQ(w, 0.5f) << "stepped once a frame: the manager registers its step once";
}

TEST_F(Lifetime, KillingFromInsideCallbacksIsSafe) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    // Declared before the tween is built, because the callback captures the handle by reference
    // and needs it to kill its own tween.
    Tween self;
    self = Float(a, 1.0f, 1.0f).OnUpdate([&] {
        if (a >= 0.25f) self.Kill();
    });
    Float(b, 1.0f, 1.0f);
    Float(c, 1.0f, 0.25f).OnComplete([] { Tweens::KillAll(); });
    // In the third frame all three have played 0.25 seconds. The first kills itself from its
    // update, the second reaches 0.25, and the third completes and kills everything. Five more
    // frames must change nothing.
    Step(8);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_EQ(Tweens::TotalActive(), 0);
}

}  // namespace

namespace {

// A value tween made inside a component's callback, with no target, ends with that component.
class Starter : public engine::Behaviour {
public:
    float value = 0;
    // Points at a counter outside the component, so it can still be read after the component is
    // gone. It has to be set before the first frame, since the setter writes through it.
    int* updates = nullptr;
    void Start() override {
        engine::Tweens::To([this] { return value; }, [this](float v) {
            value = v;
            ++*updates;
        }, 10.0f, 1.0f);
    }
};

TEST(TweenStarter, TargetlessTweenDiesWithTheComponentThatStartedIt) {
    engine::Engine::Reset();
    int updates = 0;
    auto* starter = engine::GameObject::Create("S")->AddComponent<Starter>();
    starter->updates = &updates;
    // Five frames are a twelfth of a second, far short of the tween's one second, so it is
    // destruction and not completion that stops the updates.
    for (int i = 0; i < 5; ++i) engine::Engine::Frame(1.0f / 60.0f);
    const int before = updates;
    EXPECT_GT(before, 0);
    engine::Object::Destroy(&starter->gameObject());
    for (int i = 0; i < 5; ++i) engine::Engine::Frame(1.0f / 60.0f);
    EXPECT_EQ(updates, before + 1) << "it steps once more in the frame whose end destroys the starter";
    EXPECT_EQ(engine::Tweens::TotalActive(), 0);
    engine::Engine::Reset();
}

}  // namespace

namespace {

// A tween's callbacks run as the component that made the tween: a delayed call made in one dies
// with that component, even when the tween itself has a target of its own.
class Chainer : public engine::Behaviour {
public:
    // Read in Start, so it must be set before the first frame. It belongs to a different object,
    // which the test leaves alive.
    engine::Ref<engine::GameObject> target;
    int* calls = nullptr;
    void Start() override {
        // The getter and setter do nothing; the tween is there only to run its completion callback
        // a quarter of a second later.
        engine::Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.25f).SetTarget(target.Get()).OnComplete([this] {
            engine::Tweens::DelayedCall(0.5f, [this] { ++*calls; });
        });
    }
};

TEST(TweenStarter, ADelayedCallMadeInATweenCallbackDiesWithTheTweensMaker) {
    engine::Engine::Reset();
    int calls = 0;
    auto* chainer = engine::GameObject::Create("C")->AddComponent<Chainer>();
    chainer->target = engine::GameObject::Create("T");
    chainer->calls = &calls;
    for (int i = 0; i < 4; ++i) engine::Engine::Frame(0.125f);  // the tween completes
    engine::Object::Destroy(&chainer->gameObject());
    // Ten frames are 1.25 seconds, more than twice the delay, so a call that had survived its
    // maker would have been counted.
    for (int i = 0; i < 10; ++i) engine::Engine::Frame(0.125f);
    EXPECT_EQ(calls, 0);
    engine::Engine::Reset();
}

}  // namespace

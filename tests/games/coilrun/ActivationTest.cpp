// Activation groups and controllers, the pausable clock and the object pool: the framework's
// scene plumbing.
#include <vector>

#include "CoilrunFixture.h"
#include "games/coilrun/Assets.h"
#include "games/coilrun/framework/Activation.h"
#include "games/coilrun/framework/OruTime.h"
#include "games/coilrun/framework/Pool.h"
#include "platform/anim/Animator.h"

namespace skorvel::coilrun::testing {
namespace {

using engine::GameObject;
using namespace OruActivation;

// Drives scene plumbing frame by frame and checks the state it leaves on game objects. Activators
// switch groups of objects by index, while activation controllers run a show or hide over time and
// report its end through callbacks. The clock tests follow a static pause stack that sets the
// engine's time scale and tells its listeners. The pool test follows one instance through
// creation, return and reuse. Objects whose components need their fields before waking are built
// inactive and switched on last.
class ActivationTest : public FrameworkTest {};

TEST_F(ActivationTest, ANewIndexSwitchesItsGroupOnFirstAndKeepsWhatItShares) {
    GameObject* shared = Make("Shared");
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    GameObject* hiddenByB = Make("HiddenByB");
    auto* activator = Make("Activator")->AddComponent<Activator>();
    ActivationGroup first, second;
    first.gameObjects = {a, shared};
    second.gameObjects = {b, shared};
    second.gameObjectsToDeactivate = {hiddenByB};
    activator->activationGroups = {first, second};
    // Turns off A, which belongs to the other group alone, and leaves Shared on because the
    // selected group lists it too. HiddenByB goes the opposite way to its group: off while group 1
    // is selected, on again after it.
    activator->SetSelectedIndex(1);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(shared->activeSelf());
    EXPECT_FALSE(hiddenByB->activeSelf());
    activator->SetSelectedIndex(0);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(shared->activeSelf());
    EXPECT_TRUE(hiddenByB->activeSelf()) << "back on once its group is off";
    // The same index again touches nothing.
    a->SetActive(false);
    // A was switched off by hand just before, so running the group again would show up as A coming
    // back on.
    activator->SetSelectedIndex(0);
    EXPECT_FALSE(a->activeSelf());
}

// Stored clamped: an index past the groups selects the last one instead of switching all off.
TEST_F(ActivationTest, AnIndexOutOfRangeSelectsTheNearestGroup) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    auto* activator = Make("Activator")->AddComponent<Activator>();
    ActivationGroup showA, showB;
    showA.gameObjects = {a};
    showB.gameObjects = {b};
    activator->activationGroups = {showA, showB};
    activator->SetSelectedIndex(5);
    EXPECT_EQ(activator->SelectedIndex(), 1);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(a->activeSelf());
    // The low end clamps as well: with two groups, 5 became 1 and -3 becomes 0.
    activator->SetSelectedIndex(-3);
    EXPECT_EQ(activator->SelectedIndex(), 0);
    EXPECT_TRUE(a->activeSelf());
}

// Ending a hide is what switches the object off. With no child to finish, the hub never gets that
// far, and the object is still active after ten steps.
TEST_F(ActivationTest, AHubWithoutChildrenNeverEndsAHide) {
    GameObject* go = Make("Hub");
    auto* hub = go->AddComponent<ActivationControllerHub>();
    hub->SetActive(true);
    hub->SetActive(false);
    Step(10);
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(ActivationTest, AnAnimatorControllerWithoutARunningAnimatorNeverEndsAHide) {
    GameObject* go = Make("Panel");
    auto* controller = go->AddComponent<ActivationController_Animator>();
    controller->SetActive(true);
    int ends = 0;
    // Added after the show and before the hide, so a count of 0 speaks for the hide alone.
    controller->onDeactivationEnd.Add([&](ActivationControllerBase*) { ++ends; });
    controller->SetActive(false);
    Step(10);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(go->activeSelf());
}

class PlayAndReverse : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Scene data: values set before the controller wakes.
        GameObject* go = Make("Popping");
        go->SetActive(false);
        animator = go->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(PopInAnimatorController());  // a 0.3 s grow
        controller = go->AddComponent<ActivationController_Animator_PlayAndReverse>();
        controller->animator = animator;
        controller->stateName = "Show";
        controller->controlGameObjectActivation = false;
        controller->onDeactivationEnd.Add([this](ActivationControllerBase*) { ++hideEnds; });
        controller->onActivationEnd.Add([this](ActivationControllerBase*) { ++showEnds; });
        // Wakes the components with their fields and callbacks in place. The step lets the initial
        // hide finish, and it has to come before the counter is cleared or that hide would be
        // counted in the tests.
        go->SetActive(true);
        Step();
        hideEnds = 0;  // the first assignment at creation is a hide, over at once
    }
    float Time() const { return controller->CurrentNormalizedTime(); }
    engine::Animator* animator = nullptr;
    ActivationController_Animator_PlayAndReverse* controller = nullptr;
    int hideEnds = 0, showEnds = 0;
};

TEST_F(PlayAndReverse, AShowEndsWhenPlayedOutAndAHideEndsOnceWhenBackAtTheStart) {
    controller->SetActive(true);
    // Longer than the 0.3 s grow, so the show has played out before its end is checked; the hide
    // below gets the same margin.
    Seconds(0.5f);
    EXPECT_EQ(showEnds, 1);
    controller->SetActive(false);
    Seconds(0.5f);
    EXPECT_EQ(hideEnds, 1);
    Seconds(1.0f);
    EXPECT_EQ(hideEnds, 1) << "reported once, not on every frame it stays hidden";
}

TEST_F(PlayAndReverse, AReversalContinuesFromWhereTheShowStands) {
    controller->SetActive(true);
    // Half of the 0.3 s clip, so the normalized time should be near 0.5. The bounds of 0.3 and 0.7
    // leave room for whole frames.
    Seconds(0.15f);
    const float halfway = Time();
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    controller->SetActive(false);
    Step();
    EXPECT_LT(Time(), halfway);
    // A margin of 0.15 is 0.045 s of this clip, enough for one step back. A reversal that began at
    // the end would read close to 1 and already fail the check above.
    EXPECT_GT(Time(), halfway - 0.15f) << "played back from the middle, not from the end";
}

class PauseTest : public FrameworkTest {
protected:
    std::vector<bool> events;
    void SetUp() override {
        FrameworkTest::SetUp();
        // The event belongs to the clock type, not to an object, so this hears a pause under any
        // name, in the order raised.
        OruTime::OruTime::onPause.Add([this](bool paused) { events.push_back(paused); });
    }
};

TEST_F(PauseTest, NamedPausesStackAndOnlyTheirOwnResumeCounts) {
    using Clock = OruTime::OruTime;
    // The arguments are the name, pause or resume, and whether to stack. Unstacked, a second pause
    // under a held name adds no hold, though it still raises an event.
    Clock::Pause("menu", true, false);
    Clock::Pause("menu", true, false);
    Clock::Pause("menu", false, false);
    EXPECT_FALSE(Clock::Paused()) << "without stacking one resume undoes both";
    Clock::Pause("menu", true, true);
    Clock::Pause("menu", true, true);
    // Takes off one of two stacked holds. The clock stays paused, and the event raised is true,
    // the state after the call, not false.
    Clock::Pause("menu", false, false);
    EXPECT_TRUE(Clock::Paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Clock::Pause("ad", false, false);
    Clock::Pause("menu", false, false);
    EXPECT_FALSE(Clock::Paused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Clock::Pause("menu", false, false);
    // In order: two unstacked pauses, their one resume, two stacked pauses, a resume that leaves
    // one hold (true), and the resume that frees the clock (false). The "ad" resume and the last
    // "menu" resume add nothing.
    EXPECT_EQ(events, (std::vector<bool>{true, true, false, true, true, true, false}))
        << "a resume of a name not held, and any resume on an empty stack, raise nothing";
}

TEST_F(PauseTest, WhilePausedTheDeltaIsRealTimeClampedToATenth) {
    using Clock = OruTime::OruTime;
    Clock::SetPaused(true);
    EXPECT_TRUE(Clock::IsTheCurrentPauseName(""));
    // Paused, the time scale is 0, so this delta has to come from real time. 0.05 s passes
    // unchanged, while the 0.3 s frame below is cut to 0.1.
    engine::Engine::Frame(0.05f);
    EXPECT_NEAR(Clock::DeltaTime(), 0.05f, 1e-4f);
    engine::Engine::Frame(0.3f);
    EXPECT_NEAR(Clock::DeltaTime(), 0.1f, 1e-4f);
    Clock::SetPaused(false);
    engine::Engine::Frame(0.3f);
    EXPECT_NEAR(Clock::DeltaTime(), 0.3f, 1e-4f) << "running: the engine's delta, unclamped";
}

class Pooled : public OruPool::PoolInstance {};
class TestPool : public OruPool::Pool<Pooled> {};

TEST_F(ActivationTest, APoolGrowsByOneAndParksReturnsAtItsOriginOnce) {
    GameObject* poolObject = Make("Pool");
    // Inactive until the model is set, so the pool wakes with it. The size of 0 afterwards shows
    // that the model is not counted as an instance.
    poolObject->SetActive(false);
    auto* pool = poolObject->AddComponent<TestPool>();
    pool->model = GameObject::Create("Model", &poolObject->transform())->AddComponent<Pooled>();
    poolObject->SetActive(true);
    EXPECT_EQ(pool->size, 0);
    Pooled* first = pool->CreatePoolInstance();
    EXPECT_EQ(pool->size, 1);
    // Moved off the origin so that the zero position after the return proves a reset.
    first->transform().SetLocalPosition({3.0f, 4.0f, 0.0f});
    int returns = 0;
    first->onDestroyPoolInstance.Add([&] { ++returns; });
    first->DestroyPoolInstance();
    first->DestroyPoolInstance();
    EXPECT_EQ(returns, 2) << "each request raises the callback";
    EXPECT_EQ(pool->destroyed.size(), 1u) << "parked once";
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->transform().localPosition(), engine::Vector3::zero());
    // Reuse takes the parked instance out of the list and makes no new one, so size stays 1. It
    // also leaves the list empty for the model check that follows.
    EXPECT_EQ(pool->CreatePoolInstance(), first);
    EXPECT_EQ(pool->size, 1);
    // The model is never handed out or parked.
    pool->model->DestroyPoolInstance();
    EXPECT_EQ(pool->destroyed.size(), 0u);
}

}  // namespace
}  // namespace skorvel::coilrun::testing

/*
 * Checks the Animator state machine: transitions and their conditions, exit times, speeds, events,
 * callbacks, and what survives disabling or cloning. A test builds an AnimatorController, hands it
 * to an Animator through Animate, then moves time with Step for whole frames or with Update for an
 * exact amount on that animator alone. Play and SetTrigger only leave a request, which the next
 * step acts on, so the tests look at the state before and after that step. Results are read from
 * the current state's info, from CallLog and from logged warnings.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Time.h"
#include "tests/platform/anim/AnimFixture.h"

using namespace engine;
using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

namespace {

// Room for the rounding of summed 1/60 s frames; a state just entered by a transition is compared
// with exactly 0.
constexpr float kTolerance = 1e-4f;

// Idle loops; the Jump trigger leads to Jump, which returns to Idle when it has played out.
std::shared_ptr<AnimatorController> JumpController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Jump", Type::Trigger);
    // The first state added is the default one, where an animator starts. References returned by
    // AddState are used after further states are added, so they have to stay valid as the machine
    // grows.
    auto& machine = c->stateMachine();
    auto& idle = machine.AddState("Idle", Clip(1.0f, true));
    auto& jump = machine.AddState("Jump", Clip(0.5f, false));
    idle.AddTransition(jump).AddCondition(Mode::If, 0, "Jump");
    // With an exit time and no condition, this transition fires by itself once Jump has played its
    // full length: 0.5 s, or 30 frames.
    auto& back = jump.AddTransition(idle);
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    return c;
}

// Collects warnings while alive.
struct Warnings {
    Warnings() {
        // The sink captures this object's address, so an instance must stay where it was built;
        // the destructor unregisters it before lines goes away.
        token = Debug::AddSink([this](LogLevel level, std::string_view text, bool) {
            // Plain log messages are left out, so tests can compare the whole list exactly.
            if (level == LogLevel::Warning || level == LogLevel::Error || level == LogLevel::Exception)
                lines.emplace_back(text);
        });
    }
    ~Warnings() { Debug::RemoveSink(token); }
    int token;
    std::vector<std::string> lines;
};

TEST_F(AnimTest, TriggerFiresOneTransitionAndIsConsumed) {
    Animator* animator = Animate(JumpController());
    Step();
    animator->SetTrigger("Jump");
    // A trigger reads as a bool that is true until a transition consumes it.
    EXPECT_TRUE(animator->GetBool("Jump"));
    Step();
    EXPECT_EQ(Current(*animator), "Jump");
    EXPECT_FALSE(animator->GetBool("Jump"));
    // A transition enters Jump at time 0, so it takes 30 more frames to reach the exit time and
    // return to Idle.
    Step(30);
    EXPECT_EQ(Current(*animator), "Idle");
    // Were the trigger still set, Idle would have left for Jump on the first of these frames.
    Step(5);
    EXPECT_EQ(Current(*animator), "Idle");
}

TEST_F(AnimTest, TriggerWaitsUntilATransitionReadsItOrItIsReset) {
    Animator* animator = Animate(JumpController());
    animator->Play("Jump");
    Step();
    // Jump has no transition reading the trigger: it stays set and fires once back in Idle.
    animator->SetTrigger(Animator::StringToHash("Jump"));
    // 29 frames are enough here, not 30: a state entered through Play is also advanced by the step
    // that enters it, so Jump was already one frame in.
    Step(29);
    EXPECT_EQ(Current(*animator), "Idle");
    EXPECT_TRUE(animator->GetBool("Jump"));
    // The return to Idle and the new jump take separate steps, since the step that ended in Idle
    // did not go on to follow the waiting trigger.
    Step();
    EXPECT_EQ(Current(*animator), "Jump");

    Step(30);
    ASSERT_EQ(Current(*animator), "Idle");
    animator->SetTrigger("Jump");
    // Resetting before any step has read the trigger cancels it, so the frames below stay in Idle.
    animator->ResetTrigger("Jump");
    Step(3);
    EXPECT_EQ(Current(*animator), "Idle");
}

TEST_F(AnimTest, ConditionsCompareParametersWithThresholds) {
    struct Case {
        const char* label;
        Type type;
        Mode mode;
        float threshold;
        // Holds the value for each parameter type: a bool is true when it is not 0, and an int is
        // cast.
        float value;
        bool moves;
    };
    const Case cases[] = {
        {"bool if true", Type::Bool, Mode::If, 0, 1, true},
        {"bool if false", Type::Bool, Mode::If, 0, 0, false},
        {"bool ifnot false", Type::Bool, Mode::IfNot, 0, 0, true},
        {"int greater", Type::Int, Mode::Greater, 2, 3, true},
        {"int greater equal", Type::Int, Mode::Greater, 3, 3, false},
        {"int less", Type::Int, Mode::Less, 3, 2, true},
        {"int equals", Type::Int, Mode::Equals, 4, 4, true},
        {"int equals other", Type::Int, Mode::Equals, 4, 5, false},
        {"int not equal", Type::Int, Mode::NotEqual, 4, 5, true},
        {"float greater", Type::Float, Mode::Greater, 0.5f, 0.6f, true},
        {"float less", Type::Float, Mode::Less, 0.5f, 0.6f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("p", c.type);
        auto& a = controller->stateMachine().AddState("A", Clip(1, true));
        controller->stateMachine().AddState("B", Clip(1, true));
        a.AddTransition("B").AddCondition(c.mode, c.threshold, "p");
        Animator* animator = Animate(controller);
        // The setter has to match the parameter's type, as a mismatched one only warns and leaves
        // the value alone.
        if (c.type == Type::Bool) animator->SetBool("p", c.value != 0);
        if (c.type == Type::Int) animator->SetInteger("p", static_cast<int>(c.value));
        if (c.type == Type::Float) animator->SetFloat("p", c.value);
        // One short update is enough, because a transition without an exit time is tested on the
        // first step.
        animator->Update(kFrame);
        EXPECT_EQ(Current(*animator), c.moves ? "B" : "A");
    }
}

TEST_F(AnimTest, ExitTimeTransitionFiresAtItsNormalizedTime) {
    auto controller = std::make_shared<AnimatorController>();
    auto& a = controller->stateMachine().AddState("A", Clip(1.0f, false));
    controller->stateMachine().AddState("B", Clip(1.0f, false));
    auto& t = a.AddTransition("B");
    t.hasExitTime = true;
    t.exitTime = 0.5f;
    Animator* animator = Animate(controller);
    // The exit time is a fraction of the clip: 0.5 of 1 s is 30 frames, so after 29 the state is
    // still A at 0.483.
    Step(29);
    EXPECT_EQ(Current(*animator), "A");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 29 * kFrame, kTolerance);
    Step();
    EXPECT_EQ(Current(*animator), "B");
    // The new state starts at 0 and takes over no time from the old one.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimTest, LoopingStateReachesAnExitTimeBelowOneOncePerLoop) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("go", Type::Bool);
    auto& a = controller->stateMachine().AddState("A", Clip(1.0f, true));
    controller->stateMachine().AddState("B", Clip(1.0f, true));
    auto& t = a.AddTransition("B");
    t.hasExitTime = true;
    t.exitTime = 0.5f;
    t.AddCondition(Mode::If, 0, "go");
    Animator* animator = Animate(controller);
    // Passes 0.5 while "go" is false, so this loop's chance to leave is missed.
    animator->Update(0.6f);
    animator->SetBool("go", true);
    animator->Update(0.8f);  // 1.4: the next 0.5 is still ahead
    EXPECT_EQ(Current(*animator), "A");
    // 1.4 to 1.6 crosses 1.5, the exit point of the second loop. Having gone beyond 0.5 earlier
    // does not count, which is why setting "go" alone was not enough.
    animator->Update(0.2f);
    EXPECT_EQ(Current(*animator), "B");
}

TEST_F(AnimTest, NormalizedTimeFollowsAnimatorStateAndParameterSpeeds) {
    struct Case {
        float animatorSpeed;
        float stateSpeed;
        float multiplier;  // 0: no speed parameter
        float expected;    // normalized time after 30 frames of a 2 s clip
    };
    for (Case c : {Case{1, 1, 0, 0.25f}, Case{2, 1, 0, 0.5f}, Case{1, 0.5f, 0, 0.125f},
                   Case{1, 2, 1.5f, 0.75f}, Case{0.5f, 2, 3, 0.75f}}) {
        SCOPED_TRACE(testing::Message() << c.animatorSpeed << " " << c.stateSpeed << " " << c.multiplier);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("mul", Type::Float).defaultFloat = c.multiplier;
        auto& a = controller->stateMachine().AddState("A", Clip(2.0f, true));
        a.speed = c.stateSpeed;
        if (c.multiplier > 0) a.SetSpeedParameter("mul");
        Animator* animator = Animate(controller);
        animator->SetSpeed(c.animatorSpeed);
        // 30 frames are 0.5 s, or 0.25 of the 2 s clip at normal speed, and the three speeds
        // multiply that. For the last case, 0.25 * 0.5 * 2 * 3 = 0.75.
        Step(30);
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_NEAR(info.normalizedTime, c.expected, kTolerance);
        // Length and speed are reported as configured: the clip's own 2 s, and the state's speed
        // without the animator's or the parameter's factor.
        EXPECT_FLOAT_EQ(info.length, 2.0f);
        EXPECT_TRUE(info.loop);
        EXPECT_FLOAT_EQ(info.speed, c.stateSpeed);
        Object::Destroy(&animator->gameObject());
    }
}

TEST_F(AnimTest, UnscaledUpdateModeAnimatesAtTimeScaleZero) {
    auto controller = std::make_shared<AnimatorController>();
    controller->stateMachine().AddState("A", Clip(1.0f, true));
    Animator* scaled = Animate(controller, "scaled");
    Animator* unscaled = Animate(controller, "unscaled");
    unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0.0f);
    // Six frames are 0.1 s of real time, seen only by the animator in UnscaledTime mode; the other
    // gets steps of zero length.
    Step(6);
    EXPECT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, kTolerance);
}

TEST_F(AnimTest, PlayTakesEffectAtTheNextStepAtTheGivenTime) {
    Animator* animator = Animate(JumpController());
    Step();
    // The time argument is normalized: 0.5 of the 0.5 s Jump clip starts it 0.25 s in.
    animator->Play("Jump", 0, 0.5f);
    EXPECT_EQ(Current(*animator), "Idle");
    // A zero-length update carries out the pending Play without advancing, so the start time can
    // be checked exactly.
    animator->Update(0);
    EXPECT_EQ(Current(*animator), "Jump");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // The state name may carry its layer's name in front, here with -1 as the layer index.
    animator->Play("Base Layer.Idle", -1, 0.25f);
    Step();
    // Idle lasts 1 s, so the frame that enters it adds kFrame to the normalized start time as
    // well.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f + kFrame, kTolerance);

    Warnings warnings;
    // An unknown name is reported by the call itself, with no step in between.
    animator->Play("Fly");
    EXPECT_EQ(warnings.lines, (std::vector<std::string>{"Animator.GotoState: State could not be found"}));
}

TEST_F(AnimTest, CrossFadeSwitchesAtOnceAndReportsTheTransitionForItsDuration) {
    Animator* animator = Animate(JumpController());
    Step();
    // The duration is in seconds: 0.1 s is 6 frames. The first step already makes Jump the current
    // state, and the transition is over after 6 more.
    animator->CrossFadeInFixedTime("Jump", 0.1f);
    Step();
    EXPECT_EQ(Current(*animator), "Jump");
    EXPECT_TRUE(animator->IsInTransition(0));
    Step(6);
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimTest, CallbacksAndEventsFireInOrderOncePerLoop) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Run", Type::Trigger);
    AnimationClip idleClip = Clip(1.0f, true);
    // Added out of time order on purpose: they must fire by time, not in the order they were
    // added.
    idleClip.AddEvent(0.5f, "Half").AddEvent(0.0f, "Start");
    std::vector<float> sampled;
    idleClip.sampler = [&](GameObject&, float t) { sampled.push_back(t); };
    auto& idle = controller->stateMachine().AddState("Idle", idleClip);
    idle.AddStateMachineBehaviour<StateLogger>();
    auto& run = controller->stateMachine().AddState("Run", Clip(1.0f, true));
    run.AddStateMachineBehaviour<StateLogger>();
    idle.AddTransition(run).AddCondition(Mode::If, 0, "Run");

    Animator* animator = Animate(controller);
    animator->gameObject().AddComponent<EventLogger>();
    animator->onStateExit.Add(
        [](const AnimatorStateInfo&, int layer) { CallLog::Add("exit hook " + std::to_string(layer)); });
    Step(140);  // 2.33 s: loop starts at 0, 1, 2; halves at 0.5, 1.5
    animator->SetTrigger("Run");
    Step();
    // On the way out, the state's own behaviour hears the exit first, then the animator's hook,
    // and only then does the new state get its enter call. The event at time 0 fires in the very
    // step that enters Idle, and again at each loop start.
    EXPECT_EQ(CallLog::Lines(), (std::vector<std::string>{"enter Idle", "event Start", "event Half",
                                                          "event Start", "event Half", "event Start",
                                                          "exit Idle", "exit hook 0", "enter Run"}));
    // 140 frames in Idle and one more for the step that leaves it: the old state is sampled a last
    // time before the switch.
    EXPECT_EQ(sampled.size(), 141u);
    EXPECT_NEAR(sampled[89], 0.5f, kTolerance);  // 90 frames: 1.5 s into a 1 s loop
    // Both states carry a StateLogger; the count is that of Idle, the first one found, as Run has
    // only just been entered.
    EXPECT_EQ(animator->GetBehaviour<StateLogger>()->updates,
              139);  // every Idle step but the first and the last
}

TEST_F(AnimTest, OneLongStepFiresEveryLoopsEventsInTimeOrder) {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip clip = Clip(1.0f, true);
    clip.AddEvent(0.75f, "Late").AddEvent(0.25f, "Early");
    controller->stateMachine().AddState("A", clip);
    Animator* animator = Animate(controller);
    animator->gameObject().AddComponent<EventLogger>();
    // One update over two whole loops passes 0.25, 0.75, 1.25 and 1.75, and none of these may be
    // skipped or grouped by name.
    animator->Update(2.0f);
    EXPECT_EQ(CallLog::Lines(),
              (std::vector<std::string>{"event Early", "event Late", "event Early", "event Late"}));
}

TEST_F(AnimTest, NonLoopingStateFiresItsEventsOnceAndCountsPastOne) {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip clip = Clip(0.5f, false);
    // Sits exactly at the clip's end, the place where an event is easily missed or repeated.
    clip.AddEvent(0.5f, "End");
    controller->stateMachine().AddState("A", clip);
    Animator* animator = Animate(controller);
    animator->gameObject().AddComponent<EventLogger>();
    // 60 frames are 1 s, twice the clip's length. Normalized time runs on to 2 although the clip
    // has ended, but the event is not fired again.
    Step(60);
    EXPECT_EQ(CallLog::Lines(), (std::vector<std::string>{"event End"}));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f, kTolerance);
}

TEST_F(AnimTest, ReEnablingRestartsInTheDefaultStateWithDefaultParameters) {
    auto controller = JumpController();
    // Defaults belong to the controller, and current values to the animator, which goes back to
    // the defaults when it is enabled again.
    controller->AddParameter("Grounded", Type::Bool).defaultBool = true;
    Animator* animator = Animate(controller);
    // Added after the animator was given the controller; its enter call must still arrive once the
    // animator has been re-enabled.
    controller->stateMachine().states[0].AddStateMachineBehaviour<StateLogger>();
    animator->Play("Jump", 0, 0.3f);
    animator->SetBool("Grounded", false);
    // Three frames add 0.1 of the 0.5 s clip to the start at 0.3, so Jump is well short of its
    // exit time at 1.
    Step(3);
    ASSERT_EQ(Current(*animator), "Jump");
    animator->SetEnabled(false);
    Step(3);
    animator->SetEnabled(true);
    EXPECT_EQ(Current(*animator), "Idle");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    // Cleared after the enable, so the line expected below can only come from the step: the state
    // changes at once, but its enter call waits for the next step.
    CallLog::Clear();
    Step();
    EXPECT_EQ(CallLog::Lines(), (std::vector<std::string>{"enter Idle"}));

    // Deactivating the object counts as disabling.
    animator->Play("Jump");
    Step();
    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);
    EXPECT_EQ(Current(*animator), "Idle");
}

TEST_F(AnimTest, PlayAndParametersSetBeforeTheFirstEnableAreKept) {
    GameObject* go = GameObject::Create("door");
    go->SetActive(false);
    auto* animator = go->AddComponent<Animator>();
    auto controller = JumpController();
    controller->AddParameter("Open", Type::Bool);
    animator->SetRuntimeAnimatorController(controller);
    // Here the object has not been active yet. The reset that comes with a later enable must not
    // wipe out a request or a value given before the first one.
    animator->Play("Jump");
    animator->SetBool("Open", true);
    go->SetActive(true);
    Step();
    EXPECT_EQ(Current(*animator), "Jump");
    EXPECT_TRUE(animator->GetBool("Open"));
}

TEST_F(AnimTest, AnyStateAndExitTransitions) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Hit", Type::Trigger);
    controller->AddParameter("Done", Type::Bool);
    auto& machine = controller->stateMachine();
    machine.AddState("A", Clip(1, true));
    auto& b = machine.AddState("B", Clip(1, true));
    auto& c = machine.AddState("C", Clip(1, true));
    machine.AddAnyStateTransition(c).AddCondition(Mode::If, 0, "Hit");
    // Without this, a trigger set while in C would restart C and be consumed, and the check below
    // that it is still set would fail.
    machine.anyStateTransitions.back().canTransitionToSelf = false;
    // An exit transition leads out of the machine and in again at its default state, so C goes to
    // A, the first one added, and not back to B.
    c.AddExitTransition().AddCondition(Mode::If, 0, "Done");
    Animator* animator = Animate(controller);
    animator->Play(b.name);
    Step();
    ASSERT_EQ(Current(*animator), "B");
    animator->SetTrigger("Hit");
    Step();
    EXPECT_EQ(Current(*animator), "C");
    animator->SetTrigger("Hit");
    Step();
    EXPECT_TRUE(animator->GetBool("Hit"));  // no transition from C to itself
    // Leaves Done as the only condition that can move the animator in the next step.
    animator->ResetTrigger("Hit");
    animator->SetBool("Done", true);
    Step();
    EXPECT_EQ(Current(*animator), "A");
}

TEST_F(AnimTest, ParametersByIdAndWarningsForUnknownOrMismatched) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Speed", Type::Float);
    controller->AddParameter("Lives", Type::Int).defaultInt = 3;
    controller->stateMachine().AddState("A");
    Animator* animator = Animate(controller);
    animator->SetFloat(Animator::StringToHash("Speed"), 2.5f);
    EXPECT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Lives")), 3);

    Warnings warnings;
    animator->SetBool("Missing", true);
    // Lives is an int: the call warns and the stored value stays 3, with no conversion.
    animator->SetFloat("Lives", 1.0f);
    EXPECT_EQ(animator->GetInteger("Lives"), 3);
    EXPECT_EQ(warnings.lines, (std::vector<std::string>{"Parameter 'Missing' does not exist.",
                                                        "Parameter 'Lives' is a int parameter."}));
}

TEST_F(AnimTest, EachAnimatorAndCloneHasItsOwnBehaviours) {
    auto controller = std::make_shared<AnimatorController>();
    // Sets the count on the controller's own behaviour. Each animator works on a copy that starts
    // from that 100, so shared instances would show up as mixed counts.
    controller->stateMachine().AddState("A", Clip(1, true)).AddStateMachineBehaviour<StateLogger>().updates =
        100;
    Animator* first = Animate(controller, "first");
    Step(3);
    Animator* copy = Instantiate(first->gameObject())->GetComponent<Animator>();
    Step(1);
    // Four steps, the first of which only enters the state: 100 + 3.
    EXPECT_EQ(first->GetBehaviour<StateLogger>()->updates, 103);
    EXPECT_EQ(copy->GetBehaviour<StateLogger>()->updates, 100);  // entered this step
    // The behaviours are copied per animator, but the controller itself is shared by the clone.
    EXPECT_EQ(copy->runtimeAnimatorController(), controller);
}

TEST_F(AnimTest, AThrowingCallbackIsLoggedAndTheAnimatorGoesOn) {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip clip = Clip(1.0f, true);
    AnimationEvent boom;
    boom.time = 0.1f;
    // An event can carry a callback instead of a function name, and then needs no receiver
    // component.
    boom.callback = [](GameObject&) { throw std::runtime_error("boom"); };
    clip.AddEvent(boom);
    controller->stateMachine().AddState("A", clip);
    Animator* animator = Animate(controller);
    Warnings warnings;
    // 12 frames are 0.2 s, which passes the event at 0.1 s once. The exception's text is logged,
    // and time goes on to 0.2 as if nothing had been thrown.
    Step(12);
    EXPECT_EQ(warnings.lines, (std::vector<std::string>{"boom"}));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, kTolerance);
}

TEST_F(AnimTest, EventWithoutAReceiverIsAnError) {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip clip = Clip(1.0f, true);
    // The error message quotes the clip's name as well as the event's.
    clip.name = "wave";
    clip.AddEvent(0.0f, "Hello");
    controller->stateMachine().AddState("A", clip);
    Animate(controller);
    Warnings warnings;
    // No EventLogger was added, and the event at time 0 fires on this first step.
    Step();
    EXPECT_EQ(
        warnings.lines,
        (std::vector<std::string>{
            "AnimationEvent 'Hello' on animation 'wave' has no receiver! Are you missing a component?"}));
}

}  // namespace

/*
 * Checks how tweens keep time and which callbacks they fire, mostly on local floats read and
 * written through lambdas. Frames last an eighth of a second, and the first one a tween sees
 * starts its clock without counting, so a one-second tween needs nine. After that its position
 * follows from the frames played, less any delay, and the ease turns it into a value. The Float
 * helper is linear, so expected values are plain fractions; tests of other eases or types call
 * Tweens::To directly. Captured locals must outlive the frames that use them.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/AnimationCurve.h"

using namespace engine;
using engine::test::TweenTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using Timing = TweenTest;

TEST_F(Timing, ClockStartsAtTheFirstStepAfterTheTweenIsMade) {
    float v = 0.0f;
    int starts = 0;
    Tween t = Float(v, 1.0f, 1.0f).OnStart([&] { ++starts; });
    Step();
    EXPECT_EQ(starts, 1) << "starts at its first step";
    EXPECT_EQ(t.Elapsed(), 0.0f) << "which counts no time";
    Step(4);
    EXPECT_FLOAT_EQ(v, 0.5f);
    Step(3);
    EXPECT_FLOAT_EQ(v, 0.875f);
    EXPECT_TRUE(t.IsActive());
    Step();
    EXPECT_EQ(v, 1.0f) << "lands exactly on the end value";
    EXPECT_FALSE(t.IsActive()) << "killed on completion";
}

TEST_F(Timing, DefaultEaseIsOutQuadAndCanBeChanged) {
    float quad = 0.0f;
    // The ease is fixed when the tween is made: this one keeps OutQuad although the default
    // changes on the next line. Half way, OutQuad gives 1 - 0.5 * 0.5 = 0.75 and linear gives 0.5.
    Tweens::To([&] { return quad; }, [&](float v) { quad = v; }, 1.0f, 1.0f);
    Tweens::SetDefaultEase(Ease::Linear);
    float linear = 0.0f;
    Tweens::To([&] { return linear; }, [&](float v) { linear = v; }, 1.0f, 1.0f);
    Step(1 + 4);
    EXPECT_FLOAT_EQ(quad, 0.75f);
    EXPECT_FLOAT_EQ(linear, 0.5f);
    Engine::Reset();
    EXPECT_EQ(Tweens::defaultEase(), Ease::OutQuad);
}

// The half-second delay takes four counted frames, so the tween starts in the fifth and not in the
// fourth. It then reads 4, not the 0 it was made with, and half a second later stands at 4 + 6 *
// 0.5 = 7.
TEST_F(Timing, DelayCountsFromTheFirstStepAndTheStartValueIsReadWhenItEnds) {
    float v = 0.0f;
    bool started = false;
    Float(v, 10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { started = true; });
    Step();
    v = 4.0f;  // changed while the tween waits
    Step(3);
    EXPECT_FALSE(started);
    Step();
    EXPECT_TRUE(started);
    EXPECT_EQ(v, 4.0f);
    Step(4);
    EXPECT_FLOAT_EQ(v, 7.0f) << "half way from the value it found at its start";
}

// A loop is four frames long, so five counted frames are a quarter of the way into the second
// loop. Restart is back at 0.25, Yoyo runs down from 1 to 0.75, and Incremental goes on from 1 to
// 1.25. Yoyo ends on 0 after an even number of loops and on 1 after an odd one.
TEST_F(Timing, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        float midSecondLoop;  // a quarter into the second loop
        float end;
    };
    const Case cases[] = {
        {LoopType::Restart, 2, 0.25f, 1.0f},
        {LoopType::Yoyo, 2, 0.75f, 0.0f},
        {LoopType::Yoyo, 3, 0.75f, 1.0f},
        {LoopType::Incremental, 3, 1.25f, 3.0f},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        const std::string name = std::to_string(static_cast<int>(c.type)) + " x" + std::to_string(c.loops);
        float v = 0.0f;
        std::vector<int> steps;
        int completes = 0;
        Float(v, 1.0f, 0.5f)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&](int n) { steps.push_back(n); })
            .OnComplete([&] { ++completes; });
        Step(1 + 5);
        EXPECT_FLOAT_EQ(v, c.midSecondLoop) << name;
        // Brings the total to 4 * loops counted frames, exactly the end of the last loop. The
        // three frames that follow must leave the value alone.
        Step(4 * c.loops - 5);
        EXPECT_FLOAT_EQ(v, c.end) << name;
        Step(3);
        EXPECT_FLOAT_EQ(v, c.end) << name;
        std::vector<int> expected;
        // Each loop reports its number from 1 up, the last one included, so the final loop fires
        // both the step callback and the completion.
        for (int n = 1; n <= c.loops; ++n) expected.push_back(n);
        EXPECT_EQ(steps, expected) << name;
        EXPECT_EQ(completes, 1) << name;
    }
}

TEST_F(Timing, EndlessYoyoKeepsCountingAndNeverCompletes) {
    float v = 0.0f;
    bool completed = false;
    Tween t = Float(v, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    // A hundred loops of four frames. The count is even, so the yoyo is back at 0 and the next
    // loop goes up again.
    Step(1 + 4 * 100);
    EXPECT_EQ(t.CompletedLoops(), 100);
    EXPECT_FLOAT_EQ(v, 0.0f);
    Step(2);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_TRUE(std::isinf(t.Duration()));
    // Passing false leaves finished loops out, so this is the two frames played in the current
    // loop and not 50.25 seconds.
    EXPECT_FLOAT_EQ(t.Elapsed(false), 0.25f);
    t.Complete();
    EXPECT_FALSE(completed) << "an endless tween cannot be completed";
    EXPECT_TRUE(t.IsPlaying());
}

// Three yoyo loops end at the top, so completing gives 5 and counts all three loops. The first
// tween kills itself on completion and ignores the second call. The kept one stays alive after
// completing, and neither the repeated Complete nor Kill(true) may fire the completion again; only
// the kill is still to come.
TEST_F(Timing, CompleteJumpsToTheEndAndFiresOnCompleteOnce) {
    float v = 0.0f;
    int starts = 0, completes = 0, kills = 0;
    Tween t = Float(v, 5.0f, 2.0f)
                  .SetLoops(3, LoopType::Yoyo)
                  .OnStart([&] { ++starts; })
                  .OnComplete([&] { ++completes; })
                  .OnKill([&] { ++kills; });
    t.Complete();  // before its first step: it still starts
    EXPECT_EQ(v, 5.0f);
    EXPECT_EQ(t.CompletedLoops(), 3);
    t.Complete();
    Step(3);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);

    float kept = 0.0f;
    completes = 0;
    kills = 0;
    Tween k =
        Float(kept, 1.0f, 1.0f).SetAutoKill(false).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Step(2);
    k.Complete();
    k.Complete();
    k.Kill(true);
    EXPECT_EQ(kept, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
}

// One counted frame is played before the kills. A plain kill leaves a at 0.125 where it stood; a
// completing kill first writes the end value and fires the completion, then the kill callback.
TEST_F(Timing, KillFiresOnlyOnKillUnlessAskedToComplete) {
    float a = 0.0f, b = 0.0f;
    std::vector<std::string> log;
    Tween ta = Float(a, 1.0f, 1.0f).OnComplete([&] { log.push_back("a.complete"); }).OnKill([&] {
        log.push_back("a.kill");
    });
    Tween tb = Float(b, 1.0f, 1.0f).OnComplete([&] { log.push_back("b.complete"); }).OnKill([&] {
        log.push_back("b.kill");
    });
    Step(2);
    ta.Kill();
    tb.Kill(true);
    ta.Kill(true);  // already dead: ignored
    Step(2);
    EXPECT_THAT(log, ElementsAre("a.kill", "b.complete", "b.kill"));
    EXPECT_FLOAT_EQ(a, 0.125f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(ta.IsActive());
}

TEST_F(Timing, CallbacksComeInOrder) {
    float v = 0.0f;
    std::vector<std::string> log;
    Float(v, 1.0f, 0.25f)
        .SetLoops(2)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnStepComplete([&](int n) { log.push_back("step" + std::to_string(n)); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    // Each loop is two counted frames. The first frame gives start and an update with no time
    // played; the next two give an update each and then step1; the last two give theirs, then
    // step2, complete and kill, all in the same frame.
    Step(1 + 4);
    EXPECT_THAT(log, ElementsAre("start", "update", "update", "update", "step1", "update", "update", "step2",
                                 "complete", "kill"));
}

TEST_F(Timing, TimeScaleHoldsScaledTweensButNotUnscaledOnes) {
    Time::SetTimeScale(0.0f);
    float scaled = 0.0f, unscaled = 0.0f;
    bool scaledCall = false, unscaledCall = false;
    Float(scaled, 1.0f, 1.0f);
    Float(unscaled, 1.0f, 1.0f).SetUpdate(true);
    Tweens::DelayedCall(0.5f, [&] { scaledCall = true; });
    Tweens::DelayedCall(
        0.5f, [&] { unscaledCall = true; }, true);
    // The scaled tween gets its first step here too, although no scaled time passes. So when the
    // scale becomes 2, both later frames count in full: 2 * 2 * 0.125 = 0.5, which also brings the
    // scaled call due.
    Step(1 + 4);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    EXPECT_FALSE(scaledCall);
    EXPECT_TRUE(unscaledCall);
    Time::SetTimeScale(2.0f);
    Step(2);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
    EXPECT_TRUE(scaledCall);
}

TEST_F(Timing, TimeScaleItselfCanBeTweenedOnUnscaledTime) {
    // Unscaled time is essential here. On scaled time the tween would slow itself down as the
    // scale fell and would never reach 0.
    Tweens::To(&Time::timeScale, &Time::SetTimeScale, 0.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Step(1 + 4);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    Step(4);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The shortcut ramps a stopped clock back up: it never waits on the time it drives.
    Tweens::TimeScale(1.0f, 0.5f).SetEase(Ease::Linear);
    Step(1 + 2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    Step(2);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Timing, CapacityIsReservedUpFrontAndSurvivesAReset) {
    Tweens::SetCapacity(1000, 100);
    // The two numbers passed to SetCapacity are reserved together, 1000 + 100.
    EXPECT_GE(Tweens::capacity(), 1100u);
    float v = 0.0f;
    for (int i = 0; i < 50; ++i) Float(v, 1.0f, 0.25f);
    Step(1 + 2);
    EXPECT_EQ(v, 1.0f);
    Engine::Reset();
    EXPECT_GE(Tweens::capacity(), 1100u);
}

TEST_F(Timing, PausedTweensHoldAndDoNotCountAsPlaying) {
    float v = 0.0f, other = 0.0f;
    Tween t = Float(v, 1.0f, 1.0f).SetId("fade");
    // Paused before its first frame, so it never moves from 0, yet it still counts as active at
    // the end.
    Float(other, 1.0f, 1.0f).Pause();
    EXPECT_EQ(Tweens::TotalPlaying(), 1);
    Step(3);
    EXPECT_EQ(Tweens::Pause("fade"), 1);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(Tweens::TotalPlaying(), 0);
    Step(4);
    EXPECT_FLOAT_EQ(v, 0.25f);
    t.Play();
    // Resuming does not spend another frame on starting the clock: two frames take v from 0.25 to
    // 0.5.
    Step(2);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_EQ(other, 0.0f);
    EXPECT_EQ(Tweens::TotalActive(), 2);
}

TEST_F(Timing, RewindRestartAndGotoOnAKeptTween) {
    float v = 0.0f;
    Tween t = Float(v, 1.0f, 1.0f).SetAutoKill(false).SetDelay(0.25f);
    // One frame to start the clock, two for the delay and eight for the tween itself. Without
    // auto-kill it is then complete but still active, which is what lets the calls below reuse it.
    Step(1 + 2 + 8);
    EXPECT_EQ(v, 1.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());

    t.Rewind();
    EXPECT_EQ(v, 0.0f);
    Step(2);
    EXPECT_EQ(v, 0.0f) << "rewound tweens stay paused";

    t.Restart();
    Step(2);
    EXPECT_EQ(v, 0.0f) << "restart waits out the delay again";
    Step();
    EXPECT_FLOAT_EQ(v, 0.125f);

    // The position leaves the delay out: 0.5 means half a second into the tween itself. The value
    // is written at once, without waiting for a frame.
    t.Goto(0.5f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    Step(2);
    EXPECT_FLOAT_EQ(v, 0.5f) << "Goto pauses";
    t.Goto(0.75f, true);
    Step();
    EXPECT_FLOAT_EQ(v, 0.875f);
}

// The duration argument is read as units per second. The distance is known only once the start
// value has been read in the first frame: 10 units at 5 a second become 2 seconds, or 16 more
// frames.
TEST_F(Timing, SpeedBasedTurnsTheSpeedIntoADurationAtTheStart) {
    float v = 0.0f;
    Tween t = Float(v, 10.0f, 5.0f).SetSpeedBased();
    Step();
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
    Step(8);
    EXPECT_FLOAT_EQ(v, 5.0f);
    Step(8);
    EXPECT_EQ(v, 10.0f);
    EXPECT_FALSE(t.IsActive());
}

// The relative end is worked out from the start found in the first frame, 4 + 2 = 6, not from the
// 3 there when the tween was made. From swaps the ends: it jumps to 10, runs back to 3 and is half
// way at 6.5.
TEST_F(Timing, RelativeAddsToTheStartAndFromPlaysBackToTheCurrentValue) {
    float relative = 3.0f;
    Float(relative, 2.0f, 1.0f).SetRelative();
    relative = 4.0f;  // the start is read at the first step
    float from = 3.0f;
    Float(from, 10.0f, 1.0f).From();
    EXPECT_EQ(from, 10.0f) << "From writes its value at once";
    Step(1 + 4);
    EXPECT_FLOAT_EQ(from, 6.5f);
    Step(4);
    EXPECT_EQ(relative, 6.0f);
    EXPECT_EQ(from, 3.0f);
}

TEST_F(Timing, ValueTypesBlendTheirOwnWay) {
    int count = 0;
    Color color = Color::black();
    Vector2 point;
    Quaternion turn = Quaternion::identity();
    float fromIntLiteral = 0.0f;
    Tweens::To([&] { return count; }, [&](int n) { count = n; }, 10, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color::white(), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return point; }, [&](Vector2 p) { point = p; }, Vector2(4.0f, -2.0f), 1.0f)
        .SetEase(Ease::Linear);
    // 270 degrees is the same turn as -90, so blending the short way is 45 degrees from the start
    // at half time, where the long way would be 135.
    Tweens::To([&] { return turn; }, [&](Quaternion q) { turn = q; }, Quaternion::Euler(0.0f, 0.0f, 270.0f),
               1.0f)
        .SetEase(Ease::Linear);
    // The getter decides the type: an int end value still makes a float tween here.
    Tweens::To([&] { return fromIntLiteral; }, [&](float v) { fromIntLiteral = v; }, 1, 1.0f)
        .SetEase(Ease::Linear);
    Step(1 + 3);
    EXPECT_EQ(count, 4) << "3.75 rounds to 4";
    EXPECT_FLOAT_EQ(fromIntLiteral, 0.375f);
    Step(1);
    EXPECT_EQ(color, Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(point, Vector2(2.0f, -1.0f));
    EXPECT_NEAR(Quaternion::Angle(turn, Quaternion::identity()), 45.0f, 1e-3f)
        << "the short way, -90 degrees";
    Step(4);
    EXPECT_EQ(count, 10);
    EXPECT_TRUE(turn == Quaternion::Euler(0.0f, 0.0f, 270.0f));
}

TEST_F(Timing, CurveEaseSpansTheCurvesKeys) {
    float v = 0.0f;
    // The curve's keys run from 0 to 2 and the tween's progress is stretched over them. A quarter
    // of the way is curve time 0.5, value 0.25, and 8 * 0.25 = 2. Reading the curve at 0.25 itself
    // would give 1.
    Float(v, 8.0f, 1.0f).SetEase(AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f));
    Step(1 + 2);
    EXPECT_FLOAT_EQ(v, 2.0f);
}

TEST_F(Timing, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    float v = 0.0f;
    bool completed = false;
    int updates = 0;
    Float(v, 1.0f, 0.5f)
        .OnUpdate([&] {
            // Throws once, in the second of five updates. The count still reaches 5 and the tween
            // completes, so the exception costs neither the rest of the updates nor the end.
            if (++updates == 2) throw std::runtime_error("update failed");
        })
        .OnComplete([&] { completed = true; });
    Step(1 + 4);
    EXPECT_TRUE(completed);
    EXPECT_EQ(updates, 5);
    // ASSERT stops the test here if nothing was logged, so the index below stays in range.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0], HasSubstr("update failed"));
}

// The second tween is made in the third frame, inside the first one's completion. It starts its
// clock in the fourth and has played half of its quarter second in the fifth.
TEST_F(Timing, ATweenMadeDuringTheStepWaitsForTheNextOne) {
    float first = 0.0f, second = 0.0f;
    Float(first, 1.0f, 0.25f).OnComplete([&] { Float(second, 1.0f, 0.25f); });
    Step(1 + 2);
    EXPECT_EQ(first, 1.0f);
    Step();
    EXPECT_EQ(second, 0.0f) << "its first step only starts its clock";
    Step();
    EXPECT_FLOAT_EQ(second, 0.5f);
}

// Waits on a tween from a routine and notes the frame in which it was resumed; -1 means it has not
// been. The tween must be set before the routine is started, since Wait reads it.
class Waiter : public Behaviour {
public:
    Tween tween;
    int resumedAtFrame = -1;
    Routine Wait() {
        co_await tween.WaitForCompletion();
        resumedAtFrame = Time::frameCount();
    }
};

TEST_F(Timing, ARoutineCanAwaitCompletion) {
    float v = 0.0f;
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->tween = Float(v, 1.0f, 0.5f);
    waiter->StartRoutine(waiter->Wait());
    Step(1 + 4);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(waiter->resumedAtFrame, -1) << "routines run before tweens in a frame";
    // The tween ended in the previous frame after routines had run, so the routine resumes one
    // frame later, even though that tween has already been killed.
    Step();
    EXPECT_EQ(waiter->resumedAtFrame, Time::frameCount());
}

}  // namespace

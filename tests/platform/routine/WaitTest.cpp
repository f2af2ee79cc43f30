/*
 * Drives coroutines through a scheduler by hand and checks the exact frame in which each kind of
 * wait resumes. The routines await something and then write a word to the trace, which adds the
 * frame number, so "fixed@2" means a resume in frame 2. A test opens a frame with BeginFrame, does
 * what a game would do in Update, and closes it with EndFrame; Frame and Frames run whole frames.
 * Frames last 0.25 s unless a test passes its own timing, and a start before the first frame
 * counts as frame 0.
 */
#include <stdexcept>

#include "RoutineFixture.h"

namespace engine::test {
namespace {

Routine AfterSeconds(Trace& trace, float seconds) {
    co_await WaitForSeconds(seconds);
    trace("scaled");
}

Routine AfterRealtime(Trace& trace, float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    trace("realtime");
}

Routine EveryFrame(Trace& trace) {
    for (;;) {
        co_await NextFrame();
        trace("frame");
    }
}

Routine EndOfFrameTwice(Trace& trace) {
    co_await WaitForEndOfFrame();
    trace("end");
    co_await WaitForEndOfFrame();  // made during the end of frame: waits for the next one
    trace("end");
    co_await NextFrame();
    trace("next");
}

Routine EveryFixedStep(Trace& trace) {
    for (;;) {
        co_await WaitForFixedUpdate();
        trace("fixed");
    }
}

// The flag is read through the reference at each check, so the caller's bool has to outlive the
// routine.
Routine Until(Trace& trace, const bool& flag) {
    co_await WaitUntil([&flag] { return flag; });
    trace("until");
    co_await WaitWhile([&flag] { return flag; });
    trace("while");
    co_await WaitFor([&flag] { return flag; });
    trace("for");
}

Routine ThrowingCondition(Trace& trace, const bool& armed) {
    co_await WaitUntil([&armed]() -> bool {
        if (armed) throw std::runtime_error("no condition");
        return false;
    });
    trace("unreachable");
}

using WaitTest = RoutineFixture;

struct SecondsCase {
    float seconds;
    // For 0.3 s the wait is due at 0.25 + 0.3 = 0.55: frame 2 is at 0.5 and too early, frame 3 is
    // at 0.75 and resumes it.
    uint64_t resumeFrame;  // started in frame 1's Update at time 0.25, frames 0.25 s apart
};

class WaitForSecondsTest : public RoutineFixture, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(WaitForSecondsTest, ResumesInTheFirstFrameWhoseTimeHasElapsed) {
    const SecondsCase c = GetParam();
    BeginFrame();
    scheduler.Start(kOwner, AfterSeconds(trace, c.seconds));
    EndFrame();
    // Runs frames 2 to 6, one more than the longest case needs, so a second resume would show up
    // as well.
    Frames(5);
    EXPECT_EQ(trace.lines, (Lines{"scaled@" + std::to_string(c.resumeFrame)}));
}

INSTANTIATE_TEST_SUITE_P(Elapsed, WaitForSecondsTest,
                         ::testing::Values(SecondsCase{0.0f, 2},   // zero still waits a frame
                                           SecondsCase{-1.0f, 2},  // as does a negative time
                                           SecondsCase{0.25f, 2},  // exactly elapsed counts
                                           SecondsCase{0.3f, 3},   // 0.25 short, 0.5 enough
                                           SecondsCase{1.0f, 5}));

TEST_F(WaitTest, ScaledWaitsHoldAtTimeScaleZeroWhileRealtimeAndFrameWaitsGoOn) {
    scheduler.Start(kOwner, AfterSeconds(trace, 1.0f));
    scheduler.Start(kOwner, AfterRealtime(trace, 1.0f));
    const RoutineHandle frames = scheduler.Start(kOwner, EveryFrame(trace));

    Frames(3, 0.0);
    // Without the stop this routine would add a line per frame and hide the two waits checked
    // below.
    scheduler.Stop(frames);
    EXPECT_EQ(trace.lines, (Lines{"frame@1", "frame@2", "frame@3"}));
    trace.lines.clear();

    // Four unscaled frames of 0.25 s make up the realtime second, hence frame 4, while the scaled
    // wait has made no progress by frame 23.
    Frames(20, 0.0);
    EXPECT_EQ(trace.lines, (Lines{"realtime@4"}));
    trace.lines.clear();

    Frames(4);  // scaled time moves again: one second later
    EXPECT_EQ(trace.lines, (Lines{"scaled@27"}));
}

TEST_F(WaitTest, EndOfFrameResumesAfterTheFrameStepAndAgainOnlyAtTheNextEnd) {
    BeginFrame();
    scheduler.Start(kOwner, EndOfFrameTwice(trace));
    scheduler.StepFrame();
    EXPECT_TRUE(trace.lines.empty());
    scheduler.StepEndOfFrame();
    EXPECT_EQ(trace.lines, (Lines{"end@1"}));

    // The second wait ends with frame 2. NextFrame is then awaited after that frame's step has
    // already run, so it resumes in frame 3.
    Frames(2);
    EXPECT_EQ(trace.lines, (Lines{"end@1", "end@2", "next@3"}));
}

TEST_F(WaitTest, FixedWaitsResumeOncePerFixedStepAndNotInFramesWithout) {
    BeginFrame(1.0, 1);
    scheduler.Start(kOwner, EveryFixedStep(trace));  // from Update: the next fixed step is frame 2's
    EndFrame();
    Frame(1.0, 2);
    // A frame without fixed steps must leave no line, which is why nothing is traced for frame 3.
    Frame(0.0, 0);
    Frame(1.0, 1);
    EXPECT_EQ(trace.lines, (Lines{"fixed@2", "fixed@2", "fixed@4"}));
}

TEST_F(WaitTest, PredicatesAreCheckedWhenAwaitedThenOncePerFrameStep) {
    bool flag = true;
    scheduler.Start(kOwner, Until(trace, flag));
    // WaitUntil was already true; WaitWhile then has to wait.
    EXPECT_EQ(trace.lines, (Lines{"until@0"}));

    Frames(2);
    flag = false;
    // Changing the flag resumes nothing by itself; the condition is looked at again in the next
    // frame step.
    EXPECT_EQ(trace.lines.size(), 1u);
    Frame();
    EXPECT_EQ(trace.lines, (Lines{"until@0", "while@3"}));

    Frames(2);
    BeginFrame();
    flag = true;  // set in Update: the same frame's step sees it
    EndFrame();
    EXPECT_EQ(trace.lines, (Lines{"until@0", "while@3", "for@6"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(WaitTest, ThrowingPredicateIsReportedAndEndsTheRoutine) {
    bool armed = false;
    // The flag is still false here, so the check made on awaiting passes and the throw comes
    // later, from a poll in a frame step.
    const RoutineHandle handle = scheduler.Start(kOwner, ThrowingCondition(trace, armed), "Poll");
    Frame();
    armed = true;
    // Two frames run but one error is expected: the first throw removes the routine, so it is not
    // polled again.
    Frames(2);
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_EQ(errors, (Lines{"Routine 'Poll' wait condition threw: no condition"}));
}

}  // namespace
}  // namespace engine::test

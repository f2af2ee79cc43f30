/*
 * Checks the scheduler's delayed and repeating callbacks: when they come due, in what order they
 * fire and how they are cancelled. The fixture moves time by 0.25 s per frame times the time
 * scale, and callbacks write "name@frame" to the trace, so each expected line gives both order and
 * timing. Callbacks are keyed by owner and name, and they live apart from the owner's routines.
 */
#include <stdexcept>

#include "RoutineFixture.h"

namespace engine::test {
namespace {

Routine EveryFrame(Trace& trace) {
    for (;;) {
        co_await NextFrame();
        trace("routine");
    }
}

class InvokeTest : public RoutineFixture {
protected:
    // The callback runs in a later frame, so it holds its own copy of the name.
    std::function<void()> Mark(std::string name) {
        return [this, name] { trace(name); };
    }
};

TEST_F(InvokeTest, DueInvokesFireEarliestFirstThenByCreationAfterTheRoutines) {
    scheduler.Start(kOwner, EveryFrame(trace));
    scheduler.Invoke(kOwner, "c", Mark("c"), 0.5f);
    scheduler.Invoke(kOwner, "a", Mark("a"), 0.25f);
    scheduler.Invoke(kOtherOwner, "b", Mark("b"), 0.5f);
    scheduler.Invoke(kOwner, "z", Mark("z"), 0.0f);  // due now: fires in this frame's step

    // Scale 4 moves time by 4 * 0.25 = 1 s, so all four are due together: z at 0, a at 0.25, then
    // c and b at 0.5 in creation order, whoever owns them.
    Frame(4.0);  // one frame covering a whole second
    EXPECT_EQ(trace.lines, (Lines{"routine@1", "z@1", "a@1", "c@1", "b@1"}));
    EXPECT_FALSE(scheduler.IsInvoking(kOwner));
}

TEST_F(InvokeTest, InvokesRunOnScaledTimeAndFireOnceDue) {
    scheduler.Invoke(kOwner, "Once", Mark("once"), 0.5f);
    // Scaled time stands still here while unscaled time gains a full second. The next three frames
    // reach 0.25, 0.5 and 0.75, so it fires at frame 6.
    Frames(4, 0.0);
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_TRUE(scheduler.IsInvoking(kOwner, "Once"));
    Frames(3);
    EXPECT_EQ(trace.lines, (Lines{"once@6"}));
    EXPECT_FALSE(scheduler.IsInvoking(kOwner, "Once"));
}

TEST_F(InvokeTest, RepeatingKeepsItsCadenceAndCatchesUpOncePerStep) {
    scheduler.InvokeRepeating(kOwner, "Tick", Mark("tick"), 0.5f, 0.5f);
    Frames(4);
    EXPECT_EQ(trace.lines, (Lines{"tick@2", "tick@4"}));
    trace.lines.clear();

    Frame(4.0);  // a second in one frame: due at 1.5 and 2.0, fires one of them
    // The clock reads 2.25 and then 2.5, so frame 6 fires the tick owed from 2.0 and frame 7 the
    // one due at 2.5: no tick is lost and the cadence does not shift.
    Frame();
    Frame();
    EXPECT_EQ(trace.lines, (Lines{"tick@5", "tick@6", "tick@7"}));

    scheduler.CancelInvoke(kOwner, "Tick");
    trace.lines.clear();
    scheduler.InvokeRepeating(kOwner, "Once", Mark("zero rate"), 0.0f, 0.0f);  // no rate: a one-shot
    Frames(2);
    EXPECT_EQ(trace.lines, (Lines{"zero rate@8"}));
    EXPECT_FALSE(scheduler.IsInvoking(kOwner, "Once"));
}

TEST_F(InvokeTest, CancelByNameOrOwnerAndIsInvoking) {
    scheduler.InvokeRepeating(kOwner, "A", Mark("a"), 0.25f, 0.25f);
    scheduler.Invoke(kOwner, "B", Mark("b"), 0.25f);
    scheduler.Invoke(kOwner, "B", Mark("b2"), 0.25f);
    scheduler.Invoke(kOtherOwner, "B", Mark("other b"), 0.25f);

    // One name may stand for several invokes of an owner; this removes both, but not the other
    // owner's "B".
    scheduler.CancelInvoke(kOwner, "B");
    EXPECT_FALSE(scheduler.IsInvoking(kOwner, "B"));
    EXPECT_TRUE(scheduler.IsInvoking(kOwner, "A"));
    EXPECT_TRUE(scheduler.IsInvoking(kOtherOwner, "B"));

    scheduler.CancelInvoke(kOwner);
    EXPECT_FALSE(scheduler.IsInvoking(kOwner));
    Frames(2);
    EXPECT_EQ(trace.lines, (Lines{"other b@1"}));
}

TEST_F(InvokeTest, InvokesSurviveStopOwner) {
    scheduler.Start(kOwner, EveryFrame(trace));
    scheduler.Invoke(kOwner, "Later", Mark("later"), 0.25f);
    scheduler.StopOwner(kOwner);
    EXPECT_TRUE(scheduler.IsInvoking(kOwner, "Later"));
    Frame();
    EXPECT_EQ(trace.lines, (Lines{"later@1"}));
}

TEST_F(InvokeTest, ThrowingRepeatingInvokeIsReportedAndKeepsGoing) {
    scheduler.InvokeRepeating(
        kOwner, "Flaky", [] { throw std::runtime_error("flake"); }, 0.25f, 0.25f);
    Frames(2);
    EXPECT_EQ(errors, (Lines{"Invoke 'Flaky' threw: flake", "Invoke 'Flaky' threw: flake"}));
    EXPECT_TRUE(scheduler.IsInvoking(kOwner, "Flaky"));
}

TEST_F(InvokeTest, InvokesMayCancelThemselvesAndAddMoreForALaterStep) {
    // Starts as true so that the test also fails if the callback does not run. The one-shot is
    // already off the list while its own callback runs.
    bool invokingInsideOneShot = true;
    scheduler.InvokeRepeating(
        kOwner, "Self",
        [this] {
            trace("self");
            scheduler.CancelInvoke(kOwner, "Self");
            // Due at once, but added during a step, so it waits for the next one and fires at
            // frame 2.
            scheduler.Invoke(kOwner, "Chained", Mark("chained"), 0.0f);
        },
        0.25f, 0.25f);
    scheduler.Invoke(
        kOwner, "OneShot", [&] { invokingInsideOneShot = scheduler.IsInvoking(kOwner, "OneShot"); }, 0.25f);

    Frame();
    EXPECT_EQ(trace.lines, (Lines{"self@1"}));
    EXPECT_FALSE(invokingInsideOneShot);
    Frames(2);
    EXPECT_EQ(trace.lines, (Lines{"self@1", "chained@2"}));
    EXPECT_FALSE(scheduler.IsInvoking(kOwner));
}

}  // namespace
}  // namespace engine::test

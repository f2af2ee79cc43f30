/*
 * Checks how routines are stopped, from outside and from code that is itself running inside a
 * routine. A suspended routine is destroyed at once. One that is still on the call stack counts as
 * stopped straight away, but its frame lives until it next suspends, since destroying it earlier
 * would pull the locals from under running code. Guards in the coroutine frames count the live
 * ones, so the tests check real destruction and not just the scheduler's bookkeeping.
 */
#include "RoutineFixture.h"

namespace engine::test {
namespace {

constexpr uint64_t kStopperOwner = 9;

Routine Looping(Trace& trace, int& alive, std::string name) {
    Alive guard(alive);
    for (;;) {
        co_await NextFrame();
        trace(name);
    }
}

// Stops its own handle (known once Start has returned), keeps going to its next wait, then is gone.
Routine StopsItself(RoutineScheduler& scheduler, Trace& trace, int& alive, const RoutineHandle& self) {
    // The handle comes in by reference because Start returns it only after the body has reached
    // its first wait. The caller's variable must outlive the routine.
    Alive guard(alive);
    co_await NextFrame();
    scheduler.Stop(self);
    trace(scheduler.IsRunning(self) ? "still running" : "stopped");
    co_await NextFrame();
    trace("unreachable");
}

Routine StopsOwner(RoutineScheduler& scheduler, Trace& trace, int& alive, uint64_t owner, int framesFirst) {
    Alive guard(alive);
    // With framesFirst at 0 the stop happens while Start is still running this body.
    for (int i = 0; i < framesFirst; ++i) co_await NextFrame();
    scheduler.StopOwner(owner);
    trace("stopped owner");
    co_await NextFrame();
    trace("unreachable");
}

Routine StopsFromChild(RoutineScheduler& scheduler, int& alive, const RoutineHandle& root) {
    Alive guard(alive);
    co_await NextFrame();
    // The root is waiting on this child and both belong to one task, so the task is on the stack
    // now and can go only at the wait below.
    scheduler.Stop(root);
    co_await NextFrame();
}

Routine ParentOfStopper(RoutineScheduler& scheduler, Trace& trace, int& alive, const RoutineHandle& self) {
    Alive guard(alive);
    co_await StopsFromChild(scheduler, alive, self);
    trace("unreachable");
}

// B is started from inside A and stops A while A is still on the stack, mid-Start.
Routine StopsItsStarter(RoutineScheduler& scheduler, int& alive, const RoutineHandle& starter) {
    Alive guard(alive);
    // Runs inside the starter's own call to Start, so the starter cannot be destroyed yet.
    scheduler.Stop(starter);
    for (;;) co_await NextFrame();
}

Routine StartsItsStopper(RoutineScheduler& scheduler, Trace& trace, int& alive, const RoutineHandle& self) {
    Alive guard(alive);
    co_await NextFrame();
    scheduler.Start(kStopperOwner, StopsItsStarter(scheduler, alive, self));
    trace(scheduler.IsRunning(self) ? "still running" : "stopped");
    co_await NextFrame();
    trace("unreachable");
}

// A frame whose destruction stops another routine: Stop re-entered from inside Stop.
class StopOnDestroy {
public:
    StopOnDestroy(RoutineScheduler& scheduler, const RoutineHandle& other)
        : _scheduler(scheduler), _other(other) {}
    StopOnDestroy(const StopOnDestroy&) = delete;
    StopOnDestroy& operator=(const StopOnDestroy&) = delete;
    ~StopOnDestroy() { _scheduler.Stop(_other); }

private:
    RoutineScheduler& _scheduler;
    // Kept as a reference and read only on destruction, by which time the caller has filled in the
    // handle.
    const RoutineHandle& _other;
};

Routine StopsOtherWhenDestroyed(RoutineScheduler& scheduler, int& alive, const RoutineHandle& other) {
    Alive guard(alive);
    // Declared after the guard, so it is destroyed first: the nested Stop runs while this frame
    // still counts as alive.
    StopOnDestroy stopper(scheduler, other);
    for (;;) co_await NextFrame();
}

using StopRoutineTest = RoutineFixture;

TEST_F(StopRoutineTest, StopNamedStopOwnerAndStopEachEndOnlyTheirRoutines) {
    scheduler.Start(kOwner, Looping(trace, alive, "a1"), "a");
    scheduler.Start(kOwner, Looping(trace, alive, "a2"), "a");
    scheduler.Start(kOwner, Looping(trace, alive, "b"), "b");
    const RoutineHandle other = scheduler.Start(kOtherOwner, Looping(trace, alive, "other a"), "a");

    scheduler.StopNamed(kOwner, "a");
    // Four frames were live; both of this owner's "a" routines are gone, while the other owner's
    // "a" stays.
    EXPECT_EQ(alive, 2);
    Frame();
    EXPECT_EQ(trace.lines, (Lines{"b@1", "other a@1"}));

    scheduler.StopOwner(kOwner);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(scheduler.Count(), 1u);

    scheduler.Stop(other);
    scheduler.Stop(other);  // twice is harmless
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(scheduler.Count(), 0u);
    Frame();
    EXPECT_EQ(trace.lines.size(), 2u);
}

TEST_F(StopRoutineTest, RoutineStoppingItselfRunsOnToItsNextWaitThenIsDestroyed) {
    RoutineHandle self;
    self = scheduler.Start(kOwner, StopsItself(scheduler, trace, alive, self));
    Frames(3);
    // At frame 1 the routine already reads as not running, yet still writes its line; its next
    // wait destroys it, so frame 2 adds nothing.
    EXPECT_EQ(trace.lines, (Lines{"stopped@1"}));
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(StopRoutineTest, StoppingItsOwnOwnerFromInsideEndsSiblingsAtOnceAndItselfAtItsWait) {
    scheduler.Start(kOwner, Looping(trace, alive, "sibling"));
    scheduler.Start(kOwner, StopsOwner(scheduler, trace, alive, kOwner, 1));
    scheduler.Start(kOwner, Looping(trace, alive, "later sibling"));
    scheduler.Start(kOtherOwner, Looping(trace, alive, "other"));

    Frames(2);
    // The earlier sibling already ran this frame; the later one never gets to.
    EXPECT_EQ(trace.lines, (Lines{"sibling@1", "stopped owner@1", "other@1", "other@2"}));
    // Of four frames only the other owner's is left: both siblings went at the StopOwner call and
    // the caller at its next wait.
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(scheduler.Count(), 1u);
}

TEST_F(StopRoutineTest, StoppingItsOwnerBeforeTheFirstWaitEndsTheRoutineBeingStarted) {
    const RoutineHandle handle = scheduler.Start(kOwner, StopsOwner(scheduler, trace, alive, kOwner, 0));
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_EQ(trace.lines, (Lines{"stopped owner@0"}));
    EXPECT_EQ(alive, 0);
}

TEST_F(StopRoutineTest, StoppingARoutineFurtherUpTheStackIsDeferredUntilItSuspends) {
    RoutineHandle fromChild;
    fromChild = scheduler.Start(kOwner, ParentOfStopper(scheduler, trace, alive, fromChild));
    RoutineHandle starter;
    starter = scheduler.Start(kOwner, StartsItsStopper(scheduler, trace, alive, starter));
    // The parent, the child it awaits and the starter; the stopper does not exist until frame 1.
    EXPECT_EQ(alive, 3);

    Frames(3);
    EXPECT_EQ(trace.lines, (Lines{"stopped@1"}));
    EXPECT_FALSE(scheduler.IsRunning(fromChild));
    EXPECT_FALSE(scheduler.IsRunning(starter));
    EXPECT_EQ(scheduler.Count(), 1u);  // the stopper itself, still looping
    EXPECT_EQ(alive, 1);
}

TEST_F(StopRoutineTest, FrameDestructorsMayStopOtherRoutines) {
    RoutineHandle second;
    scheduler.Start(kOwner, StopsOtherWhenDestroyed(scheduler, alive, second));
    // Both routines refer to "second": destroying the first stops the second, and destroying the
    // second asks to stop itself. Neither may upset the StopOwner call in progress.
    second = scheduler.Start(kOwner, StopsOtherWhenDestroyed(scheduler, alive, second));
    const RoutineHandle third = scheduler.Start(kOtherOwner, Looping(trace, alive, "third"));
    Frame();

    scheduler.StopOwner(kOwner);
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(scheduler.IsRunning(third));
}

TEST_F(StopRoutineTest, ResetDestroysEveryFrameAndInvoke) {
    scheduler.Start(kOwner, Looping(trace, alive, "a"));
    scheduler.Start(kOtherOwner, Looping(trace, alive, "b"));
    scheduler.Invoke(
        kOwner, "Later", [this] { trace("invoked"); }, 1.0f);
    Frame();

    scheduler.Reset();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(scheduler.Count(), 0u);
    EXPECT_FALSE(scheduler.IsInvoking(kOwner));
    // The clock goes back as well: the scheduler had been given frame 1.
    EXPECT_EQ(scheduler.Time().frameCount, 0u);
}

}  // namespace
}  // namespace engine::test

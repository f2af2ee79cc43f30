/*
 * Checks routines that wait on other routines, either by awaiting a child directly or by awaiting
 * the handle of one started separately. A direct child runs inside its parent's task: its
 * exceptions surface at the parent's co_await, and stopping the parent destroys it too. A handle
 * refers to an independent task, and the waiter goes on once that task has finished or been
 * stopped. The trace shows the frame in which each step happened.
 */
#include <stdexcept>

#include "RoutineFixture.h"

namespace engine::test {
namespace {

constexpr uint64_t kWorkerOwner = 3;

// The name is taken by value so that the coroutine frame keeps its own copy across waits. With
// frames at 0 the body runs through without suspending.
Routine Child(Trace& trace, std::string name, int frames) {
    trace(name + " in");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    trace(name + " out");
}

Routine Middle(Trace& trace) {
    trace("middle in");
    co_await Child(trace, "leaf", 1);
    trace("middle out");
}

Routine Parent(Trace& trace) {
    trace("parent in");
    co_await Child(trace, "child", 2);
    trace("parent after child");
    co_await Child(trace, "instant", 0);
    trace("parent after instant");
    co_await Middle(trace);
    trace("parent out");
}

Routine ThrowsLater() {
    // The wait moves the throw out of Start and into a later frame step.
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Routine Catches(Trace& trace) {
    try {
        co_await ThrowsLater();
    } catch (const std::runtime_error& error) {
        trace(std::string("caught ") + error.what());
    }
    // co_await is not allowed inside a catch handler, so the wait comes after it; it shows that
    // the parent can still suspend and resume once it has caught.
    co_await NextFrame();
    trace("after");
}

Routine DoesNotCatch(Trace& trace) {
    co_await ThrowsLater();
    trace("unreachable");
}

Routine Guarded(int& alive, int frames) {
    // The guard lives in the coroutine frame, so the count drops when the body finishes or when a
    // suspended frame is destroyed.
    Alive guard(alive);
    for (int i = 0; i < frames; ++i) co_await NextFrame();
}

Routine GuardedParent(int& alive) {
    Alive guard(alive);
    co_await Guarded(alive, 100);
}

Routine Awaits(Trace& trace, RoutineHandle target) {
    co_await target;
    trace("awaited");
}

// The usual "start a worker and wait for it" shape: the waiter is earlier in start order.
Routine StartsAndAwaits(RoutineScheduler& scheduler, Trace& trace) {
    // The waiter comes before the worker in a step, so at frame 2 its turn has passed when the
    // worker finishes; it still has to resume in that same step.
    co_await scheduler.Start(kWorkerOwner, Child(trace, "worker", 2));
    trace("awaited");
}

using NestedRoutineTest = RoutineFixture;

TEST_F(NestedRoutineTest, ChildRunsAtOnceAndParentResumesInTheStepTheChildFinishes) {
    const RoutineHandle handle = scheduler.Start(kOwner, Parent(trace));
    EXPECT_EQ(trace.lines, (Lines{"parent in@0", "child in@0"}));
    trace.lines.clear();

    // The child's two waits end at frame 2. The parent then runs straight through the instant
    // child and into Middle, stopping only at the leaf's wait, which ends at frame 3.
    Frames(2);
    EXPECT_EQ(trace.lines, (Lines{"child out@2", "parent after child@2", "instant in@2", "instant out@2",
                                  "parent after instant@2", "middle in@2", "leaf in@2"}));
    trace.lines.clear();

    Frame();
    EXPECT_EQ(trace.lines, (Lines{"leaf out@3", "middle out@3", "parent out@3"}));
    EXPECT_FALSE(scheduler.IsRunning(handle));
}

TEST_F(NestedRoutineTest, ChildExceptionReachesTheParentWhichMayCatchIt) {
    scheduler.Start(kOwner, Catches(trace), "Catches");
    const RoutineHandle uncaught = scheduler.Start(kOwner, DoesNotCatch(trace), "Uncaught");
    Frames(3);
    EXPECT_EQ(trace.lines, (Lines{"caught boom@1", "after@2"}));
    // Reported once, for the task, and the task ends.
    EXPECT_EQ(errors, (Lines{"Routine 'Uncaught' threw: boom"}));
    EXPECT_FALSE(scheduler.IsRunning(uncaught));
}

TEST_F(NestedRoutineTest, StoppingAParentDestroysTheWholeChain) {
    const RoutineHandle handle = scheduler.Start(kOwner, GuardedParent(alive));
    Frame();
    // One guard in the parent and one in the child it is waiting on.
    EXPECT_EQ(alive, 2);
    scheduler.Stop(handle);
    EXPECT_EQ(alive, 0);
}

TEST_F(NestedRoutineTest, AwaitingAHandleResumesInTheStepItsRoutineFinishes) {
    scheduler.Start(kOwner, StartsAndAwaits(scheduler, trace));
    Frames(2);
    EXPECT_EQ(trace.lines, (Lines{"worker in@0", "worker out@2", "awaited@2"}));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(NestedRoutineTest, AwaitingAHandleStoppedFromUpdateResumesInThatFramesStep) {
    const RoutineHandle worker = scheduler.Start(kOwner, Guarded(alive, 100));
    scheduler.Start(kOwner, Awaits(trace, worker));
    Frame();
    BeginFrame();
    scheduler.Stop(worker);
    // Stop itself does not resume the waiter; that is left to the frame's step.
    EXPECT_TRUE(trace.lines.empty());
    EndFrame();
    EXPECT_EQ(trace.lines, (Lines{"awaited@2"}));
}

TEST_F(NestedRoutineTest, AwaitingAnEndedOrEmptyHandleContinuesAtOnce) {
    const RoutineHandle ended = scheduler.Start(kOwner, Guarded(alive, 0));
    scheduler.Start(kOwner, Awaits(trace, ended));
    scheduler.Start(kOwner, Awaits(trace, RoutineHandle{}));
    EXPECT_EQ(trace.lines, (Lines{"awaited@0", "awaited@0"}));
}

}  // namespace
}  // namespace engine::test

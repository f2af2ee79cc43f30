/*
 * Checks how routines begin, in what order they resume and what their handles mean. Start runs the
 * body at once up to its first wait; from then on each frame step resumes the waiting routines in
 * start order. A routine that waits during a frame is not resumed in that same frame. Handles stay
 * usable for queries after their routine has ended.
 */
#include "RoutineFixture.h"

namespace engine::test {
namespace {

Routine TwoSteps(Trace& trace, std::string name) {
    trace(name + " begin");
    co_await NextFrame();
    trace(name + " end");
}

Routine Forever(Trace& trace, std::string name) {
    for (;;) {
        trace(name);
        co_await NextFrame();
    }
}

Routine Instant(Trace& trace) {
    trace("instant");
    co_return;
}

// Starts a looping routine the first time it resumes, from inside the frame step.
Routine Spawner(RoutineScheduler& scheduler, Trace& trace) {
    trace("spawner");
    co_await NextFrame();
    trace("spawner");
    // Started in the middle of a step, so the new routine runs to its first wait right here,
    // nested in this one's turn.
    scheduler.Start(1, Forever(trace, "spawned"));
    co_await NextFrame();
    trace("spawner");
}

using RoutineStartTest = RoutineFixture;

TEST_F(RoutineStartTest, StartRunsToTheFirstWaitAndResumesNextFrame) {
    BeginFrame();
    const RoutineHandle handle = scheduler.Start(kOwner, TwoSteps(trace, "a"));
    EXPECT_EQ(trace.lines, (Lines{"a begin@1"}));
    EXPECT_TRUE(handle);
    EXPECT_TRUE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.Count(), 1u);

    EndFrame();  // a wait made in this frame's Update does not resume in this frame's step
    EXPECT_EQ(trace.lines.size(), 1u);

    Frame();
    EXPECT_EQ(trace.lines, (Lines{"a begin@1", "a end@2"}));
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineStartTest, RoutineThatFinishesAtOnceGivesAHandleThatIsNotRunning) {
    const RoutineHandle handle = scheduler.Start(kOwner, Instant(trace));
    EXPECT_EQ(trace.lines, (Lines{"instant@0"}));
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.Count(), 0u);

    // A default-made Routine has no body to run, and Start answers with an empty handle, which
    // tests false.
    const RoutineHandle empty = scheduler.Start(kOwner, Routine());
    EXPECT_FALSE(empty);
    EXPECT_FALSE(scheduler.IsRunning(empty));
    EXPECT_FALSE(RoutineHandle{});
}

TEST_F(RoutineStartTest, RoutinesResumeInStartOrderAndLateStartersWaitForTheNextFrame) {
    scheduler.Start(1, Forever(trace, "a"));
    const RoutineHandle b = scheduler.Start(1, Forever(trace, "b"));
    scheduler.Start(1, Spawner(scheduler, trace));
    scheduler.Stop(b);
    scheduler.Start(1, Forever(trace, "c"));  // reuses b's slot, still resumes last
    trace.lines.clear();

    Frame();
    // The spawned routine runs to its first wait inside the spawner, then not again this frame.
    EXPECT_EQ(trace.lines, (Lines{"a@1", "spawner@1", "spawned@1", "c@1"}));
    trace.lines.clear();

    Frame();
    // "spawned" now comes after "c": its place follows from when it was started, not from the
    // routine that started it.
    EXPECT_EQ(trace.lines, (Lines{"a@2", "spawner@2", "c@2", "spawned@2"}));
}

TEST_F(RoutineStartTest, HandleToAnEndedRoutineNeverMatchesTheRoutineReusingItsSlot) {
    const RoutineHandle first = scheduler.Start(kOwner, Forever(trace, "first"));
    scheduler.Stop(first);
    const RoutineHandle second = scheduler.Start(kOwner, Forever(trace, "second"));
    ASSERT_NE(first, second);

    // A stale handle must do nothing; if it matched by slot alone, it would stop the second
    // routine.
    scheduler.Stop(first);
    EXPECT_FALSE(scheduler.IsRunning(first));
    EXPECT_TRUE(scheduler.IsRunning(second));
    EXPECT_EQ(scheduler.Count(), 1u);
}

TEST_F(RoutineStartTest, ProcessWideSchedulerResetsToEmpty) {
    RoutineScheduler& shared = Routines();
    EXPECT_EQ(&shared, &Routines());
    const RoutineHandle handle = shared.Start(kOwner, Forever(trace, "shared"));
    // This scheduler outlives the test while its routine holds a reference to the fixture's trace,
    // so the routine has to be destroyed before the test ends.
    shared.Reset();
    EXPECT_FALSE(shared.IsRunning(handle));
    EXPECT_EQ(shared.Count(), 0u);
}

}  // namespace
}  // namespace engine::test

/*
 * Checks that an exception escaping a routine is passed to the error handler as text and ends that
 * routine alone, whether it is thrown inside Start or in a later step.
 */
#include <stdexcept>

#include "RoutineFixture.h"

namespace engine::test {
namespace {

Routine ThrowsAfter(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    throw std::runtime_error("kaput");
}

Routine ThrowsNonStandard() {
    co_await NextFrame();
    throw 42;
}

Routine Counts(Trace& trace) {
    for (;;) {
        co_await NextFrame();
        trace("counting");
    }
}

using RoutineErrorTest = RoutineFixture;

TEST_F(RoutineErrorTest, ExceptionBeforeTheFirstWaitIsReportedDuringStart) {
    const RoutineHandle handle = scheduler.Start(kOwner, ThrowsAfter(0), "Boom");
    EXPECT_EQ(errors, (Lines{"Routine 'Boom' threw: kaput"}));
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineErrorTest, ExceptionInAStepEndsOnlyThatRoutine) {
    scheduler.Start(kOwner, ThrowsAfter(1));
    scheduler.Start(kOwner, ThrowsNonStandard());
    scheduler.Start(kOwner, Counts(trace));
    Frames(2);
    // Neither routine was given a name, so the message has none. The thrown int is no
    // std::exception and has no text to quote, hence "unknown exception".
    EXPECT_EQ(errors, (Lines{"Routine threw: kaput", "Routine threw: unknown exception"}));
    EXPECT_EQ(trace.lines, (Lines{"counting@1", "counting@2"}));
    EXPECT_EQ(scheduler.Count(), 1u);
}

}  // namespace
}  // namespace engine::test

/*
 * Turns each co_await on a wait into a WaitState and parks it with the scheduler. The
 * await_suspend methods fill in only the kind and its own data, then go through WaitAccess, which
 * reaches the scheduler's private Park. The wait is recorded on the root promise, so a nested
 * routine parks its whole chain.
 */
#include "platform/routine/Waits.h"

#include "platform/routine/RoutineScheduler.h"

namespace engine {

// The scheduler stamps each wait with its own clocks, so the rules for "not in the frame it was
// made in" live in one place.
struct WaitAccess {
    static bool Park(std::coroutine_handle<RoutinePromise> frame, const WaitState& wait) noexcept {
        RoutinePromise& root = *frame.promise().root;
        return root.scheduler->Park(root, wait);
    }
};

namespace {

// Leaves stamp and since at zero, because the clock reading at the time of parking is the
// scheduler's to fill in.
WaitState Timed(WaitKind kind, float seconds) {
    WaitState wait;
    wait.kind = kind;
    wait.seconds = static_cast<double>(seconds);
    return wait;
}

}  // namespace

void NextFrame::await_suspend(std::coroutine_handle<RoutinePromise> frame) const noexcept {
    WaitAccess::Park(frame, WaitState{.kind = WaitKind::NextFrame});
}

void WaitForSeconds::await_suspend(std::coroutine_handle<RoutinePromise> frame) const noexcept {
    WaitAccess::Park(frame, Timed(WaitKind::Seconds, _seconds));
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<RoutinePromise> frame) const noexcept {
    WaitAccess::Park(frame, Timed(WaitKind::Realtime, _seconds));
}

void WaitForEndOfFrame::await_suspend(std::coroutine_handle<RoutinePromise> frame) const noexcept {
    WaitAccess::Park(frame, WaitState{.kind = WaitKind::EndOfFrame});
}

void WaitForFixedUpdate::await_suspend(std::coroutine_handle<RoutinePromise> frame) const noexcept {
    WaitAccess::Park(frame, WaitState{.kind = WaitKind::FixedUpdate});
}

// Passes a pointer, not a copy, so the awaiter must outlive the wait. WaitWhile arrives here too,
// with _resumeWhen false.
void WaitUntil::await_suspend(std::coroutine_handle<RoutinePromise> frame) const noexcept {
    WaitAccess::Park(
        frame, WaitState{.kind = WaitKind::Predicate, .resumeWhen = _resumeWhen, .predicate = &_predicate});
}

// Passes Park's answer on: false lets the routine continue at once instead of suspending.
bool RoutineAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> frame) const noexcept {
    return WaitAccess::Park(frame, WaitState{.kind = WaitKind::Routine, .target = _target.id});
}

}  // namespace engine

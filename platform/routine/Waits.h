#pragma once
// The things a routine can co_await. Each one records a WaitState on its task and suspends; the
// scheduler's steps decide when it resumes:
//   NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil/WaitWhile/WaitFor  -> StepFrame
//   WaitForFixedUpdate -> StepFixed,  WaitForEndOfFrame -> StepEndOfFrame
// Frame-step waits never resume in the frame they were made in. A predicate already satisfied
// when awaited does not suspend at all.
//
// Also awaitable: a Routine (runs nested, see Routine.h) and a RoutineHandle (below).
#include <coroutine>
#include <functional>
#include <utility>

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace engine {

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the first frame step whose scaled time is at least `seconds` past the time it was
// made; 0 (or less) means the next frame.
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) noexcept : _seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const noexcept;
    void await_resume() const noexcept {}

private:
    float _seconds;
};

// As WaitForSeconds on unscaled time: runs out at time scale 0.
class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(float seconds) noexcept : _seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const noexcept;
    void await_resume() const noexcept {}

private:
    float _seconds;
};

// Resumes at the next end of frame (this frame's, unless made during the end of frame itself).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes after the next fixed step; frames that run no fixed step (time scale 0) do not count.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const noexcept;
    void await_resume() const noexcept {}
};

// Checked when awaited, then once per frame step from the next frame on. The predicate lives in
// this awaiter, which stays in the waiting frame, so parking costs no copy. A predicate that
// throws ends the routine and is reported.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate) : _predicate(std::move(predicate)) {}
    bool await_ready() const { return _predicate() == _resumeWhen; }
    void await_suspend(std::coroutine_handle<RoutinePromise> frame) const noexcept;
    void await_resume() const noexcept {}

protected:
    WaitUntil(std::function<bool()> predicate, bool resumeWhen)
        : _predicate(std::move(predicate)), _resumeWhen(resumeWhen) {}

private:
    std::function<bool()> _predicate;
    bool _resumeWhen = true;
};

class WaitWhile : public WaitUntil {
public:
    explicit WaitWhile(std::function<bool()> predicate) : WaitUntil(std::move(predicate), false) {}
};

// For asynchronous operations (web requests, resource loads). Build the wait in a statement of its
// own when its predicate captures anything with a destructor: GCC 12 destroys a lambda written
// inside a co_await expression twice, so a captured shared pointer would be released twice.
//   WaitFor loaded([op] { return op->isDone; });
//   co_await loaded;
using WaitFor = WaitUntil;

// Resumes once a separately started routine has finished or was stopped: in the same step when
// it ends inside a step, otherwise in the next frame step. Continues at once if it is not running.
class RoutineAwaiter {
public:
    explicit RoutineAwaiter(RoutineHandle target) noexcept : _target(target) {}
    bool await_ready() const noexcept { return !_target; }
    bool await_suspend(std::coroutine_handle<RoutinePromise> frame) const noexcept;
    void await_resume() const noexcept {}

private:
    RoutineHandle _target;
};

inline RoutineAwaiter operator co_await(RoutineHandle target) noexcept { return RoutineAwaiter(target); }

}  // namespace engine

#pragma once
// The coroutine type of a frame-stepped routine. A routine is created suspended and runs only once
// a scheduler starts it or a parent routine awaits it, so until then a Routine is just an owned frame.
//
// A started routine is a task: its root frame plus the chain of child frames it is awaiting. The
// scheduler keeps per-task state (current wait, innermost frame) in the root's promise, which lives
// exactly as long as the task does.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/routine/RoutineWait.h"

namespace engine {

class RoutinePromise;
class RoutineScheduler;

// Awaiting a child Routine runs it nested: at once up to its first wait, and the parent resumes
// in the same step the child finishes. The awaiter owns the child frame, so destroying the parent
// (a stopped task) destroys the child with it.
class ChildAwaiter {
public:
    explicit ChildAwaiter(std::coroutine_handle<RoutinePromise> child) noexcept : _child(child) {}
    ChildAwaiter(ChildAwaiter&& other) noexcept : _child(std::exchange(other._child, {})) {}
    ChildAwaiter(const ChildAwaiter&) = delete;
    ChildAwaiter& operator=(const ChildAwaiter&) = delete;
    ChildAwaiter& operator=(ChildAwaiter&&) = delete;
    ~ChildAwaiter();

    bool await_ready() const noexcept { return !_child; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> parent) noexcept;
    // A child's exception surfaces in the parent, which may catch it; uncaught, it ends the task.
    void await_resume() const;

private:
    std::coroutine_handle<RoutinePromise> _child;
};

class Routine {
public:
    using promise_type = RoutinePromise;
    using Frame = std::coroutine_handle<RoutinePromise>;

    Routine() noexcept = default;
    explicit Routine(Frame frame) noexcept : _frame(frame) {}
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _frame = std::exchange(other._frame, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    // False once moved from or handed to a scheduler.
    explicit operator bool() const noexcept { return static_cast<bool>(_frame); }

    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter(std::exchange(_frame, {})); }

private:
    friend class RoutineScheduler;
    Frame Release() noexcept { return std::exchange(_frame, {}); }
    void Destroy() noexcept {
        if (_frame) std::exchange(_frame, {}).destroy();
    }

    Frame _frame;
};

class RoutinePromise {
public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        // A finished child hands control straight back to its parent (same step); a finished root
        // stays suspended at its end so the scheduler can read done() and destroy it.
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> self) const noexcept {
            RoutinePromise& promise = self.promise();
            if (!promise.parent) return std::noop_coroutine();
            promise.root->leaf = promise.parent;
            return promise.parent;
        }
        void await_resume() const noexcept {}
    };

    Routine get_return_object() noexcept { return Routine(Routine::Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    // Kept, not reported here: a child's goes to its parent, a root's to the scheduler once the
    // frame has suspended for good.
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    RoutinePromise* root = this;
    std::coroutine_handle<RoutinePromise> parent;  // null for a root
    std::exception_ptr exception;

    // Task state, used on the root only.
    RoutineScheduler* scheduler = nullptr;
    uint64_t taskId = 0;
    std::coroutine_handle<RoutinePromise> leaf;  // innermost frame: the one to resume
    WaitState wait;
};

inline ChildAwaiter::~ChildAwaiter() {
    if (_child) _child.destroy();
}

inline std::coroutine_handle<> ChildAwaiter::await_suspend(
    std::coroutine_handle<RoutinePromise> parent) noexcept {
    RoutinePromise& child = _child.promise();
    child.parent = parent;
    child.root = parent.promise().root;
    child.root->leaf = _child;
    return _child;
}

inline void ChildAwaiter::await_resume() const {
    if (_child && _child.promise().exception) std::rethrow_exception(_child.promise().exception);
}

}  // namespace engine

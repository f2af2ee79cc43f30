#pragma once
// Runs routines and invokes for the engine, which calls, each frame:
//   SetTime -> StepFixed (after each fixed step) -> StepFrame (after Update) -> StepEndOfFrame.
// Routines resume in the order they were started; StepFrame resumes routines first, then fires due
// invokes. Owners are opaque keys (the core passes its component ids); the scheduler knows no
// objects, so disabling a component pauses nothing.
//
// Stopping may happen anywhere, including from inside the routine being stopped: a frame that is
// on the call stack is only marked, and destroyed as soon as it suspends.
// Steps called from inside a routine, predicate or invoke are ignored.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine/InvokeQueue.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/routine/RoutineTime.h"
#include "platform/routine/RoutineWait.h"

namespace engine {

class RoutineScheduler {
public:
    using ErrorHandler = std::function<void(std::string_view message)>;

    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait. A routine that finishes (or throws) before
    // waiting gives a handle that already reads not running; an empty Routine gives an empty handle.
    RoutineHandle Start(uint64_t ownerKey, Routine routine, std::string_view name = {});
    void Stop(RoutineHandle handle);
    void StopNamed(uint64_t ownerKey, std::string_view name);
    void StopOwner(uint64_t ownerKey);  // routines only: the owner's invokes survive
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const { return _live; }

    void SetTime(const RoutineTime& time) { _time = time; }
    const RoutineTime& Time() const { return _time; }
    void StepFrame();
    void StepFixed();
    void StepEndOfFrame();

    void Invoke(uint64_t ownerKey, std::string name, std::function<void()> fn, float delay);
    // A rate of 0 or less calls once, as Invoke.
    void InvokeRepeating(uint64_t ownerKey, std::string name, std::function<void()> fn, float delay,
                         float rate);
    void CancelInvoke(uint64_t ownerKey);
    void CancelInvoke(uint64_t ownerKey, std::string_view name);
    bool IsInvoking(uint64_t ownerKey, std::string_view name) const;
    bool IsInvoking(uint64_t ownerKey) const;

    // Receives exceptions from routines, wait predicates and invokes. Without one they go to stderr.
    void SetErrorHandler(ErrorHandler handler) { _errorHandler = std::move(handler); }
    // The owner of the routine or invoke running now, 0 outside them.
    uint64_t currentOwner() const { return _currentOwner; }

    // Destroys every routine frame and drops every invoke and the clock; the error handler stays.
    void Reset();

private:
    friend struct WaitAccess;

    enum class Phase { Frame, Fixed, EndOfFrame };
    enum class Check { Wait, Resume, Failed };

    struct Slot {
        Routine::Frame frame;  // null while the slot is free
        uint32_t generation = 1;
        bool stopRequested = false;
        bool running = false;  // on the call stack: being resumed, or its predicate being asked
        uint64_t owner = 0;
        uint64_t sequence = 0;  // start order
        std::string name;
    };

    struct RoutineWaiter {
        uint64_t waiter;
        uint64_t target;
    };

    // Called by awaiters as they suspend; false means "do not suspend".
    bool Park(RoutinePromise& root, WaitState wait) noexcept;

    Slot* Find(uint64_t id);
    const Slot* Find(uint64_t id) const;
    uint32_t AllocateSlot();
    void Step(Phase phase);
    Check Ready(uint32_t index, Phase phase);
    void Resume(uint32_t index);
    void Finish(uint32_t index);
    void StopIf(const std::function<bool(const Slot&)>& match);
    void QueueWaitersOf(uint64_t id);
    void DrainWakes();
    void Compact();
    void Report(std::string_view message) const;
    uint64_t _currentOwner = 0;

    RoutineTime _time;
    uint64_t _fixedSteps = 0;
    uint64_t _endOfFrames = 0;

    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    std::vector<uint64_t> _order;  // ids in start order; ended ones are skipped, then compacted
    size_t _endedInOrder = 0;
    size_t _live = 0;
    uint64_t _nextSequence = 1;

    // Routines awaiting another routine's handle, so its end can resume them in the same step.
    std::vector<RoutineWaiter> _routineWaiters;
    std::vector<uint64_t> _wakes;

    int _resumeDepth = 0;
    bool _stepping = false;
    bool _draining = false;

    InvokeQueue _invokes;
    ErrorHandler _errorHandler;
};

// The engine's scheduler for the app run.
RoutineScheduler& Routines();

}  // namespace engine

/*
 * Runs coroutine tasks held in slots and resumes them from the step functions once their waits are
 * met. Start takes over a frame, lists its id in _order and runs it to its first wait; Step then
 * walks _order, asks Ready about each task, and calls Resume or Finish. Tasks waiting on a routine
 * that ends move from _routineWaiters to _wakes, so they can go on in the same step. User code may
 * start and stop routines at nearly any point, so tasks are looked up again by id, a running frame
 * is only marked for stopping, and lists are compacted only when nothing is being walked.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

namespace engine {

namespace {

constexpr uint64_t kIndexMask = 0xffffffffu;
constexpr int kGenerationShift = 32;

// Slot 3 in generation 2 gives 0x200000003. The cast comes before the shift because shifting a
// 32-bit value by 32 is undefined.
uint64_t MakeId(uint32_t index, uint32_t generation) {
    return (static_cast<uint64_t>(generation) << kGenerationShift) | index;
}
uint32_t IndexOf(uint64_t id) { return static_cast<uint32_t>(id & kIndexMask); }
uint32_t GenerationOf(uint64_t id) { return static_cast<uint32_t>(id >> kGenerationShift); }

// An exception_ptr gives no direct access to what it holds, so it is rethrown here to read the
// message.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::string Label(std::string_view name) {
    if (name.empty()) return "Routine";
    std::string label = "Routine '";
    label.append(name);
    label += '\'';
    return label;
}

}  // namespace

RoutineScheduler::~RoutineScheduler() { Reset(); }

// ---- lookup -----------------------------------------------------------------------------------

RoutineScheduler::Slot* RoutineScheduler::Find(uint64_t id) {
    const uint32_t index = IndexOf(id);
    if (id == 0 || index >= _slots.size()) return nullptr;
    Slot& slot = _slots[index];
    // An empty frame means a free slot. A different generation means the id belongs to an earlier
    // task that used this slot.
    return slot.frame && slot.generation == GenerationOf(id) ? &slot : nullptr;
}

const RoutineScheduler::Slot* RoutineScheduler::Find(uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->Find(id);
}

// A task asked to stop counts as ended at once, although its frame lives on until it suspends.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Slot* slot = Find(handle.id);
    return slot && !slot->stopRequested;
}

uint32_t RoutineScheduler::AllocateSlot() {
    // A reused slot had its generation raised in Finish, so the new id differs from the old one.
    if (!_freeSlots.empty()) {
        const uint32_t index = _freeSlots.back();
        _freeSlots.pop_back();
        return index;
    }
    _slots.emplace_back();
    return static_cast<uint32_t>(_slots.size() - 1);
}

// ---- start and stop ---------------------------------------------------------------------------

RoutineHandle RoutineScheduler::Start(uint64_t ownerKey, Routine routine, std::string_view name) {
    // The scheduler owns the frame from here on, and Finish destroys it. An empty Routine gives
    // the handle with id 0.
    const Routine::Frame frame = routine.Release();
    if (!frame) return {};
    // Amortised: only once ended entries make up half the order list.
    if (_endedInOrder * 2 > _order.size()) Compact();

    const uint32_t index = AllocateSlot();
    Slot& slot = _slots[index];
    slot.frame = frame;
    slot.owner = ownerKey;
    slot.name.assign(name);
    slot.sequence = _nextSequence++;
    const uint64_t id = MakeId(index, slot.generation);

    RoutinePromise& root = frame.promise();
    root.scheduler = this;
    root.taskId = id;
    // The root is the innermost frame until it awaits a child; ChildAwaiter and FinalAwaiter then
    // move leaf down and up the chain.
    root.leaf = frame;

    // The id and the live count must be in place before Resume, because the body may run to its
    // end at once, and Finish then lowers _live and counts an ended entry in _order. The handle
    // returned below may thus already be over.
    _order.push_back(id);
    ++_live;
    Resume(index);
    return RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Slot* slot = Find(handle.id);
    if (!slot || slot->stopRequested) return;
    if (slot->running) {
        // Its frame is executing further up the stack; Resume destroys it once it suspends.
        slot->stopRequested = true;
        --_live;
        return;
    }
    Finish(IndexOf(handle.id));
}

void RoutineScheduler::StopIf(const std::function<bool(const Slot&)>& match) {
    // Collect first: destroying a frame runs its destructors, which may start or stop routines.
    std::vector<uint64_t> matched;
    for (const uint64_t id : _order) {
        const Slot* slot = Find(id);
        if (slot && !slot->stopRequested && match(*slot)) matched.push_back(id);
    }
    // Stop looks each id up again, so a task that ended as a result of an earlier stop in this
    // loop is skipped.
    for (const uint64_t id : matched) Stop(RoutineHandle{id});
}

void RoutineScheduler::StopNamed(uint64_t ownerKey, std::string_view name) {
    if (_live == 0) return;
    StopIf([&](const Slot& slot) { return slot.owner == ownerKey && slot.name == name; });
}

void RoutineScheduler::StopOwner(uint64_t ownerKey) {
    if (_live == 0) return;
    StopIf([&](const Slot& slot) { return slot.owner == ownerKey; });
}

void RoutineScheduler::Reset() {
    // Tasks go before the invokes, so a call queued by a frame's destructor is cleared as well. A
    // task that is running right now is only marked, and ends when it suspends.
    StopIf([](const Slot&) { return true; });
    _invokes.Clear();
    _time = RoutineTime{};
    _fixedSteps = 0;
    _endOfFrames = 0;
    Compact();
}

// Ends a task whatever the reason: it ran out, was stopped, or its wait condition threw. The id,
// name and error text are taken first, because the slot is then freed for reuse and the frame
// destroyed.
void RoutineScheduler::Finish(uint32_t index) {
    Slot& slot = _slots[index];
    const Routine::Frame frame = std::exchange(slot.frame, {});
    const uint64_t id = MakeId(index, slot.generation);
    // Stop has already lowered _live for a task that it only marked.
    if (!slot.stopRequested) --_live;

    std::string failure;
    // A task stopped at a wait is not done and reports nothing. The text is built now because the
    // exception is held by the promise, which goes with the frame.
    if (frame.done() && frame.promise().exception) {
        failure = Label(slot.name) + " threw: " + Describe(frame.promise().exception);
    }

    // The slot is free before the frame goes: destructors inside it may start routines (reusing
    // this slot) or stop others, and must see this one as ended.
    slot.stopRequested = false;
    slot.running = false;
    slot.owner = 0;
    slot.name.clear();
    // Handles to the ended task stop matching in Find. Zero is skipped on wrap-around, since slot
    // 0 with generation 0 would give id 0, which stands for no routine.
    if (++slot.generation == 0) slot.generation = 1;
    _freeSlots.push_back(index);
    // The id itself stays in _order until Compact, so a Step walking the list keeps its positions.
    ++_endedInOrder;

    QueueWaitersOf(id);
    frame.destroy();
    // Comes last because the handler is user code that may call back into the scheduler; by now
    // the slot is free and the frame is gone.
    if (!failure.empty()) Report(failure);
}

// ---- waits ------------------------------------------------------------------------------------

bool RoutineScheduler::Park(RoutinePromise& root, WaitState wait) noexcept {
    // Stamps the wait with the current counter or clock, so that Ready can tell a later step from
    // the one the task parked in. When the result is false, root.wait is left as it was.
    switch (wait.kind) {
        case WaitKind::NextFrame:
        case WaitKind::Seconds:
        case WaitKind::Predicate:
            wait.stamp = _time.frameCount;
            wait.since = _time.time;
            break;
        case WaitKind::Realtime:
            wait.stamp = _time.frameCount;
            wait.since = _time.unscaledTime;
            break;
        // A frame number could not tell two fixed steps within one frame apart, so this wait and
        // the next use counters of their own.
        case WaitKind::FixedUpdate:
            wait.stamp = _fixedSteps;
            break;
        case WaitKind::EndOfFrame:
            wait.stamp = _endOfFrames;
            break;
        case WaitKind::Routine:
            // Awaiting itself could never end; treat it like awaiting a finished routine.
            if (wait.target == root.taskId || !IsRunning(RoutineHandle{wait.target})) return false;
            _routineWaiters.push_back(RoutineWaiter{root.taskId, wait.target});
            break;
        case WaitKind::None:
            return false;
    }
    root.wait = wait;
    return true;
}

void RoutineScheduler::QueueWaitersOf(uint64_t id) {
    // Outside any step or resume (a stop from Update), the next frame step finds the waiters.
    if (_routineWaiters.empty() || (_resumeDepth == 0 && !_stepping)) return;
    const size_t first = _wakes.size();
    std::erase_if(_routineWaiters, [&](const RoutineWaiter& waiter) {
        if (waiter.target != id) return false;
        _wakes.push_back(waiter.waiter);
        return true;
    });
    // Puts only the new wakes in start order. Those before first stay where they are, because
    // DrainWakes may be part-way through them.
    std::sort(_wakes.begin() + static_cast<std::ptrdiff_t>(first), _wakes.end(),
              [this](uint64_t a, uint64_t b) {
                  const Slot* x = Find(a);
                  const Slot* y = Find(b);
                  return (x ? x->sequence : 0) < (y ? y->sequence : 0);
              });
}

void RoutineScheduler::DrainWakes() {
    // A nested call can leave at once: the loop already under way reaches whatever was added.
    if (_draining) return;
    _draining = true;
    for (size_t i = 0; i < _wakes.size(); ++i) {  // grows while we resume
        const uint64_t id = _wakes[i];
        const Slot* slot = Find(id);
        if (!slot || slot->stopRequested || slot->running) continue;
        const WaitState& wait = slot->frame.promise().wait;
        // The task may have moved on to another wait since it was queued, which makes this wake
        // stale.
        if (wait.kind != WaitKind::Routine || IsRunning(RoutineHandle{wait.target})) continue;
        Resume(IndexOf(id));
    }
    _wakes.clear();
    _draining = false;
}

// ---- stepping ---------------------------------------------------------------------------------

void RoutineScheduler::StepFrame() { Step(Phase::Frame); }

void RoutineScheduler::StepFixed() {
    // Counted before the step. Going from 4 to 5, a task parked earlier with stamp 4 is ready,
    // while one that parks during this step gets stamp 5 and waits for the next.
    ++_fixedSteps;
    Step(Phase::Fixed);
}

void RoutineScheduler::StepEndOfFrame() {
    ++_endOfFrames;
    Step(Phase::EndOfFrame);
}

void RoutineScheduler::Step(Phase phase) {
    // A step driven from inside a routine or invoke would resume frames around a running one.
    if (_stepping || _resumeDepth > 0) return;
    _stepping = true;
    // Routines started during this step are not in the snapshot: they ran to their first wait.
    const size_t count = _order.size();
    // Goes by index because Start may append to _order meanwhile. Compact does nothing while
    // _stepping is set, so entries do not shift.
    for (size_t i = 0; i < count; ++i) {
        const uint64_t id = _order[i];
        const Slot* slot = Find(id);
        if (!slot || slot->stopRequested || slot->running) continue;
        const uint32_t index = IndexOf(id);
        switch (Ready(index, phase)) {
            case Check::Resume:
                Resume(index);
                break;
            // Also the result when the task was stopped from inside its own wait condition.
            case Check::Failed:
                Finish(index);
                break;
            case Check::Wait:
                break;
        }
    }
    if (phase == Phase::Frame) {
        // Calls fire after the frame's routines. _stepping is still set, so if a call stops a
        // routine, its waiters are queued and the drain below resumes them in this step.
        _invokes.Fire(_time.time, [this](std::string_view message) { Report(message); }, _currentOwner);
    }
    DrainWakes();
    // Has to be cleared first, or Compact would return without doing anything.
    _stepping = false;
    Compact();
}

RoutineScheduler::Check RoutineScheduler::Ready(uint32_t index, Phase phase) {
    const WaitState& wait = _slots[index].frame.promise().wait;
    // Keeps a task from resuming in the frame in which it parked, so even a wait of zero seconds
    // lasts until a later frame.
    const bool laterFrame = phase == Phase::Frame && _time.frameCount > wait.stamp;
    switch (wait.kind) {
        case WaitKind::NextFrame:
            return laterFrame ? Check::Resume : Check::Wait;
        case WaitKind::Seconds:
            // Parked at time 10.0 for 0.5 seconds, a task still waits in a frame at 10.4 and
            // resumes in one at 10.6.
            return laterFrame && _time.time - wait.since >= wait.seconds ? Check::Resume : Check::Wait;
        case WaitKind::Realtime:
            return laterFrame && _time.unscaledTime - wait.since >= wait.seconds ? Check::Resume
                                                                                 : Check::Wait;
        case WaitKind::Routine:
            // Needs no later frame. It picks up waiters whose target ended outside any step or
            // resume, when no wake was queued.
            return phase == Phase::Frame && !IsRunning(RoutineHandle{wait.target}) ? Check::Resume
                                                                                   : Check::Wait;
        case WaitKind::FixedUpdate:
            return phase == Phase::Fixed && _fixedSteps > wait.stamp ? Check::Resume : Check::Wait;
        case WaitKind::EndOfFrame:
            return phase == Phase::EndOfFrame && _endOfFrames > wait.stamp ? Check::Resume : Check::Wait;
        case WaitKind::None:
            return Check::Wait;
        case WaitKind::Predicate:
            break;
    }
    if (!laterFrame) return Check::Wait;

    // The predicate is user code: mark the task running so a Stop from inside it is deferred and
    // the predicate (which lives in the frame) is not destroyed under itself.
    _slots[index].running = true;
    Check result = Check::Wait;
    try {
        // Comparing with resumeWhen lets one wait kind serve both "until true" and "while true".
        // The wait sits in the promise, not in the slot, so the reference holds even if _slots
        // grows during the call.
        result = (*wait.predicate)() == wait.resumeWhen ? Check::Resume : Check::Wait;
    } catch (...) {
        Report(Label(_slots[index].name) + " wait condition threw: " + Describe(std::current_exception()));
        result = Check::Failed;
    }
    // Fetched again because the predicate may have started routines and grown _slots. A stop
    // requested inside it overrides its answer.
    Slot& slot = _slots[index];
    slot.running = false;
    return slot.stopRequested ? Check::Failed : result;
}

void RoutineScheduler::Resume(uint32_t index) {
    const Routine::Frame frame = _slots[index].frame;
    RoutinePromise& root = frame.promise();
    // Cleared before the body runs, so the finished wait cannot be taken for a current one.
    root.wait = WaitState{};
    _slots[index].running = true;
    ++_resumeDepth;
    // Resumes nest when a body starts another routine, so the outer owner is saved here and put
    // back afterwards.
    const uint64_t outerOwner = std::exchange(_currentOwner, _slots[index].owner);
    // Enters the innermost child directly. When a child finishes, its parent carries on within
    // this same call.
    root.leaf.resume();
    _currentOwner = outerOwner;
    Slot& slot = _slots[index];  // re-read: the body may have grown _slots
    slot.running = false;
    // A body's exception does not come out of resume; the promise keeps it, the frame reads as
    // done, and Finish reports it.
    if (frame.done() || slot.stopRequested) Finish(index);
    // Lowered only after Finish, so that QueueWaitersOf still sees a resume in progress and queues
    // the waiters for the drain below.
    --_resumeDepth;
    if (_resumeDepth == 0) DrainWakes();
}

void RoutineScheduler::Compact() {
    // Step and DrainWakes walk by position and running bodies may change the lists, so erasing
    // waits until none of them is active.
    if (_stepping || _resumeDepth > 0 || _draining) return;
    if (_endedInOrder > 0) {
        std::erase_if(_order, [this](uint64_t id) { return Find(id) == nullptr; });
        _endedInOrder = 0;
    }
    // Drops records whose waiting task has ended or is now waiting for something else.
    std::erase_if(_routineWaiters, [this](const RoutineWaiter& waiter) {
        const Slot* slot = Find(waiter.waiter);
        if (!slot) return true;
        const WaitState& wait = slot->frame.promise().wait;
        return wait.kind != WaitKind::Routine || wait.target != waiter.target;
    });
}

// ---- invokes ----------------------------------------------------------------------------------

void RoutineScheduler::Invoke(uint64_t ownerKey, std::string name, std::function<void()> fn, float delay) {
    // The due time is fixed now, on the scaled clock: at time 12.0 a delay of 1.5 is due at 13.5.
    // The rate of 0 makes it fire once.
    _invokes.Add(ownerKey, std::move(name), std::move(fn), _time.time + delay, 0.0);
}

void RoutineScheduler::InvokeRepeating(uint64_t ownerKey, std::string name, std::function<void()> fn,
                                       float delay, float rate) {
    _invokes.Add(ownerKey, std::move(name), std::move(fn), _time.time + delay, rate);
}

void RoutineScheduler::CancelInvoke(uint64_t ownerKey) { _invokes.Cancel(ownerKey); }

void RoutineScheduler::CancelInvoke(uint64_t ownerKey, std::string_view name) {
    _invokes.Cancel(ownerKey, name);
}

bool RoutineScheduler::IsInvoking(uint64_t ownerKey, std::string_view name) const {
    return _invokes.Has(ownerKey, name);
}

bool RoutineScheduler::IsInvoking(uint64_t ownerKey) const { return _invokes.Has(ownerKey); }

// ---- errors -----------------------------------------------------------------------------------

void RoutineScheduler::Report(std::string_view message) const {
    if (!_errorHandler) {
        // The explicit length is needed because a string_view need not end in a NUL.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        return;
    }
    // A throwing handler must not unwind through a step half-way: it would leave frames marked running.
    try {
        _errorHandler(message);
    } catch (...) {
    }
}

RoutineScheduler& Routines() {
    // Created on first use and shared by every caller.
    static RoutineScheduler instance;
    return instance;
}

}  // namespace engine

/*
 * Keeps delayed calls in one list and runs those that have come due. Cancelling or finishing a
 * call only marks its entry dead and lowers the live count; Compact erases dead entries later.
 * Compact holds off while Fire runs, because Fire walks indices into the list, so a call may add
 * or cancel calls, even itself, while it runs.
 */
#include "platform/routine/InvokeQueue.h"

#include <utility>

#include <algorithm>
#include <exception>

namespace engine {

void InvokeQueue::Add(uint64_t ownerKey, std::string name, std::function<void()> fn, double due,
                      double rate) {
    // Calling an empty std::function throws, so one is never queued.
    if (!fn) return;
    _entries.push_back(Entry{.sequence = _nextSequence++,
                             .owner = ownerKey,
                             .name = std::move(name),
                             .fn = std::move(fn),
                             .due = due,
                             .rate = rate > 0.0 ? rate : 0.0});
    ++_live;
}

void InvokeQueue::Kill(Entry& entry) {
    // Without this check a second kill of the same entry would lower _live twice.
    if (!entry.live) return;
    entry.live = false;
    --_live;
}

void InvokeQueue::Cancel(uint64_t ownerKey) {
    for (Entry& entry : _entries) {
        if (entry.owner == ownerKey) Kill(entry);
    }
    Compact();
}

void InvokeQueue::Cancel(uint64_t ownerKey, std::string_view name) {
    for (Entry& entry : _entries) {
        if (entry.owner == ownerKey && entry.name == name) Kill(entry);
    }
    Compact();
}

bool InvokeQueue::Has(uint64_t ownerKey) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& entry) { return entry.live && entry.owner == ownerKey; });
}

bool InvokeQueue::Has(uint64_t ownerKey, std::string_view name) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return entry.live && entry.owner == ownerKey && entry.name == name;
    });
}

void InvokeQueue::Fire(double now, const Reporter& report, uint64_t& currentOwner) {
    // A nested Fire would clear the _due list that the outer one is walking.
    if (_firing) return;
    _due.clear();
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].live && _entries[i].due <= now) _due.push_back(i);
    }
    if (_due.empty()) return;
    std::sort(_due.begin(), _due.end(), [this](size_t a, size_t b) {
        const Entry& x = _entries[a];
        const Entry& y = _entries[b];
        return x.due != y.due ? x.due < y.due : x.sequence < y.sequence;
    });

    _firing = true;
    for (size_t index : _due) {
        Entry& entry = _entries[index];
        if (!entry.live) continue;  // cancelled by an earlier call this step
        // A one-shot is over before it runs, so IsInvoking reads false inside it.
        if (entry.rate <= 0.0) Kill(entry);
        const uint64_t outerOwner = std::exchange(currentOwner, entry.owner);
        try {
            entry.fn();
        } catch (const std::exception& error) {
            report("Invoke '" + entry.name + "' threw: " + error.what());
        } catch (...) {
            report("Invoke '" + entry.name + "' threw an unknown exception");
        }
        currentOwner = outerOwner;
        // Steps from the old due time, not from now: due 1.0 with rate 0.5, fired at 2.2, becomes
        // 1.5 and fires again next step. A call that cancelled itself is no longer live and is
        // left alone.
        if (entry.live) entry.due += entry.rate;
    }
    _firing = false;
    Compact();
}

void InvokeQueue::Clear() {
    for (Entry& entry : _entries) Kill(entry);
    Compact();
}

void InvokeQueue::Compact() {
    // Equal counts mean that no entry is dead.
    if (_firing || _live == _entries.size()) return;
    std::erase_if(_entries, [](const Entry& entry) { return !entry.live; });
}

}  // namespace engine

#pragma once
// Delayed and repeating calls on scaled time, fired by the scheduler's frame step. Calls that are
// due fire earliest first, ties by creation order; a repeating call fires at most once per step and
// keeps its cadence (next due = previous due + rate), so a long frame makes it catch up over the
// following steps instead of drifting.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InvokeQueue {
public:
    using Reporter = std::function<void(std::string_view message)>;

    // A rate of 0 or less makes a one-shot call.
    void Add(uint64_t ownerKey, std::string name, std::function<void()> fn, double due, double rate);
    void Cancel(uint64_t ownerKey);
    void Cancel(uint64_t ownerKey, std::string_view name);
    bool Has(uint64_t ownerKey) const;
    bool Has(uint64_t ownerKey, std::string_view name) const;
    size_t Count() const { return _live; }

    // Fires every call due at `now` that existed when the step began. A throwing call is reported
    // and a repeating one keeps going.
    // currentOwner names the firing call's owner while it runs.
    void Fire(double now, const Reporter& report, uint64_t& currentOwner);
    void Clear();

private:
    struct Entry {
        uint64_t sequence = 0;
        uint64_t owner = 0;
        std::string name;
        std::function<void()> fn;
        double due = 0.0;
        double rate = 0.0;
        bool live = true;
    };

    void Kill(Entry& entry);
    void Compact();

    // A deque, because a call may add calls while it runs: references to entries stay valid, and
    // entries are only erased outside Fire.
    std::deque<Entry> _entries;
    std::vector<size_t> _due;  // scratch, reused each step
    uint64_t _nextSequence = 1;
    size_t _live = 0;
    bool _firing = false;
};

}  // namespace engine

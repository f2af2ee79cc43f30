#include "platform/services/ServiceQueue.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "platform/core/CurrentComponent.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

// After the event system's dispatch and web polling, as the frame order puts service events.
constexpr int kServiceEventsOrder = 200;
// Frame times are float seconds summed in a double; a due time this close counts as reached.
constexpr double kDueSlack = 1e-6;

struct Entry {
    ServiceQueue::Id id;
    int postedFrame;
    double due;
    std::function<void()> action;
    // The component that asked: the answer runs as it, so what the answer starts dies with it.
    std::optional<Ref<Object>> requester;
};

struct QueueState {
    std::vector<Entry> entries;
    ServiceQueue::Id nextId = 1;
};

QueueState& S() {
    static QueueState state;
    return state;
}

bool IsDue(const Entry& e, int frame, double now) {
    return frame > e.postedFrame && now + kDueSlack >= e.due;
}

void RunDue() {
    auto& s = S();
    if (s.entries.empty()) return;
    const int frame = Time::frameCount();
    const double now = Time::unscaledTimeAsDouble();
    std::vector<Entry> due;
    for (auto it = s.entries.begin(); it != s.entries.end();) {
        if (IsDue(*it, frame, now)) {
            due.push_back(std::move(*it));
            it = s.entries.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) { return a.due < b.due; });
    for (const Entry& e : due) {
        // One failing callback must not swallow the others of this frame.
        std::optional<ComponentScope> scope;
        if (e.requester) scope.emplace(*e.requester);
        try {
            e.action();
        } catch (const std::exception& ex) {
            Debug::LogException(ex.what());
        }
    }
}

const bool kQueueReset = StaticState::Register([] { S().entries.clear(); });

void EnsureRegistered() {
    // Systems outlive Engine::Reset, so this happens once per process.
    static const bool registered = [] {
        Engine::AddSystem(Phase::Input, RunDue, kServiceEventsOrder);
        return true;
    }();
    (void)registered;
}

}  // namespace

ServiceQueue::Id ServiceQueue::Post(std::function<void()> action, double delaySeconds) {
    (void)kQueueReset;
    EnsureRegistered();
    auto& s = S();
    const Id id = s.nextId++;
    s.entries.push_back({id, Time::frameCount(), Time::unscaledTimeAsDouble() + std::max(0.0, delaySeconds),
                         std::move(action), std::nullopt});
    if (Object* requester = CurrentComponent()) s.entries.back().requester = Ref<Object>(requester);
    return id;
}

void ServiceQueue::Cancel(Id id) {
    std::erase_if(S().entries, [id](const Entry& e) { return e.id == id; });
}

bool ServiceQueue::IsPending(Id id) {
    const auto& entries = S().entries;
    return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
}

int ServiceQueue::pendingCount() { return static_cast<int>(S().entries.size()); }

void ServiceQueue::Clear() { S().entries.clear(); }

}  // namespace engine

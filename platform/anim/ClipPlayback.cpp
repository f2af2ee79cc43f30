/*
 * Turns a step of play time into event callbacks, a play time into a sampler time, and a name into
 * an id. FireEvents gathers the events due in the step, sorts them by the moment they fall due,
 * then dispatches them one by one until the target is gone. Game code runs under Guarded, so a
 * throw from one event does not hold back the next.
 */
#include "platform/anim/ClipPlayback.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/CurrentComponent.h"
#include "platform/core/GameObject.h"

namespace engine::detail {

namespace {

// A runaway step (a tiny looping clip and a long frame) fires at most this many loops' events.
constexpr int kMaxLoopsPerStep = 64;

void Dispatch(const AnimationClip& clip, const AnimationEvent& event, GameObject& target) {
    // An event's own callback replaces the search for receivers on the object.
    if (event.callback) {
        Guarded([&] { event.callback(target); });
        return;
    }
    // A snapshot: a receiver may add or remove components.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target.components())
        if (dynamic_cast<AnimationEventReceiver*>(c.get()) && !c->IsMarkedForDestroy())
            receivers.emplace_back(c.get());
    if (receivers.empty()) {
        Debug::LogError("AnimationEvent '" + event.functionName + "' on animation '" + clip.name +
                        "' has no receiver! Are you missing a component?");
        return;
    }
    // The reference is resolved at its turn, because an earlier receiver may have destroyed this
    // one.
    for (const Ref<Component>& r : receivers)
        if (Component* c = r.Get()) {
            ComponentScope scope(c);
            Guarded([&] { dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(event); });
        }
}

}  // namespace

bool FireEvents(const AnimationClip& clip, GameObject& target, double t0, double t1, bool fromStart,
                bool loop) {
    if (clip.events.empty() || t1 < t0) return true;
    const double length = clip.length;
    // Both ends shift by the same epsilon, so neighbouring steps meet without overlapping: an
    // event at 0.5 fires in the step that ends at 0.5 and not again in the one that starts there.
    const double lo = fromStart ? t0 - kClipTimeEpsilon : t0 + kClipTimeEpsilon;
    const double hi = t1 + kClipTimeEpsilon;
    std::vector<std::pair<double, size_t>> due;
    for (size_t i = 0; i < clip.events.size(); ++i) {
        // Times outside the clip move to its nearer end: 3 s in a 2 s clip fires at 2 s.
        const double at = std::clamp(static_cast<double>(clip.events[i].time), 0.0, std::max(0.0, length));
        if (!loop || length <= 0) {
            if (at > lo && at <= hi) due.emplace_back(at, i);
            continue;
        }
        // The first loop whose occurrence lies past lo. With length 2, at 0.5 and lo 3,
        // floor(1.25) + 1 gives 2, so the first candidate is 4.5.
        double k = std::max(0.0, std::floor((lo - at) / length) + 1);
        for (int n = 0; n < kMaxLoopsPerStep && k * length + at <= hi; ++n, k += 1)
            if (k * length + at > lo) due.emplace_back(k * length + at, i);
    }
    // Pairs compare by time and then by event index, which keeps ties in the clip's order.
    std::stable_sort(due.begin(), due.end());
    Ref<GameObject> alive(&target);
    for (const auto& [when, index] : due) {
        if (!alive) return false;
        Dispatch(clip, clip.events[index], target);
    }
    return static_cast<bool>(alive);
}

float SamplerTime(double t, double length, WrapMode wrap) {
    // A clip without length counts as played out, which also avoids dividing by zero.
    const double n = length > 0 ? t / length : 1.0;
    switch (wrap) {
        case WrapMode::Loop:
            return static_cast<float>(n - std::floor(n));
        case WrapMode::PingPong: {
            // One cycle is two clip lengths: n = 2.75 samples at 0.75 going forward, and n = 3.25
            // gives phase 1.25, so 0.75 on the way back.
            const double phase = n - 2.0 * std::floor(n / 2.0);
            return static_cast<float>(phase <= 1.0 ? phase : 2.0 - phase);
        }
        default:
            return static_cast<float>(std::clamp(n, 0.0, 1.0));
    }
}

int NameHash(std::string_view name) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : name) crc = table[(crc ^ ch) & 0xFF] ^ (crc >> 8);
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

}  // namespace engine::detail

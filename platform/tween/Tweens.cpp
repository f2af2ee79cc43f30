/*
 * Runs the live top-level tweens from one list, advancing them in the engine's Tweens phase. A
 * factory builds a core, Register appends it and hooks Step into the engine on first use, and the
 * returned handle refers to that core. Calls by target or id walk the same list through ForEach,
 * passing over killed entries and tweens owned by a sequence. Compact removes such entries later,
 * once no step or callback is running, so loops here can use indices and raw core pointers.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenCore.h"

namespace engine {

namespace {

using detail::TweenCore;

constexpr Ease kDefaultEase = Ease::OutQuad;

// Live top-level tweens in creation order. Killed and nested entries stay in place until the
// list is compacted outside any step or callback, so indices hold while callbacks make tweens.
struct TweenState {
    std::vector<std::shared_ptr<TweenCore>> active;
    Ease defaultEase = kDefaultEase;
    // True for the length of Step; it blocks a nested Step and holds off Compact.
    bool stepping = false;
    int systemToken = 0;  // once per process: Engine::Reset keeps its systems
};

// Built on first use, so the static reset registration below and other early callers don't depend
// on initialization order.
TweenState& S() {
    static TweenState state;
    return state;
}

// A dead core lets go of what its plugin and callbacks captured; a handle may still hold the core.
void Release(TweenCore& c) {
    c.plugin.reset();
    c.onStart = nullptr;
    c.onUpdate = nullptr;
    c.onStepComplete = nullptr;
    c.onComplete = nullptr;
    c.onKill = nullptr;
    // Nested cores are released before the items go, because a handle may still hold one and would
    // keep its captures alive.
    for (auto& item : c.items)
        if (item.tween) Release(*item.tween);
    c.items.clear();
}

void Compact() {
    TweenState& s = S();
    // Erasing now would shift indices and could free a core that a caller up the stack is using.
    // Step and ForEach call this again when they finish.
    if (s.stepping || detail::InCallback()) return;
    std::erase_if(s.active, [](const std::shared_ptr<TweenCore>& c) {
        // An entry that is nested but not killed leaves the list unreleased: its sequence still
        // owns and drives it.
        if (c->killed) Release(*c);
        return c->killed || c->nested;
    });
}

void Step() {
    TweenState& s = S();
    if (s.stepping) return;
    s.stepping = true;
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Tweens made during the step wait for the next one.
    const size_t count = s.active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* c = s.active[i].get();
        // An earlier tween's callback in this same step may have killed this one or put it in a
        // sequence.
        if (c->killed || c->nested) continue;
        // Caught per tween, so one failure neither stops the rest nor leaves stepping set, which
        // would block later steps.
        try {
            detail::Advance(*c, c->ignoreTimeScale ? unscaled : scaled);
        } catch (const std::exception& e) {
            Debug::LogException(e.what());
        } catch (...) {
            Debug::LogException("unknown exception in a tween");
        }
    }
    s.stepping = false;
    Compact();
}

// After Engine::Reset the world is gone: drop every tween without a callback.
void Forget(TweenCore& c) {
    // Flagged dead before its contents go, so a handle that outlives the reset finds a killed
    // core. Nested cores come before Release, which empties items.
    c.killed = true;
    c.playing = false;
    for (auto& item : c.items)
        if (item.tween) Forget(*item.tween);
    Release(c);
}

// systemToken is kept: clearing it would make the next Register add Step a second time.
const bool kTweenReset = StaticState::Register([] {
    TweenState& s = S();
    for (auto& c : s.active) Forget(*c);
    s.active.clear();
    s.defaultEase = kDefaultEase;
    s.stepping = false;
});

std::shared_ptr<TweenCore> Register(std::shared_ptr<TweenCore> core) {
    (void)kTweenReset;
    TweenState& s = S();
    if (s.systemToken == 0) s.systemToken = Engine::AddSystem(Phase::Tweens, Step);
    // Outside a component's callback hasStarter stays false, and a tween with no target or link
    // then counts as alive.
    if (Object* starter = Engine::currentComponent()) {
        core->hasStarter = true;
        core->starter = starter;
    }
    s.active.push_back(core);
    return core;
}

bool Matches(const TweenCore& c, const Object* target) {
    // Without the null check, a null target would match tweens whose target has died, since their
    // Ref also reads null.
    if (!target || !c.hasTarget) return false;
    return c.target.Get() == target || c.targetObject.Get() == target;
}
bool Matches(const TweenCore& c, std::string_view id) { return c.hasStringId && c.stringId == id; }
// The flag tells an id of 0 from no id, as intId starts at 0.
bool Matches(const TweenCore& c, int id) { return c.hasIntId && c.intId == id; }

// Applies fn to each live top-level tween matching key. fn may run callbacks that make tweens: the
// vector may grow, but nothing leaves it before Compact, so the cores stay put.
template <class Key, class Fn>
int ForEach(const Key& key, Fn fn) {
    TweenState& s = S();
    int affected = 0;
    // Fixed up front, so tweens made by fn's callbacks are left alone: if Kill with complete set
    // runs an OnComplete that starts a new tween on the same target, the new one survives.
    const size_t count = s.active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* c = s.active[i].get();
        if (c->killed || c->nested || !Matches(*c, key)) continue;
        fn(*c);
        // Counts matches, not changes: pausing an already paused tween still adds one.
        ++affected;
    }
    Compact();
    return affected;
}

// Also checks Alive, because a target can die before its tween is marked killed. A paused tween,
// or a complete one still in the list, counts unless alsoCheckIfPlaying is set.
template <class Key>
bool Any(const Key& key, bool alsoCheckIfPlaying) {
    for (const auto& c : S().active) {
        if (c->killed || c->nested || !Matches(*c, key) || !c->Alive()) continue;
        if (!alsoCheckIfPlaying || (c->playing && !c->complete)) return true;
    }
    return false;
}

}  // namespace

namespace detail {

Tween NewTween(std::unique_ptr<TweenPlugin> plugin, float duration) {
    auto core = std::make_shared<TweenCore>();
    core->plugin = std::move(plugin);
    // A negative duration becomes 0, and so does NaN, since std::max keeps its first argument when
    // the comparison is false.
    core->duration = std::max(0.0f, duration);
    // Copied now, so a later SetDefaultEase leaves this tween alone.
    core->ease = S().defaultEase;
    return Tween(Register(std::move(core)));
}

template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    using Plugin = ValuePlugin<T, FunctionAccess<T>>;
    // Neither function is called here; the getter first runs when the plugin captures or reverses.
    return NewTween(
        std::make_unique<Plugin>(FunctionAccess<T>{std::move(getter), std::move(setter)}, endValue),
        duration);
}

// The header only declares the template, so a type admitted by kTweenable needs its line here, or
// To compiles and then fails to link.
template Tween MakeValueTween<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween MakeValueTween<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween MakeValueTween<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2,
                                       float);
template Tween MakeValueTween<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3,
                                       float);
template Tween MakeValueTween<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween MakeValueTween<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>,
                                          Quaternion, float);

}  // namespace detail

engine::Sequence Tweens::Sequence() {
    auto core = std::make_shared<TweenCore>();
    core->isSequence = true;
    // Linear whatever the default ease is; the items carry their own eases.
    core->ease = Ease::Linear;
    return engine::Sequence(Register(std::move(core)));
}

// The wait is the duration of a tween without a plugin, not its delay, and the callback is its
// OnComplete. A plain kill therefore drops the callback, while a kill with complete set runs it.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    return detail::NewTween(nullptr, delay)
        .SetEase(Ease::Linear)
        .SetUpdate(ignoreTimeScale)
        .OnComplete(std::move(callback));
}

int Tweens::Kill(const Object* target, bool complete) {
    return ForEach(target, [complete](TweenCore& c) { detail::Kill(c, complete); });
}
int Tweens::Kill(std::string_view id, bool complete) {
    return ForEach(id, [complete](TweenCore& c) { detail::Kill(c, complete); });
}
int Tweens::Kill(int id, bool complete) {
    return ForEach(id, [complete](TweenCore& c) { detail::Kill(c, complete); });
}

int Tweens::KillAll(bool complete) {
    TweenState& s = S();
    int affected = 0;
    // As in ForEach, tweens made by callbacks during the walk survive.
    const size_t count = s.active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* c = s.active[i].get();
        if (c->killed || c->nested) continue;
        detail::Kill(*c, complete);
        ++affected;
    }
    Compact();
    return affected;
}

int Tweens::Complete(const Object* target) { return ForEach(target, detail::Complete); }
int Tweens::Complete(std::string_view id) { return ForEach(id, detail::Complete); }
int Tweens::Complete(int id) { return ForEach(id, detail::Complete); }

// Clears a flag and leaves the position alone, so Play resumes from the same point. No callback
// runs.
int Tweens::Pause(const Object* target) {
    return ForEach(target, [](TweenCore& c) { c.playing = false; });
}
int Tweens::Pause(std::string_view id) {
    return ForEach(id, [](TweenCore& c) { c.playing = false; });
}
int Tweens::Pause(int id) {
    return ForEach(id, [](TweenCore& c) { c.playing = false; });
}

int Tweens::Play(const Object* target) {
    return ForEach(target, [](TweenCore& c) { c.playing = true; });
}
int Tweens::Play(std::string_view id) {
    return ForEach(id, [](TweenCore& c) { c.playing = true; });
}
int Tweens::Play(int id) {
    return ForEach(id, [](TweenCore& c) { c.playing = true; });
}

bool Tweens::IsTweening(const Object* target, bool alsoCheckIfPlaying) {
    return Any(target, alsoCheckIfPlaying);
}
bool Tweens::IsTweening(std::string_view id, bool alsoCheckIfPlaying) { return Any(id, alsoCheckIfPlaying); }
bool Tweens::IsTweening(int id, bool alsoCheckIfPlaying) { return Any(id, alsoCheckIfPlaying); }

// Alive is not checked, so a tween whose target has just died counts until it is marked killed.
int Tweens::TotalPlaying() {
    int n = 0;
    for (const auto& c : S().active)
        if (!c->killed && !c->nested && c->playing && !c->complete) ++n;
    return n;
}

int Tweens::TotalActive() {
    int n = 0;
    for (const auto& c : S().active)
        if (!c->killed && !c->nested) ++n;
    return n;
}

Tween Tweens::TimeScale(float endValue, float duration) {
    return To(&Time::timeScale, &Time::SetTimeScale, endValue, duration).SetUpdate(true);
}

void Tweens::SetCapacity(int tweens, int sequences) {
    // Tweens and sequences share one list, so 200 and 50 reserve 250 places. Negative counts are
    // taken as 0, and reserve never shrinks the list.
    S().active.reserve(static_cast<size_t>(std::max(0, tweens)) + static_cast<size_t>(std::max(0, sequences)));
}
size_t Tweens::capacity() { return S().active.capacity(); }

// Unset restores the built-in default.
void Tweens::SetDefaultEase(Ease ease) { S().defaultEase = ease == Ease::Unset ? kDefaultEase : ease; }
Ease Tweens::defaultEase() { return S().defaultEase; }

}  // namespace engine

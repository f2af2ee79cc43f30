#pragma once
// A handle to a tween. Copies share one tween; a handle to a tween that has been killed reads
// inactive and ignores every call, so keeping one past its tween's end is safe.
//
// Setters return the handle, so a tween is configured in one expression:
//   Tween t = MoveTween(transform(), target, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
//
// Timing: a tween's clock starts at the first tween step after it is made. That step counts nothing
// (a delay counts from it); without a delay the tween starts there: it reads its start value and
// fires OnStart. So a 1 s tween made before frame N finishes in frame N + 60 at 60 frames a second.
//
// Lifetime: a tween dies with its target (SetTarget) and with its link (SetLink) - at the first step
// after the object is destroyed, firing only OnKill. Every shortcut targets the object it animates.
// A tween without a target dies with the component whose callback, routine or invoke made it; one made
// outside any component lives until it completes or is killed.
#include <functional>
#include <memory>
#include <string>

#include "platform/math/AnimationCurve.h"
#include "platform/routine/Waits.h"
#include "platform/tween/Ease.h"

namespace engine {

class Object;

// Restart: each loop runs start to end. Yoyo: every other loop runs back. Incremental: each loop
// starts where the last ended, adding the change again.
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {
struct TweenCore;
}

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    // Ease::Unset picks the manager's default ease.
    Tween SetEase(Ease ease);
    // overshoot: Back's overshoot or the Flash eases' blink count.
    Tween SetEase(Ease ease, float overshoot);
    Tween SetEase(Ease ease, float amplitude, float period);
    // The curve's time span (first to last key) is mapped onto each loop.
    Tween SetEase(AnimationCurve curve);
    // Before the first loop only.
    Tween SetDelay(float delay);
    // -1 loops endlessly; 0 counts as 1.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween SetId(std::string id);
    Tween SetId(int id);
    Tween SetTarget(Object* target);
    Tween SetLink(Object* owner);
    // True: runs on unscaled time, so it keeps going at time scale 0.
    Tween SetUpdate(bool ignoreTimeScale);
    // The duration given is a speed in units (or degrees) per second, turned into a duration when
    // the tween starts. Not for tweens inside a sequence.
    Tween SetSpeedBased(bool speedBased = true);
    // The end value is an offset from the start value read when the tween starts.
    Tween SetRelative(bool relative = true);
    // False keeps a completed tween (and its handle's controls) until it is killed.
    Tween SetAutoKill(bool autoKill);
    // Plays from the given value to the current one: writes the given value at once.
    Tween From(bool relative = false);

    Tween OnStart(std::function<void()> callback);
    Tween OnUpdate(std::function<void()> callback);
    // After each loop; the count of loops completed so far is passed, or read from CompletedLoops().
    Tween OnStepComplete(std::function<void()> callback);
    Tween OnStepComplete(std::function<void(int)> callback);
    Tween OnComplete(std::function<void()> callback);
    Tween OnKill(std::function<void()> callback);

    // Calls on a tween inside a sequence are ignored: the sequence drives it.
    void Kill(bool complete = false);
    // Jumps to the end and fires OnComplete (no effect on endless loops).
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    void Restart(bool includeDelay = true);
    // Back to the start, paused.
    void Rewind(bool includeDelay = true);
    // To a time on the whole timeline (loops included, delay not); pauses unless andPlay.
    void Goto(float position, bool andPlay = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Elapsed(bool includeLoops = true) const;
    // Infinity for endless loops when includeLoops.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int CompletedLoops() const;
    int Loops() const;

    // co_await tween.WaitForCompletion(): resumes once it completes or is killed.
    WaitUntil WaitForCompletion() const;
    WaitUntil WaitForKill() const;

    // For the manager and sequences.
    detail::TweenCore* core() const { return _core.get(); }
    const std::shared_ptr<detail::TweenCore>& shared() const { return _core; }

    friend bool operator==(const Tween& a, const Tween& b) { return a._core == b._core; }

protected:
    std::shared_ptr<detail::TweenCore> _core;
};

}  // namespace engine

/*
 * Runs a tween's timeline: each step enters through Advance, which uses up the delay and hands the
 * new position to Goto. Goto starts the tween on its first use, finds the loop and progress,
 * renders the value and then fires the callbacks that are due. Complete, Restart and Rewind go
 * through Goto as well, so the start, loop and end rules live in one place. Callbacks may call
 * back into the same tween, so state is set before they fire and checked again afterwards.
 */
#include "platform/tween/TweenCore.h"

#include "platform/core/CurrentComponent.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/core/CurrentComponent.h"
#include "platform/core/Debug.h"

namespace engine::detail {

namespace {

// A count and not a flag, because callbacks nest: an OnComplete that kills another tween fires its
// OnKill at depth 2, and the return to 1 still reads as inside a callback.
int _callbackDepth = 0;

// Stops exceptions here, so a throwing callback neither cuts short the step of the other tweens
// nor leaves the depth count raised.
template <class Fn>
void Guarded(Fn&& fn) {
    ++_callbackDepth;
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(e.what());
    } catch (...) {
        Debug::LogException("unknown exception in a tween callback");
    }
    --_callbackDepth;
}

// The result may leave 0..1, as with an ease that overshoots. A curve is read over its own time
// span: with keys from 2 to 4, progress 0.25 reads it at 2.5. A curve without keys runs linear.
float EasedProgress(const TweenCore& c, float p) {
    if (c.curve) {
        const auto& keys = c.curve->keys();
        if (keys.empty()) return p;
        const float first = keys.front().time;
        return c.curve->Evaluate(first + p * (keys.back().time - first));
    }
    return c.easeParams ? EaseValue(c.ease, p, c.easeOvershoot, c.easePeriod) : EaseValue(c.ease, p);
}

// Which loop a timeline position falls in and how far through it (0..1). The end of the last loop
// is that loop at 1, not the start of one more.
void Locate(const TweenCore& c, double position, int& loop, float& progress) {
    // No length means already at the end of the last loop, and avoids dividing by zero.
    if (c.duration <= 0.0f) {
        loop = c.loops > 0 ? c.loops - 1 : 0;
        progress = 1.0f;
        return;
    }
    const double d = c.duration;
    const double whole = std::floor(position / d);
    // With 3 loops of 2 seconds, position 6 gives whole 3 and so loop 2 at progress 1, while
    // position 5 gives loop 2 at 0.5.
    if (c.loops >= 0 && whole >= c.loops) {
        loop = c.loops - 1;
        progress = 1.0f;
        return;
    }
    // An endless tween can outgrow an int, and converting a double that does not fit is undefined.
    loop = static_cast<int>(std::min(whole, static_cast<double>(std::numeric_limits<int>::max())));
    progress = static_cast<float>(std::clamp((position - whole * d) / d, 0.0, 1.0));
}

void Render(TweenCore& c, int loop, float progress, bool fire) {
    // Odd loops run back, and the ease is mirrored with them: loop 1 at 0.25 shows the same value
    // as loop 0 at 0.75.
    const bool backwards = c.loopType == LoopType::Yoyo && loop % 2 == 1;
    const float eased = EasedProgress(c, backwards ? 1.0f - progress : progress);
    if (c.isSequence) {
        RenderSequence(c, loop, c.duration * eased, fire);
    } else if (c.plugin) {
        // Plugins add the change once more per loop they are given, so the other loop types pass
        // 0.
        c.plugin->Apply(eased, c.loopType == LoopType::Incremental ? loop : 0);
    }
}

bool Startup(TweenCore& c) {
    // Set first, so a Goto made from OnStart does not start the tween a second time.
    c.started = true;
    try {
        if (c.plugin && !c.reversed) c.plugin->Capture(c.relative);
    } catch (const std::exception& e) {
        Debug::LogException(e.what());
        // Without a start value there is nothing to animate from, so the tween ends here and the
        // false tells Goto to stop.
        Kill(c);
        return false;
    }
    if (c.speedBased && c.plugin) {
        // Until now duration held the speed. This needs the change that Capture worked out: a
        // distance of 10 at speed 5 gives 2 seconds, and a speed of 0 gives no duration.
        const float speed = c.duration;
        c.duration = speed > 0.0f ? c.plugin->Distance() / speed : 0.0f;
    }
    // An endless loop of nothing would never let a step finish.
    if (c.duration <= 0.0f && c.loops < 0) c.loops = 1;
    if (c.isSequence) {
        // Stable, so items placed at the same time keep their order in the list.
        std::stable_sort(c.items.begin(), c.items.end(),
                         [](const SequenceItem& a, const SequenceItem& b) { return a.at < b.at; });
    }
    // Comes last, so the callback sees the final duration. It may kill the tween, which the return
    // value reports.
    Fire(c, c.onStart);
    return !c.killed;
}

}  // namespace

double TweenCore::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
}

// A tween's callbacks run as the component that made the tween.
void Fire(const TweenCore& c, const std::function<void()>& callback) {
    if (!callback) return;
    if (!c.hasStarter) return Guarded([&] { callback(); });
    // The scope encloses the guarded call, so an exception is logged while the starter is still
    // the current component.
    ComponentScope scope(c.starter);
    Guarded([&] { callback(); });
}

void Fire(const TweenCore& c, const std::function<void(int)>& callback, int value) {
    if (!callback) return;
    if (!c.hasStarter) return Guarded([&] { callback(value); });
    ComponentScope scope(c.starter);
    Guarded([&] { callback(value); });
}

bool InCallback() { return _callbackDepth > 0; }

void Goto(TweenCore& c, double position, bool fire) {
    if (c.killed) return;
    if (!c.Alive()) {
        Kill(c);
        return;
    }
    // A callback that moves or kills this tween ends this call: what it did stands.
    const uint32_t serial = ++c.gotoSerial;
    // Each Goto takes a new serial. If OnUpdate calls Restart, the inner Goto raises the number,
    // and this outer call sees the mismatch and leaves without overwriting the new position.
    auto interrupted = [&] { return c.killed || c.gotoSerial != serial; };
    if (!c.started && (!Startup(c) || interrupted())) return;

    // Read after Startup, which may have changed the duration or the loop count.
    const double total = c.TotalDuration();
    position = std::clamp(position, 0.0, total);
    c.position = position;
    int loop = 0;
    float progress = 0.0f;
    Locate(c, position, loop, progress);
    const bool atEnd = c.loops >= 0 && position >= total;
    // Moving back from the end lets the tween advance and complete again.
    if (!atEnd) c.complete = false;

    Render(c, loop, progress, fire);
    if (interrupted()) return;
    if (fire) {
        Fire(c, c.onUpdate);
        if (interrupted()) return;
    }
    const int before = c.completedLoops;
    const int completed = atEnd ? c.loops : loop;
    if (fire) {
        // A long step can finish several loops: from a count of 1 into loop 4 this fires 2, 3 and
        // 4 in turn. After a move backwards nothing fires and the count just drops.
        for (int n = before + 1; n <= completed; ++n) {
            c.completedLoops = n;
            Fire(c, c.onStepComplete, n);
            if (interrupted()) return;
        }
    }
    c.completedLoops = completed;
    if (atEnd && !c.complete) {
        // Set before OnComplete, so the callback reads the tween as complete, and staying at the
        // end does not fire it twice.
        c.complete = true;
        if (fire) {
            Fire(c, c.onComplete);
            if (interrupted()) return;
        }
        // A nested tween is left to its sequence, which may play it again.
        if (c.autoKill && !c.nested) Kill(c);
    }
}

void Complete(TweenCore& c) {
    // An endless tween has no end to jump to.
    if (c.killed || c.complete || c.loops < 0) return;
    c.begun = true;
    c.delayElapsed = c.delay;
    Goto(c, c.TotalDuration());
}

void Kill(TweenCore& c, bool complete) {
    if (c.killed) return;
    if (complete) {
        Complete(c);
        // Completing may already have killed the tween through auto-kill or a callback, and OnKill
        // must not fire twice.
        if (c.killed) return;
    }
    // Set before anything fires, so a Kill from inside OnKill returns at once. Nested tweens go
    // first, then this tween's own OnKill.
    c.killed = true;
    c.playing = false;
    for (SequenceItem& item : c.items)
        if (item.tween) Kill(*item.tween);
    Fire(c, c.onKill);
}

void Restart(TweenCore& c, bool includeDelay) {
    if (c.killed) return;
    c.playing = true;
    // The tween counts as begun, so its next step uses its full time, unlike the first step of a
    // new tween.
    c.begun = true;
    c.delayElapsed = includeDelay ? 0.0f : c.delay;
    if (c.started) {
        Goto(c, 0.0);
    } else {
        // A tween that has not started keeps its start value unread until its delay has run out.
        c.position = 0.0;
    }
}

void Rewind(TweenCore& c, bool includeDelay) {
    if (c.killed) return;
    c.delayElapsed = includeDelay ? 0.0f : c.delay;
    if (c.started) Goto(c, 0.0);
    c.playing = false;
}

void Advance(TweenCore& c, float dt) {
    // Tested before the pause check, so a paused tween also dies with its target.
    if (!c.Alive()) {
        Kill(c);
        return;
    }
    if (!c.playing || c.complete) return;
    if (!c.begun) {
        c.begun = true;
        dt = 0.0f;
    }
    if (c.delayElapsed < c.delay) {
        c.delayElapsed += dt;
        if (c.delayElapsed < c.delay) return;
        // Time left over from the delay goes into the tween: a delay of 0.2 with 0.19 elapsed and
        // a step of 0.03 starts it at 0.02.
        dt = c.delayElapsed - c.delay;
        c.delayElapsed = c.delay;
    }
    Goto(c, c.position + dt);
}

}  // namespace engine::detail

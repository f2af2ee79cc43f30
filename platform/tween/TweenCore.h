#pragma once
// The state behind a Tween handle and the timeline that drives it. Handles share the core, so a
// handle kept after its tween died reads inactive instead of dangling. The manager owns the live
// cores in one vector; a sequence owns its nested ones.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPlugin.h"

namespace engine {

namespace detail {

struct TweenCore;

// A sequence entry: a nested tween or a callback, at a time on the sequence's timeline.
struct SequenceItem {
    float at = 0.0f;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
};

struct TweenCore {
    std::unique_ptr<TweenPlugin> plugin;  // null for sequences and delayed calls

    // Timeline. position runs from 0 to duration * loops and excludes the delay; a double, so an
    // endless loop keeps sub-frame precision through a long session.
    float duration = 0.0f;  // one loop; for a sequence, its length so far
    float delay = 0.0f;
    float delayElapsed = 0.0f;
    double position = 0.0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    int completedLoops = 0;

    Ease ease = Ease::OutQuad;
    bool easeParams = false;
    float easeOvershoot = kBackOvershoot;
    float easePeriod = kElasticPeriod;
    std::shared_ptr<const AnimationCurve> curve;

    bool begun = false;    // seen by a step: its clock has started
    bool started = false;  // start values read, OnStart fired
    bool playing = true;
    bool complete = false;
    bool killed = false;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    bool speedBased = false;
    bool relative = false;
    bool reversed = false;  // From(): start values were taken when it was made
    bool nested = false;    // owned by a sequence, which drives it
    uint32_t gotoSerial = 0;

    bool hasStringId = false;
    bool hasIntId = false;
    std::string stringId;
    int intId = 0;

    // Dies with its target and with its link; targetObject is the target's object, so a
    // GameObject matches tweens on its components.
    bool hasTarget = false;
    bool hasLink = false;
    Ref<Object> target;
    Ref<GameObject> targetObject;
    Ref<Object> link;
    // The component whose callback made the tween; it ends the tween only when there is no target.
    bool hasStarter = false;
    Ref<Object> starter;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void(int)> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // Sequence state.
    bool isSequence = false;
    std::vector<SequenceItem> items;
    float lastAddedAt = 0.0f;    // where Join puts the next item
    float sequenceTime = -1.0f;  // last rendered time within the loop; -1 before the loop's first render
    int sequenceLoop = 0;

    // Infinity for endless loops.
    double TotalDuration() const;
    bool Alive() const {
        const bool targetAlive = hasTarget ? target.Get() != nullptr : !hasStarter || starter.Get() != nullptr;
        return targetAlive && (!hasLink || link.Get() != nullptr);
    }
};

// The timeline operations; Fire says whether callbacks run (a silent rewind passes false).
void Goto(TweenCore& core, double position, bool fire = true);
void Complete(TweenCore& core);
// Only OnKill runs (after OnComplete when complete); nested tweens die with their sequence.
void Kill(TweenCore& core, bool complete = false);
void Restart(TweenCore& core, bool includeDelay);
void Rewind(TweenCore& core, bool includeDelay);
// One step of a top-level tween by dt seconds of its clock.
void Advance(TweenCore& core, float dt);

// Runs a tween callback: an exception is logged and the tween goes on.
void Fire(const TweenCore& c, const std::function<void()>& callback);
void Fire(const TweenCore& c, const std::function<void(int)>& callback, int value);
// True while any tween callback is running, so the manager keeps its list intact under it.
bool InCallback();

// Sequence rendering, in Sequence.cpp: moves the nested items to time s of loop `loop`.
void RenderSequence(TweenCore& core, int loop, float s, bool fire);
void RewindSequenceItems(TweenCore& core);

}  // namespace detail
}  // namespace engine

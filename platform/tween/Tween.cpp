/*
 * Carries out the calls made on a Tween handle by writing to the core that its copies share.
 * Setters store settings and return the handle for chaining; controls either flip the playing
 * flag, which Advance reads at the next step, or pass on to the detail functions that move or kill
 * the tween. A handle without a core does nothing and reads as zero or inactive. Controls also
 * pass through Controllable, which turns away a tween that belongs to a sequence.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/Tweens.h"

namespace engine {

namespace {

// Controls on a nested tween would fight its sequence.
bool Controllable(const detail::TweenCore* core, const char* operation) {
    // An empty handle is refused silently, while a nested tween gets a warning that names the
    // operation.
    if (!core) return false;
    if (core->nested) {
        Debug::LogWarning(std::string("Tween.") + operation + ": a tween inside a sequence is driven by it");
        return false;
    }
    return true;
}

}  // namespace

Tween Tween::SetEase(Ease ease) {
    if (_core) {
        // Unset is resolved at this call, so a later change of the manager's default does not
        // reach this tween.
        _core->ease = ease == Ease::Unset ? Tweens::defaultEase() : ease;
        _core->easeParams = false;
        // EasedProgress looks at the curve before the ease, so a curve left from an earlier call
        // would hide the new ease.
        _core->curve.reset();
    }
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) {
    if (_core) {
        // Has to run first, because it clears easeParams; it also drops any curve.
        SetEase(ease);
        _core->easeParams = true;
        _core->easeOvershoot = overshoot;
        _core->easePeriod = kElasticPeriod;
    }
    return *this;
}

Tween Tween::SetEase(Ease ease, float amplitude, float period) {
    if (_core) {
        SetEase(ease);
        _core->easeParams = true;
        _core->easeOvershoot = amplitude;
        _core->easePeriod = period;
    }
    return *this;
}

Tween Tween::SetEase(AnimationCurve curve) {
    // The stored ease stays as it was, but the curve wins for as long as it is set.
    if (_core) _core->curve = std::make_shared<const AnimationCurve>(std::move(curve));
    return *this;
}

Tween Tween::SetDelay(float delay) {
    if (_core) _core->delay = std::max(0.0f, delay);
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) {
    if (_core) {
        // An endless tween has an infinite total duration, which cannot be fitted into a
        // sequence's timeline.
        if (loops < 0 && _core->nested) {
            Debug::LogWarning("Tween.SetLoops: a nested tween cannot loop endlessly; it plays once");
            loops = 1;
        }
        // After this loops is -1 or at least 1, which the timeline code counts on: -5 becomes -1,
        // 0 becomes 1, 3 stays 3.
        _core->loops = loops < 0 ? -1 : std::max(1, loops);
        _core->loopType = type;
    }
    return *this;
}

Tween Tween::SetId(std::string id) {
    if (_core) {
        _core->stringId = std::move(id);
        // The flag marks that an id was given, so an empty string still counts as one. The int id
        // has its own field and flag, so a tween can carry both.
        _core->hasStringId = true;
    }
    return *this;
}

Tween Tween::SetId(int id) {
    if (_core) {
        _core->intId = id;
        _core->hasIntId = true;
    }
    return *this;
}

Tween Tween::SetTarget(Object* target) {
    if (!_core) return *this;
    // Records that a target was given, so a target destroyed later can be told from none at all.
    _core->hasTarget = target != nullptr;
    _core->target = Ref<Object>(target);
    GameObject* owner = dynamic_cast<GameObject*>(target);
    // A component stands for its GameObject here, which lets a kill by GameObject find tweens
    // aimed at its components. Another kind of object, or null, leaves the owner null.
    if (auto* component = dynamic_cast<Component*>(target)) owner = &component->gameObject();
    _core->targetObject = Ref<GameObject>(owner);
    return *this;
}

Tween Tween::SetLink(Object* owner) {
    if (_core) {
        _core->hasLink = owner != nullptr;
        _core->link = Ref<Object>(owner);
    }
    return *this;
}

Tween Tween::SetUpdate(bool ignoreTimeScale) {
    if (_core) _core->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween Tween::SetSpeedBased(bool speedBased) {
    if (!_core) return *this;
    if (speedBased && (_core->nested || _core->isSequence)) {
        Debug::LogWarning("Tween.SetSpeedBased: sequences and their tweens run on durations");
        return *this;
    }
    // Startup turns the speed into a duration once, so a change after the start would come too
    // late and is dropped.
    if (!_core->started) _core->speedBased = speedBased;
    return *this;
}

Tween Tween::SetRelative(bool relative) {
    // Read only by Capture at the start, so later calls have no effect.
    if (_core && !_core->started) _core->relative = relative;
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) {
    if (_core) _core->autoKill = autoKill;
    return *this;
}

Tween Tween::From(bool relative) {
    // Works only before the start, while the start value is still unread, and only on a tween with
    // a plugin to reverse.
    if (!_core || !_core->plugin || _core->started || _core->killed || !_core->Alive()) return *this;
    _core->plugin->Reverse(relative);
    // Tells Startup to skip Capture, which would otherwise read back the value From has just
    // written and lose the reversal.
    _core->reversed = true;
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) {
    // There is one slot for each event, so a second call replaces the first callback.
    if (_core) _core->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) {
    if (_core) _core->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnStepComplete(std::function<void()> callback) {
    if (!_core) return *this;
    // An empty function must stay empty: wrapped in the lambda it would look set, and calling it
    // would throw. Both overloads fill the same slot, so the last one set wins.
    if (callback) {
        _core->onStepComplete = [fn = std::move(callback)](int) { fn(); };
    } else {
        _core->onStepComplete = nullptr;
    }
    return *this;
}

Tween Tween::OnStepComplete(std::function<void(int)> callback) {
    if (_core) _core->onStepComplete = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
    if (_core) _core->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(std::function<void()> callback) {
    if (_core) _core->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (Controllable(_core.get(), "Kill")) detail::Kill(*_core, complete);
}

void Tween::Complete() {
    if (Controllable(_core.get(), "Complete")) detail::Complete(*_core);
}

void Tween::Pause() {
    // Only the flag changes; position and elapsed delay stay, so Play goes on from the same point.
    if (Controllable(_core.get(), "Pause")) _core->playing = false;
}

void Tween::Play() {
    // Kill clears playing for good, so a killed tween must not have it set again.
    if (Controllable(_core.get(), "Play") && !_core->killed) _core->playing = true;
}

void Tween::TogglePause() {
    if (Controllable(_core.get(), "TogglePause") && !_core->killed) _core->playing = !_core->playing;
}

void Tween::Restart(bool includeDelay) {
    if (Controllable(_core.get(), "Restart")) detail::Restart(*_core, includeDelay);
}

void Tween::Rewind(bool includeDelay) {
    if (Controllable(_core.get(), "Rewind")) detail::Rewind(*_core, includeDelay);
}

void Tween::Goto(float position, bool andPlay) {
    if (!Controllable(_core.get(), "Goto") || _core->killed) return;
    // Marks the first step and the delay as used up; otherwise the next Advance would drop its
    // time and wait out the delay before moving on.
    _core->begun = true;
    _core->delayElapsed = _core->delay;
    // Set before the move, so a callback fired by it can still pause or play the tween and have
    // the last word.
    _core->playing = andPlay;
    detail::Goto(*_core, std::max(0.0f, position));
}

bool Tween::IsActive() const { return _core && !_core->killed; }
// A completed tween kept with SetAutoKill(false) still has its playing flag set, hence the extra
// test. A tween waiting out its delay counts as playing.
bool Tween::IsPlaying() const { return IsActive() && _core->playing && !_core->complete; }
bool Tween::IsComplete() const { return _core && _core->complete; }

float Tween::Elapsed(bool includeLoops) const {
    if (!_core) return 0.0f;
    // Without a duration there is no loop to measure, and the division below would be by zero.
    if (includeLoops || _core->duration <= 0.0f)
        return includeLoops ? static_cast<float>(_core->position) : 0.0f;
    const double d = _core->duration;
    double loop = std::floor(_core->position / d);
    // Keeps the end inside the last loop: with 3 loops of 2 seconds, position 6 gives floor 3,
    // capped to 2, so the result is 2 and not 0.
    if (_core->loops >= 0) loop = std::min(loop, static_cast<double>(_core->loops - 1));
    return static_cast<float>(_core->position - loop * d);
}

float Tween::Duration(bool includeLoops) const {
    if (!_core) return 0.0f;
    return includeLoops ? static_cast<float>(_core->TotalDuration()) : _core->duration;
}

float Tween::Delay() const { return _core ? _core->delay : 0.0f; }
int Tween::CompletedLoops() const { return _core ? _core->completedLoops : 0; }
int Tween::Loops() const { return _core ? _core->loops : 0; }

WaitUntil Tween::WaitForCompletion() const {
    // The lambda shares ownership of the core, so the wait outlives the handle. A kill ends it
    // too, or a coroutine waiting on a killed tween would never resume.
    return WaitUntil([core = _core] { return !core || core->killed || core->complete; });
}

WaitUntil Tween::WaitForKill() const {
    // Completion alone does not end this wait, which matters when auto-kill is off.
    return WaitUntil([core = _core] { return !core || core->killed; });
}

}  // namespace engine

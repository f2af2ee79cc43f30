/*
 * Moves a factor between 0 and 1 over time and hands the shaped value to the derived class's
 * OnUpdate. Update holds play back for the start frame and the delay, Advance moves the factor and
 * applies the style at the ends, and Sample does the shaping for play and for direct setting
 * alike. Restart rearms the frame guard and the delay, both on enabling and on ResetToBeginning.
 */
#include "platform/ui/kit/KitTween.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace engine {

namespace {
// A zero duration still needs a finite rate: it ends within any frame.
constexpr float kInstantRate = 1000.0f;

KitTween* gCurrent = nullptr;
const bool kCurrentReset = StaticState::Register([] { gCurrent = nullptr; });
}  // namespace

KitTween* KitTween::current() {
    (void)kCurrentReset;
    return gCurrent;
}

float KitTween::amountPerDelta() const {
    const float rate = duration > 0.0f ? 1.0f / duration : kInstantRate;
    return _forward ? rate : -rate;
}

void KitTween::SetTweenFactor(float factor) {
    _factor = Mathf::Clamp01(factor);
    Sample(_factor, false);
}

void KitTween::Sample(float factor, bool isFinished) {
    float value = EaseValue(method, Mathf::Clamp01(factor));
    if (animationCurve.length() > 0) value = animationCurve.Evaluate(value);
    OnUpdate(value, isFinished);
}

void KitTween::Restart() {
    _playFrame = Time::frameCount();
    _waited = 0.0f;
    _delayDone = false;
}

void KitTween::OnEnable() { Restart(); }

// On a tween that is already enabled only the direction changes: the factor and any delay already
// waited carry on.
void KitTween::Play(bool forward) {
    _forward = forward;
    if (!enabled()) SetEnabled(true);
}

void KitTween::ResetToBeginning() {
    _factor = _forward ? 0.0f : 1.0f;
    Restart();
    Sample(_factor, false);
}

void KitTween::Update() {
    if (Time::frameCount() <= _playFrame) return;
    float delta = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!_delayDone) {
        // With a delay of 0.5, 0.48 waited and a frame of 0.05, _waited becomes 0.53 and 0.03 goes
        // on to Advance.
        _waited += delta;
        if (_waited < delay) return;
        // The part of this frame past the delay already counts as play.
        delta = _waited - delay;
        _delayDone = true;
    }
    Advance(delta);
}

void KitTween::Advance(float delta) {
    _factor += amountPerDelta() * delta;
    switch (style) {
        case Style::Loop:
            // Subtracting the floor wraps both ways: 1.25 becomes 0.25 and, in reverse, -0.25
            // becomes 0.75.
            if (_factor > 1.0f || _factor < 0.0f) _factor -= std::floor(_factor);
            break;
        case Style::PingPong:
            if (_factor > 1.0f || _factor < 0.0f) {
                // Unfold into one out-and-back period; an odd number of turns flips the direction.
                const float folded = Mathf::Repeat(_factor, 2.0f);
                // 1.3 comes back as 0.7 and turns round; -0.2 repeats to 1.8, becomes 0.2 and
                // turns too; 2.3 has bounced twice, so it becomes 0.3 and keeps its direction.
                const bool turned = folded > 1.0f;
                _factor = turned ? 2.0f - folded : folded;
                if (turned) _forward = !_forward;
            }
            break;
        case Style::Once:
            // Only the end being played towards counts, so a reverse play standing at 1 does not
            // finish on its first step.
            if (_forward ? _factor >= 1.0f : _factor <= 0.0f) {
                _factor = Mathf::Clamp01(_factor);
                Sample(_factor, true);
                // Disabled before the handlers run, so one of them may play it again.
                SetEnabled(false);
                // Saved and put back, so a tween finishing inside another's handler leaves
                // current() right for the outer one.
                KitTween* previous = gCurrent;
                gCurrent = this;
                onFinished.Invoke();
                gCurrent = previous;
                // Skips the Sample below, which would show a value again as unfinished after the
                // handlers have run.
                return;
            }
            break;
    }
    Sample(_factor, false);
}

std::vector<KitTween*> KitTween::FindInGroup(GameObject& root, int group) {
    std::vector<KitTween*> out;
    for (KitTween* tweener : root.GetComponentsInChildren<KitTween>(true))
        if (tweener->tweenGroup == group) out.push_back(tweener);
    return out;
}

void KitTween::PlayGroup(GameObject& root, int group, bool forward) {
    for (KitTween* tweener : FindInGroup(root, group)) {
        // Set before the reset, which picks 0 or 1 from the direction.
        tweener->_forward = forward;
        tweener->ResetToBeginning();
        tweener->Play(forward);
    }
}

}  // namespace engine

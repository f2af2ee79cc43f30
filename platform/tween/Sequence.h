#pragma once
// A timeline of tweens and callbacks, itself a tween: it has loops, a delay, an ease over its whole
// length and every control of a Tween. Tweens added to it leave the manager and are driven by the
// sequence alone; each starts (reads its start value) when the sequence first reaches it.
//
// Items are added before the sequence starts (at the first tween step after it is made); adding
// later is refused with an error. A sequence's ease defaults to Linear, and Incremental loops
// replay like Restart (each loop rewinds its tweens to their starts).
#include <functional>
#include <memory>
#include <string>

#include "platform/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    // At the current end.
    Sequence Append(const Tween& tween);
    // At the start, moving everything else later by its length.
    Sequence Prepend(const Tween& tween);
    // At the time of the last item added (tween, callback or interval).
    Sequence Join(const Tween& tween);
    Sequence Insert(float atPosition, const Tween& tween);
    Sequence AppendInterval(float interval);
    Sequence PrependInterval(float interval);
    Sequence AppendCallback(std::function<void()> callback);
    Sequence PrependCallback(std::function<void()> callback);
    Sequence InsertCallback(float atPosition, std::function<void()> callback);

    // The Tween setters, returning the sequence.
    Sequence SetEase(Ease ease) { return Same(Tween::SetEase(ease)); }
    Sequence SetEase(Ease ease, float overshoot) { return Same(Tween::SetEase(ease, overshoot)); }
    Sequence SetEase(Ease ease, float amplitude, float period) {
        return Same(Tween::SetEase(ease, amplitude, period));
    }
    Sequence SetEase(AnimationCurve curve) { return Same(Tween::SetEase(std::move(curve))); }
    Sequence SetDelay(float delay) { return Same(Tween::SetDelay(delay)); }
    Sequence SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Same(Tween::SetLoops(loops, type));
    }
    Sequence SetId(std::string id) { return Same(Tween::SetId(std::move(id))); }
    Sequence SetId(int id) { return Same(Tween::SetId(id)); }
    Sequence SetTarget(Object* target) { return Same(Tween::SetTarget(target)); }
    Sequence SetLink(Object* owner) { return Same(Tween::SetLink(owner)); }
    Sequence SetUpdate(bool ignoreTimeScale) { return Same(Tween::SetUpdate(ignoreTimeScale)); }
    Sequence SetAutoKill(bool autoKill) { return Same(Tween::SetAutoKill(autoKill)); }
    Sequence OnStart(std::function<void()> callback) { return Same(Tween::OnStart(std::move(callback))); }
    Sequence OnUpdate(std::function<void()> callback) { return Same(Tween::OnUpdate(std::move(callback))); }
    Sequence OnStepComplete(std::function<void()> callback) {
        return Same(Tween::OnStepComplete(std::move(callback)));
    }
    Sequence OnStepComplete(std::function<void(int)> callback) {
        return Same(Tween::OnStepComplete(std::move(callback)));
    }
    Sequence OnComplete(std::function<void()> callback) {
        return Same(Tween::OnComplete(std::move(callback)));
    }
    Sequence OnKill(std::function<void()> callback) { return Same(Tween::OnKill(std::move(callback))); }

private:
    Sequence Same(const Tween&) const { return *this; }
    bool Editable(const char* operation) const;
};

}  // namespace engine

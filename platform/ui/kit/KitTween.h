#pragma once
// Scene-configured tweens: a component that blends its target from `from` to `to` over `duration`
// seconds after `delay`, shaped by an ease and then a curve. Enabling the component starts play
// from wherever its factor stands; play counts from the frame after it starts, so the order in
// which components run within a frame does not matter. A Once tween disables itself at its end and
// raises onFinished; Loop wraps, PingPong turns round at each end, and neither finishes.
//
// `tweenGroup` is a number scene data gives related tweens, so code can play one set of them.
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/core/Event.h"

namespace engine {

class GameObject;

class KitTween : public Behaviour {
public:
    enum class Style { Once, Loop, PingPong };
    enum class Direction { Reverse = -1, Forward = 1 };

    Ease method = Ease::Linear;
    // Applied after the ease; an empty curve leaves the eased factor as it is.
    AnimationCurve animationCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Style style = Style::Once;
    float delay = 0.0f;
    float duration = 1.0f;
    int tweenGroup = 0;
    // UI plays on at time scale 0 (a paused game's menus) unless told otherwise.
    bool ignoreTimeScale = true;
    Event<> onFinished;

    // Where play stands, 0 at `from` and 1 at `to`. Setting it clamps and shows the value at once.
    float tweenFactor() const { return _factor; }
    void SetTweenFactor(float factor);
    // Factor change per second: 1 / duration, negative while playing in reverse.
    float amountPerDelta() const;
    Direction direction() const { return _forward ? Direction::Forward : Direction::Reverse; }

    // Sets the direction and enables the component. A finished Once tween stays at its end until
    // ResetToBeginning: playing it the same way again finishes it at once.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Turns round and plays.
    void Toggle() { Play(!_forward); }
    // Back to the start of the current direction (0 forward, 1 in reverse), shown at once; the
    // delay applies again.
    void ResetToBeginning();
    // Shows the value for a factor without moving play.
    void Sample(float factor, bool isFinished);

    // The tweener whose onFinished is being raised, or null.
    static KitTween* current();
    // Tweeners of a group at or below root, inactive ones included, in hierarchy order.
    static std::vector<KitTween*> FindInGroup(GameObject& root, int group);
    // Resets every tweener of the group at or below root to its beginning and plays it.
    static void PlayGroup(GameObject& root, int group, bool forward = true);

    void OnEnable() override;
    void Update() override;

protected:
    // The target takes the value for an eased factor (which Back and Elastic eases carry past 0
    // and 1).
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    void Restart();
    void Advance(float delta);

    float _factor = 0.0f;
    bool _forward = true;
    int _playFrame = 0;
    float _waited = 0.0f;
    bool _delayDone = false;
};

}  // namespace engine

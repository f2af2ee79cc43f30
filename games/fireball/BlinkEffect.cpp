/*
 * Shows a full-screen colour, fades it out and switches its own object off when the fade ends, so
 * each activation has to switch the object on again.
 */
#include "games/fireball/BlinkEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITweens.h"

namespace skorvel::fireball {

engine::Ref<BlinkEffect> BlinkEffect::instance;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { BlinkEffect::instance = nullptr; });
}

void BlinkEffect::Awake() {
    if (!instance) instance = this;
}

void BlinkEffect::ActivateBlinkEffect() { ActivateBlinkEffect(engine::Color::black()); }

void BlinkEffect::ActivateBlinkEffect(engine::Color color) {
    gameObject().SetActive(true);
    // A fade left running would hide the object too early: restarted after 0.6 s, the new flash
    // would be cut 0.4 s in.
    _fade.Kill();
    if (!BG) return;
    BG->SetColor(color);
    engine::Ref<BlinkEffect> self = this;
    _fade = engine::FadeTween(*BG, 0.0f, kFadeTime).OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
    });
}

}  // namespace skorvel::fireball

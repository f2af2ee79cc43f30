/*
 * Turns pointer events into press and release callbacks, moves the icon with them and alternates
 * the image's colour while flashing. onDown and onUp go through the events, whose listeners are
 * added in Start; onEnter and onExit move the icon directly, using dirty to know that a press is
 * under way.
 */
#include "games/zib/CustomButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace skorvel::zib {

void CustomButton::Start() {
    // A second Start would otherwise register the listeners again.
    if (_listening) return;
    _listening = true;
    onClickCallback.AddListener("CustomButton.reactButtonUp", [this] { reactButtonUp(); });
    onDownCallback.AddListener("CustomButton.reactButtonDown", [this] { reactButtonDown(); });
}

bool CustomButton::Interactable() const {
    const engine::Button* button = GetComponent<engine::Button>();
    return button && button->IsInteractable();
}

engine::Image* CustomButton::image() const { return GetComponent<engine::Image>(); }

void CustomButton::onDown() {
    if (!Interactable()) return;
    dirty = true;
    onDownCallback.Invoke();
}

void CustomButton::onUp() {
    if (!Interactable()) return;
    dirty = false;
    onClickCallback.Invoke();
}

void CustomButton::onEnter() {
    if (Interactable() && dirty) reactButtonDown();
}

// dirty stays set, so sliding back onto the button sinks the icon again.
void CustomButton::onExit() {
    if (Interactable() && dirty) reactButtonUp();
}

void CustomButton::reactButtonDown() {
    if (engine::GameObject* i = icon.Get()) {
        engine::Transform& t = i->transform();
        t.SetLocalPosition({t.localPosition().x, kIconDownY, 0.0f});
    }
}

void CustomButton::reactButtonUp() {
    if (engine::GameObject* i = icon.Get()) {
        engine::Transform& t = i->transform();
        t.SetLocalPosition({t.localPosition().x, kIconUpY, 0.0f});
    }
}

void CustomButton::startFlash(float f) {
    if (flashing) return;
    frequency = f;
    flashTime = 0.0f;
    flashing = true;
}

void CustomButton::resetFlash() {
    if (engine::Image* i = image()) i->SetColor(defaultColor);
    flashing = false;
}

void CustomButton::Update() {
    if (!flashing) return;
    // flashTime starts at 0, so the first update changes colour at once. frequency is the wait
    // between changes, not a rate: startFlash(0.5f) switches about every half second.
    flashTime -= engine::Time::deltaTime();
    if (flashTime > 0.0f) return;
    flashTime = frequency;
    if (engine::Image* i = image()) i->SetColor(i->color().Equals(defaultColor) ? flashColor : defaultColor);
}

}  // namespace skorvel::zib

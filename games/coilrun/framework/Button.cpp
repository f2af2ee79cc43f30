/*
 * Runs the press, hold and repeat state of buttons and lets other inputs drive them. Press,
 * Release and Cancel check the state and go through step methods that raise the events, ending
 * with onStateChange. A hub listens to that event on several input buttons and mirrors their joint
 * state onto one controlled button, while a key controller polls named keys in Update and drives
 * its button directly.
 */
#include "games/coilrun/framework/Button.h"

#include <algorithm>

#include "games/coilrun/framework/InputMapping.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace skorvel::OruButton {

// --- Button -----------------------------------------------------------------------------------------

void Button::Down() {
    pressedTime = 0.0f;
    pressed = true;
    hold.holdDuration = 0.0f;
    // A press made by a repeat waits for the period, a fresh one for the first delay: with 0.5 and
    // 0.1 the repeats come at about 0.5, 0.6 and 0.7.
    repeat.pressedTimeRemainingBeforeNextRepeat =
        repeat.repeating ? repeat.repeatButtonPeriod : repeat.firstRepeatButtonDelay;
    onDown();
    if (buttonType == EButtonType::ToggleButton) onToggle(true);
}

void Button::Up() {
    pressed = false;
    hold.held = false;
    hold.holdDuration = 0.0f;
    onUp();
    if (buttonType == EButtonType::ToggleButton) onToggle(false);
}

void Button::PressStep() {
    Down();
    onStateChange(this, false);
}

// The click comes before the up.
void Button::ReleaseStep() {
    if (buttonType != EButtonType::ToggleButton) onClick();
    Up();
    onStateChange(this, false);
}

void Button::CancelStep() {
    Up();
    onStateChange(this, true);
}

// A ToggleButton is let go by its second Press(), so Release() ignores it and acts only on a
// ClickButton.
void Button::Press() {
    if (!pressed)
        PressStep();
    else if (buttonType == EButtonType::ToggleButton)
        ReleaseStep();
}

void Button::Release() {
    if (pressed && buttonType == EButtonType::ClickButton) ReleaseStep();
}

void Button::Cancel() {
    if (pressed) CancelStep();
}

void Button::Toggle(bool a_bPressed) {
    if (a_bPressed)
        PressStep();
    else
        ReleaseStep();
}

void Button::Click() {
    if (buttonType != EButtonType::ToggleButton) onClick();
}

void Button::OnEnable() { onEnable(); }

void Button::OnDisable() {
    if (cancel.onDisable) Cancel();
}

// Scaled time: a frozen game freezes hold and repeat too.
void Button::Update() {
    if (!pressed) return;
    const float dt = engine::Time::deltaTime();
    pressedTime += dt;
    hold.holdDuration += dt;
    // held makes onHold fire once per press. A repeat passes through Up() and Down(), which clear
    // it and restart the count.
    if (!hold.held && hold.holdDuration >= hold.holdDelay) {
        hold.held = true;
        if (cancel.onHold) {
            Up();
            onStateChange(this, true);
        }
        onHold();
    }
    repeat.repeating = false;
    if (repeat.repeatButton) {
        repeat.pressedTimeRemainingBeforeNextRepeat -= dt;
        if (repeat.pressedTimeRemainingBeforeNextRepeat <= 0.0f) {
            // Set before the pair below so that Down() picks the repeat period. Each repeat is a
            // full release and press, with a click unless the button is a toggle.
            repeat.repeating = true;
            ReleaseStep();
            PressStep();
        }
    }
}

// --- hub -------------------------------------------------------------------------------------------

void ButtonHubController::Awake() {
    if (Button* controlled = controlledButton.Get())
        controlled->onEnable.Add(this, &ButtonHubController::OnControlledButtonEnable);
    // Inputs already pressed before the subscriptions below are caught here.
    Evaluate(false);
    for (const auto& ref : inputButtons)
        if (Button* input = ref.Get()) input->onStateChange.Add(this, &ButtonHubController::OnButtonStateChange);
}

void ButtonHubController::OnDestroy() {
    if (Button* controlled = controlledButton.Get())
        controlled->onEnable.Remove(this, &ButtonHubController::OnControlledButtonEnable);
    for (const auto& ref : inputButtons)
        if (Button* input = ref.Get()) input->onStateChange.Remove(this, &ButtonHubController::OnButtonStateChange);
}

bool ButtonHubController::Deactivated() const {
    const Button* controlled = controlledButton.Get();
    return !controlled || !controlled->isActiveAndEnabled() || !isActiveAndEnabled();
}

void ButtonHubController::OnButtonStateChange(Button*, bool a_bCanceled) {
    if (!Deactivated()) Evaluate(a_bCanceled);
}

// Input changes ignored while the controlled button was inactive are caught up here.
void ButtonHubController::OnControlledButtonEnable() { Evaluate(false); }

void ButtonHubController::Evaluate(bool cancelled) {
    Button* controlled = controlledButton.Get();
    if (!controlled) return;
    // The controlled button follows whether at least one input is pressed: with two held, letting
    // go of one changes nothing. The cancelled flag counts only when the last one ends.
    const bool any = std::any_of(inputButtons.begin(), inputButtons.end(),
                                 [](const engine::Ref<Button>& b) { return b && b->Pressed(); });
    if (controlled->Pressed() && !any) {
        if (cancelled)
            controlled->Cancel();
        else
            controlled->Release();
    } else if (!controlled->Pressed() && any) {
        controlled->Press();
    }
}

// --- key controller --------------------------------------------------------------------------------

void KeyButtonController::Cancel() {
    if (Button* b = controlledButton.Get()) b->Cancel();
    // Lasts only until the next Update() that finds the button enabled, but a key still held does
    // not press again without a new GetButtonDown.
    buttonEnabled = false;
}

void KeyButtonController::OnEnable() { buttonEnabled = true; }

void KeyButtonController::OnDisable() { Cancel(); }

void KeyButtonController::Update() {
    Button* b = controlledButton.Get();
    // No button counts as enabled, so a missing one does not lead to Cancel().
    const bool enabled = !b || b->enabled();
    if (enabled != buttonEnabled) {
        if (!enabled) {
            Cancel();
            return;
        }
        buttonEnabled = true;
    } else if (!buttonEnabled) {
        return;
    }
    if (!b) return;
    using OruInput::InputManager;
    if (b->Pressed()) {
        const bool held = std::any_of(keys.begin(), keys.end(), [](const std::string& k) { return InputManager::GetButton(k); });
        if (!held) b->Release();
    } else {
        const bool down =
            std::any_of(keys.begin(), keys.end(), [](const std::string& k) { return InputManager::GetButtonDown(k); });
        if (down) b->Press();
    }
}

}  // namespace skorvel::OruButton

#pragma once
// A logical button: a pressed state, hold and repeat timers and events, kept apart from whatever
// drives it (touches, named inputs, other buttons) and whatever shows or uses it. Controllers act
// on it only through Press, Release and Cancel; everything else listens.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace skorvel::OruButton {

enum class EButtonType { ClickButton = 0, ToggleButton = 1 };

struct HoldParameters {
    float holdDelay = 0.5f;
    float holdDuration = 0.0f;
    bool held = false;
    bool IsHeld() const { return held; }
};

struct RepeatParameters {
    bool repeatButton = false;
    float firstRepeatButtonDelay = 0.25f;
    float repeatButtonPeriod = 0.05f;
    float pressedTimeRemainingBeforeNextRepeat = 0.0f;
    bool repeating = false;
};

struct CancelParameters {
    bool onHold = false;
    bool onDisable = false;
};

class Button : public engine::Behaviour {
public:
    engine::Event<Button*, bool> onStateChange;  // bool: cancelled
    engine::Event<> onEnable;
    engine::Event<bool> onToggle;
    engine::Event<> onDown;
    engine::Event<> onUp;
    engine::Event<> onClick;
    engine::Event<> onHold;
    EButtonType buttonType = EButtonType::ClickButton;
    HoldParameters hold;
    RepeatParameters repeat;
    CancelParameters cancel;
    bool pressed = false;
    float pressedTime = 0.0f;

    bool Pressed() const { return pressed; }
    float PressedTime() const { return pressedTime; }

    void Press();
    void Release();
    void Cancel();
    void Toggle(bool a_bPressed);
    void Toggle() { Toggle(!pressed); }
    void Click();
    void NotifyDown() { onDown(); }
    void NotifyUp() { onUp(); }
    void NotifyClick() { onClick(); }
    void NotifyHold() { onHold(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Down();
    void Up();
    void PressStep();
    void ReleaseStep();
    void CancelStep();
};

// The controlled button is down while at least one input button is.
class ButtonHubController : public engine::Behaviour {
public:
    engine::Ref<Button> controlledButton;
    std::vector<engine::Ref<Button>> inputButtons;

    void Awake() override;
    void OnDestroy() override;
    void OnButtonStateChange(Button* button, bool a_bCanceled);
    void OnControlledButtonEnable();

private:
    void Evaluate(bool cancelled);
    bool Deactivated() const;
};

// Drives a button from named logical inputs of the input manager.
class KeyButtonController : public engine::Behaviour {
public:
    engine::Ref<Button> controlledButton;
    std::vector<std::string> keys;
    bool buttonEnabled = false;

    void Cancel();
    void OnButtonEnable() { buttonEnabled = true; }
    void OnButtonDisable() { Cancel(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace skorvel::OruButton

#pragma once
// Screen-side pieces of the game framework: base classes for UI buttons and toggles, the options
// menu, the screens switched by game state and the shop button's idle jiggle.
#include <string>

#include "games/coilrun/framework/AnimatorHelpers.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace skorvel::OruActivation {
class Activator;
}

namespace skorvel::GameFramework::SimpleGame {

// The game framework's button bases: the interface ones plus a creation hook on each, and on the
// one-click button a matching tear-down hook.
class MenuButton : public OruUI::MenuButton {
public:
    bool awaken = false;

    virtual void OnAwake() {}
    virtual void OnAwakeEnd() {}

    void Awake() override;
    void OnDestroy() override;
};

class ToggleButton : public OruUI::ToggleButton {};

class OptionsMenu : public engine::Behaviour {
public:
    engine::Ref<OruActivation::Activator> activator;
    bool open = false;

    void Open() { Open(true); }
    void Open(bool value);
    void Close();
    void ToggleOpen() { SetOpen(!open); }
    void SetOpen(bool value);

    void OnEnable() override;
    void OnDisable() override;
};

class OpenOptionsMenu : public MenuButton {
public:
    engine::Ref<OptionsMenu> optionsMenu;
    void OnClick() override;
    std::string HandlerName() const override { return "OpenOptionsMenu.OnClick"; }
};

// Shows the activator group of the game state: Cover 0, Play 1, GameOver 2.
class ActivatorController_GameState : public engine::Behaviour {
public:
    engine::Ref<OruActivation::Activator> activator;

    void Awake() override;
    void OnDestroy() override;
    void Apply();
};

// On an animator state: jiggles the shop button after its first idle and after every later one.
class ShopButton_IdleState : public engine::StateMachineBehaviour {
public:
    float firstIdleDuration = 1.0f;
    float nextIdleDuration = 3.0f;
    std::string idleEndTrigger = "jiggle";
    bool firstIdle = true;
    float remainingTime = 0.0f;

    float IdleDuration() const { return firstIdle ? firstIdleDuration : nextIdleDuration; }
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace skorvel::GameFramework::SimpleGame

/*
 * Drives small menu pieces: button set-up and clean-up, the options panel, the screen for each
 * game state and the shop button's idle timing. The panel and the screens both work by choosing an
 * index on an Activator. The options menu holds its own open flag, while the screens follow the
 * Game's state through its change event.
 */
#include "games/coilrun/framework/Menus.h"

#include "games/coilrun/framework/Activation.h"
#include "games/coilrun/framework/Game.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace skorvel::GameFramework::SimpleGame {

void MenuButton::Awake() {
    if (awaken) return;
    // Set before the calls below, so a nested call to Awake returns at once and OnAwake runs a
    // single time.
    awaken = true;
    OruUI::MenuButton::Awake();
    OnAwake();
}

void MenuButton::OnDestroy() {
    OruUI::MenuButton::OnDestroy();
    // OnAwakeEnd pairs with OnAwake, so a button destroyed before it woke skips it.
    if (awaken) OnAwakeEnd();
}

// --- options menu ----------------------------------------------------------------------------------

void OptionsMenu::SetOpen(bool value) {
    open = value;
    // Index 1 is the open view and 0 the closed one, so the activator's entries must be in that
    // order. The flag changes even when no activator is set.
    if (OruActivation::Activator* a = activator.Get()) a->SetSelectedIndex(open ? 1 : 0);
}

void OptionsMenu::Open(bool value) {
    if (open != value) SetOpen(value);
}

void OptionsMenu::Close() {
    if (open) SetOpen(false);
}

// Calls SetOpen without comparing first, so the activator is put on the closed view even if the
// flag already says closed.
void OptionsMenu::OnEnable() { SetOpen(false); }

void OptionsMenu::OnDisable() {
    if (open) SetOpen(false);
}

void OpenOptionsMenu::OnClick() {
    if (OptionsMenu* menu = optionsMenu.Get()) menu->ToggleOpen();
}

// --- game-state screens ----------------------------------------------------------------------------

void ActivatorController_GameState::Awake() {
    // The event reports only later changes, so Apply is also called once for the state the game is
    // in now.
    Game::onGameStateChange.Add(this, &ActivatorController_GameState::Apply);
    Apply();
}

void ActivatorController_GameState::OnDestroy() {
    // Must name the same object and method as the Add in Awake, or the event would go on calling a
    // destroyed component.
    Game::onGameStateChange.Remove(this, &ActivatorController_GameState::Apply);
}

void ActivatorController_GameState::Apply() {
    OruActivation::Activator* a = activator.Get();
    if (!a) return;
    const Game* game = Game::Instance();
    // The numeric value of the state is the index, so reordering EGameState means reordering the
    // activator's entries. With no Game the Cover screen shows.
    a->SetSelectedIndex(static_cast<int>(game ? game->State() : EGameState::Cover));
}

// --- shop button ----------------------------------------------------------------------------------

void ShopButton_IdleState::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // The duration is asked for before firstIdle is cleared, so the flag still has its old value
    // during that call.
    remainingTime = IdleDuration();
    firstIdle = false;
}

void ShopButton_IdleState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    remainingTime -= engine::Time::deltaTime();
    // With 0.01 left and a frame of 0.016 the time falls to -0.006 and the trigger is set. It is
    // set again on each update until the animator leaves this state.
    if (remainingTime <= 0.0f) animator.SetTrigger(idleEndTrigger);
}

}  // namespace skorvel::GameFramework::SimpleGame

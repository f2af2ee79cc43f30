/*
 * Holds the single continue manager and announces a continue or a confirmed game over through
 * static events, which don't depend on an instance.
 */
#include "games/coilrun/ContinueManager.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"

namespace skorvel::coilrun {

engine::Ref<ContinueManager> ContinueManager::instance;
engine::Event<> ContinueManager::onContinue;
engine::Event<> ContinueManager::onGameOverConfirmed;

namespace {
// Static events outlive the scene's objects, so the registered reset drops their old handlers.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    ContinueManager::onContinue.Clear();
    ContinueManager::onGameOverConfirmed.Clear();
});
}

void ContinueManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::Debug::LogWarning("A singleton can only be instantiated once!");
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void ContinueManager::OnDestroy() {
    // A rejected duplicate also ends up here and must not empty the real manager's slot.
    if (instance.Get() == this) instance = nullptr;
}

void ContinueManager::Continue() {
    // State changes before the event, so handlers already see a running game.
    countdownRunning = false;
    ++continuesUsed;
    isGameOver = false;
    engine::Debug::Log("Continue");
    onContinue();
}

void ContinueManager::OnGameOverConfirmed() { onGameOverConfirmed(); }

}  // namespace skorvel::coilrun

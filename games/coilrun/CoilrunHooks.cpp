#include "games/coilrun/CoilrunHooks.h"

#include "games/coilrun/ContinueManager.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"

namespace skorvel::coilrun {

namespace {

void Continue() {
    if (ContinueManager* manager = ContinueManager::Instance()) manager->Continue();
}

void ConfirmGameOver() {
    if (ContinueManager* manager = ContinueManager::Instance()) manager->OnGameOverConfirmed();
}

}  // namespace

void RegisterCoilrunHooks() {
    SetGameHooks(MainAll::_PlaySnake, {.reward = Continue, .closedWithoutReward = ConfirmGameOver});
}

}  // namespace skorvel::coilrun

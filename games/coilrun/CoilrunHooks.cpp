#include "games/coilrun/CoilrunHooks.h"

#include "games/coilrun/ContinueManager.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "shell/OwnedKeys.h"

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
    RegisterOwnedKeys({"Money", "AdsManager_FirstInterstitial", "RateManager_AlreadyAsked2",
                       "RateManager_AlreadyRated2", "RateManager_LastVersion2",
                       "RateManager_OpportunityCount2"});
    SetGameHooks(MainAll::_PlaySnake, {.reward = Continue, .closedWithoutReward = ConfirmGameOver});
}

}  // namespace skorvel::coilrun

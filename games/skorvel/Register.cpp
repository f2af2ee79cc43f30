/*
 * Makes Skorvel known to the shell: its stored keys, prefabs, scene and reward callback. Prefabs
 * are registered here because BuildGameScene later loads them by path.
 */
#include "games/skorvel/Register.h"

#include "games/skorvel/GameManager.h"
#include "games/skorvel/Prefabs.h"
#include "games/skorvel/SaveLoadManager.h"
#include "games/skorvel/Scenes.h"
#include "games/skorvel/UIManager.h"
#include "platform/core/Scene.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "shell/OwnedKeys.h"

namespace skorvel::game {

void RegisterSkorvel() {
    using S = SaveLoadManager;
    // Lists each key SaveLoadManager declares; a new one there needs adding here too.
    RegisterOwnedKeys({S::kLevelKey, S::kLevelCycleKey, S::kLevelOrderKey, S::kHighEndKey, S::kRateKey,
                       S::kLastRateKey, S::kVibrationKey, S::kNoAdsKey, S::kCustomLevelKey,
                       S::kAdminRightsKey});
    RegisterPrefabs();
    engine::SceneManager::Register("Game", BuildGameScene);
    // A rewarded video continues the run; with the scene gone the reward is dropped.
    SetGameHooks(MainAll::_PlaySkorvel, {.reward = [] {
                     // True marks the continue as earned; the decline button in the scene passes
                     // false.
                     if (GameManager::instance && GameManager::instance->uiManager)
                         GameManager::instance->uiManager->closeContinuePanel(true);
                 }});
}

}  // namespace skorvel::game

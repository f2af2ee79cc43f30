/*
 * Connects the game to the shell and the engine by handing over its preference keys, effect
 * templates, scene builder and two callbacks. No scene is built here; BuildPlayScene is passed on
 * as a function to be called later. The callbacks look up the live controllers when they run
 * instead of keeping pointers, so they do nothing when the scene is gone.
 */
#include "games/building2048/Register.h"

#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/BuildingLocalizationManager.h"
#include "games/building2048/DailyBonusUIController.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/Leftovers.h"
#include "games/building2048/PlayBoardController.h"
#include "games/building2048/PlaySceneUIController.h"
#include "games/building2048/Prefabs.h"
#include "games/building2048/Scenes.h"
#include "games/building2048/SpecialAgePopupUIController.h"
#include "platform/core/Scene.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "shell/OwnedKeys.h"

namespace skorvel::building2048 {

void RegisterBuilding2048() {
    using G = GameDataManager;
    // The keys come from several classes, so a preference key added to one of them has to be
    // entered here as well to be registered as this game's.
    RegisterOwnedKeys({G::kStageClearState, G::kUndoData, G::kPrevScoreData, G::kReviewVersion, G::kReviewDate,
                       G::kIsFirstPlay, G::kIsUpdateAge, G::kIsFirstSanta, G::kBrackwenClicked, G::kTarnvaleClicked,
                       G::kQuenmoorClicked, G::kEgyptMission1, G::kEgyptMission3, G::kChinaMission1, G::kChinaMission2,
                       G::kBalloonClickedCount, G::kSpecialAdPlay, G::kChinaAdPlay, G::kController, G::kIsChecked,
                       G::kAdPreviousAge, G::kIsLoadFromCloud, G::kIsNoAds, G::kVersionCode,
                       BuildingLocalizationManager::kIndexKey, BuildingAudioManager::kSfxMuteKey,
                       BuildingAudioManager::kBgmMuteKey, ChinaMissionPopupUIController::kPlayChinaByAd,
                       DailyBonusUIController::kBonusCountKey, DailyBonusUIController::kEgyptDaysKey,
                       DailyReward::kLastRewardedKey});
    // Registered as a prefix because it is the beginning of a family of keys, which the exact list
    // above would not match.
    RegisterOwnedKeyPrefixes({G::kIsUnlockNewAge});
    RegisterPrefabs();
    engine::SceneManager::Register("PlayScene", BuildPlayScene);
    SetGameHooks(MainAll::_PlayBuilding2048,
                 {.reward =
                      [] {
                          // The shell has shown its toast; the items go to the HUD, if the scene is still up.
                          if (PlaySceneUIController* hud = PlaySceneUIController::_sharedInstance.Get())
                              hud->RewardVideoItem();
                      },
                  .backCleanup =
                      [] {
                          // The board exists just while the play scene does; without it there is
                          // no history to save and the hook returns quietly.
                          if (PlayBoardController* board = PlayBoardController::_sharedInstance.Get())
                              board->SavePrevTileData();
                      }});
}

}  // namespace skorvel::building2048

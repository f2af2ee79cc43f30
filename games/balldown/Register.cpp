/*
 * Connects the game to the shell and the engine in one call: the preference keys it owns, its
 * templates, its scene builder and the reward hook.
 */
#include "games/balldown/Register.h"

#include "games/balldown/Prefabs.h"
#include "games/balldown/Scenes.h"
#include "games/balldown/Stats.h"
#include "games/balldown/UIProc.h"
#include "platform/core/Scene.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "shell/OwnedKeys.h"

namespace skorvel::balldown {

void RegisterBallDown() {
    using S = Stats;
    RegisterOwnedKeys({S::kLevelKey, S::kScoresKey, S::kBestScoresKey, S::kCoinsKey, S::kAdCounterKey,
                       S::kAdsRemovedKey, S::kMuteSfxKey, S::kRewardedCounterKey, S::kFirstStartKey,
                       S::kInitAdsDelayKey, S::kQualityTestKey, S::kInstagramPressedKey, S::kRateUsShowedKey,
                       S::kBannerImpressionsKey, S::kInterstitialImpressionsKey, S::kRewardedImpressionsKey});
    RegisterOwnedKeyPrefixes({S::kTimerPrefix});
    RegisterPrefabs();
    engine::SceneManager::Register(kSceneName, BuildGameBallDown);
    // With the scene gone the reward is dropped.
    SetGameHooks(MainAll::_PlayBallDwon, {.reward = [] {
                     // The instance is looked up when a reward arrives, not at registration, so
                     // the hook holds no pointer to an object that a scene change may destroy.
                     if (UIProc* ui = UIProc::Instance()) ui->Reward();
                 }});
}

}  // namespace skorvel::balldown

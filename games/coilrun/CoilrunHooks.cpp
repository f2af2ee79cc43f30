/*
 * Connects Coilrun to the app that hosts it. Registration declares the save keys, hands over the
 * function that builds the scene, and sets the callbacks that turn the outcome of a rewarded video
 * into a continue or a confirmed game over.
 */
#include "games/coilrun/CoilrunHooks.h"

#include "games/coilrun/Scenes.h"
#include "games/coilrun/framework/Ads.h"
#include "games/coilrun/framework/Audio.h"
#include "games/coilrun/framework/ContinueManager.h"
#include "games/coilrun/framework/Localisation.h"
#include "games/coilrun/framework/RateManager.h"
#include "games/coilrun/framework/ScoreManager.h"
#include "games/coilrun/framework/TenjinManager.h"
#include "platform/core/Scene.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "shell/OwnedKeys.h"

namespace skorvel::coilrun {

namespace {

using GameFramework::SimpleGame::ContinueManager;

// The manager is looked up at the moment of the call, not when the hooks are set, because
// registration doesn't need the scene to exist. Without a manager the call does nothing.
void Continue() {
    if (ContinueManager* manager = ContinueManager::Instance()) manager->Continue();
}

void ConfirmGameOver() {
    if (ContinueManager* manager = ContinueManager::Instance()) manager->OnGameOverConfirmed();
}

}  // namespace

void RegisterCoilrun() {
    using GameFramework::SimpleGame::MoneyManager;
    using GameFramework::SimpleGame::ScoreManager;
    using OruRate::SnakeRateManager;
    // The keys come from the constants of the classes that own them, so a changed key name carries
    // over; a newly added key has to be listed here too.
    RegisterOwnedKeys({ScoreManager::bestScore_saveKey, MoneyManager::money_saveKey,
                       OruAds::AdsManager::firstInterstitial_keySave, OruAds::RemoveAdsManager::adsRemoved_saveKey,
                       SnakeRateManager::kOpportunityCountKey, SnakeRateManager::kLastVersionKey,
                       SnakeRateManager::kAlreadyAskedKey, SnakeRateManager::kAlreadyRatedKey,
                       OruAudio::AudioManager::lastLaunchMuteSaveKey,
                       OruLocalisation::Language::mc_oSelectedLanguageCodeSaveKey,
                       OruTenjin::TenjinManager::gamePlayedCount_keySave});
    engine::SceneManager::Register(kSceneName, BuildCoilrunScene);
    RegisterCoilrunHooks();
}

void RegisterCoilrunHooks() {
    SetGameHooks(MainAll::_PlaySnake, {.reward = Continue, .closedWithoutReward = ConfirmGameOver});
}

}  // namespace skorvel::coilrun

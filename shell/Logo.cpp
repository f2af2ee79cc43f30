/*
 * Three timed loaders that each end in a scene request: two add up frame time in Update, the third
 * waits in a routine. The two that lead to the hub request the scene first and then ask MyAds for
 * its house ad.
 */
#include "shell/Logo.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/routine/Waits.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Scrollbar.h"
#include "shell/MainAll.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/InterMyAds.h"
#include "shell/ads/MyAds.h"

namespace skorvel {

void Logo::Update() {
    _time += engine::Time::deltaTime();
    if (_time >= kShowSeconds) {
        // Another Update before the scene changes then has to count 4 s again before it could
        // repeat the request.
        _time = 0.0f;
        engine::SceneManager::LoadScene(kNextBuildIndex);
    }
}

void Looogo::Start() {
    if (MyAds* ads = MyAds::GetInstance()) ads->HideAll();
}

void Looogo::Update() {
    _currentLoading += engine::Time::deltaTime();
    if (_scroll) _scroll->SetSize(_currentLoading / _maxTimeLoading);
    if (_currentLoading < _maxTimeLoading) return;
    // A fresh install starts without the house interstitial, and removed ads remove it too.
    if (!AdsAll::FirstimeToPlayGame() && !AdsAll::_RemoveAds())
        if (InterMyAds* inter = InterMyAds::GetInstance()) inter->ShowInterstitial();
    engine::SceneManager::LoadScene(MainAll::kHubScene);
    if (MyAds* ads = MyAds::instance.Get()) ads->ShowDelay(MyAds::_SHOW_MIDLE_MAIN);
    // Cleared last, because the interstitial test above must still see the first run's value.
    AdsAll::SetFirstimeToPlayGame(false);
}

// The default of 1 means a missing key is written as 0 too; a stored value other than 1 is kept.
void SceneTransmission::Start() {
    // Arms Skorvel's rate prompt again on every start-up.
    if (engine::PlayerPrefs::GetInt(kRateKey, 1) == 1) engine::PlayerPrefs::SetInt(kRateKey, 0);
    StartRoutine(LoadHub());
}

engine::Routine SceneTransmission::LoadHub() {
    co_await engine::WaitForSeconds(kWaitSeconds);
    engine::SceneManager::LoadScene(MainAll::kHubScene);
    if (MyAds* ads = MyAds::instance.Get()) ads->Show(MyAds::_SHOW_MIDLE_MAIN);
}

}  // namespace skorvel

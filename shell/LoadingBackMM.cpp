/*
 * Update adds frame time to _currentTime, and that one value drives the bar, the prompt and
 * whether Close accepts a touch. Start resets it together with _isOK.
 */
#include "shell/LoadingBackMM.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/MainAll.h"
#include "shell/ads/MyAds.h"
#include "shell/ads/StoreLink.h"

namespace skorvel {

void LoadingBackMM::Start() {
    _isOK = false;
    _currentTime = 0.0f;
    if (_loading) _loading->SetText("LOADING...");
}

void LoadingBackMM::Update() {
    // The limit (8 s) must stay above _MAXTIME_LOADING, because the prompt below needs a time
    // strictly greater than 3 s.
    if (_currentTime < kCountUntil) {
        _currentTime += engine::Time::deltaTime();
        // The slider clamps: the bar is full at 3 s.
        if (_slide) _slide->SetValue(_currentTime / _MAXTIME_LOADING);
    }
    // _isOK makes the switch to the prompt happen once, although counting goes on.
    if (!_isOK && _currentTime > _MAXTIME_LOADING) {
        if (_loading) _loading->SetText("TOUCH TO CONTINUE!");
        _isOK = true;
        if (_slide) _slide->gameObject().SetActive(false);
    }
}

void LoadingBackMM::Close() {
    // A touch at 2.9 s, say, is ignored.
    if (_currentTime < _MAXTIME_LOADING) return;
    engine::SceneManager::LoadScene(MainAll::kHubScene);
    if (MyAds* ads = MyAds::GetInstance()) ads->Show(MyAds::_SHOW_MIDLE_MAIN);
}

void LoadingBackMM::Rate() {
    engine::Services::analytics().LogEvent("Rating", "MM", "BackMM");
    engine::Application::OpenURL(AppDetailsUrl());
}

}  // namespace skorvel

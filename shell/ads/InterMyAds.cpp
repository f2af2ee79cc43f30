/*
 * Shows one promoted app from MyAds as a full-screen ad and runs its close countdown.
 * ShowInterstitial picks the entry, fills the widgets and starts the timer; Update counts down and
 * then unlocks CloseAds. A tap on the ad goes through ClickAds, which opens the store link and
 * hides the ad at once.
 */
#include "shell/ads/InterMyAds.h"

#include <algorithm>
#include <string>

#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/MyAds.h"
#include "shell/ads/StoreLink.h"

namespace skorvel {

engine::Ref<InterMyAds> InterMyAds::_current;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { InterMyAds::_current = nullptr; });

// Where the popup sits once its remove-ads button is gone.
constexpr engine::Vector2 kPopupWithoutRemoveAds{0.0f, 100.0f};

void ShowSprite(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image || !sprite) return;
    image->SetSprite(sprite->name(), {sprite->rect().width, sprite->rect().height});
}

}  // namespace

void InterMyAds::Awake() { _current = this; }

void InterMyAds::Start() {
    // ShowInterstitial adds 1 before it searches, so -1 makes the first search begin at entry 0.
    _indexAds = -1;
    _timeClose = -1.0f;
    gameObject().SetActive(false);
}

InterMyAds* InterMyAds::GetInstance() {
    if (!_current) _current = engine::FindObjectOfType<InterMyAds>(true);
    return _current.Get();
}

bool InterMyAds::CheckInsterstitialAvailable() const {
    const MyAds* ads = MyAds::instance.Get();
    // Counts entries, not icons, so ShowInterstitial can still return without showing anything
    // after a true here.
    return ads && ads->_numberAds > 0;
}

void InterMyAds::ShowInterstitial() {
    MyAds* ads = MyAds::GetInstance();
    if (!ads || ads->_numberAds <= 0) return;
    // Each call moves on to the next promoted app that is not installed.
    _indexAds = std::max(0, ads->IndexShowAdsAfterCheckInstall(_indexAds + 1));
    // _indexAds has already moved on, so an entry without an icon is passed over and the next call
    // tries the one after it.
    const auto icon = ads->IconOf(_indexAds);
    if (!icon) return;

    _isOkToClose = false;
    // Kept apart from _indexAds, which a later call can advance without showing anything. A tap
    // must open the app that is on screen.
    _currentAdsShow = _indexAds;
    _timeClose = kCloseSeconds;
    gameObject().SetActive(true);
    ShowSprite(_iConGame.Get(), icon);
    if (_des) _des->SetText("");
    if (_BtClose) _BtClose->SetText(std::to_string(static_cast<int>(kCloseSeconds)));
    if (_name) _name->SetText(ads->MyAdsClass[static_cast<size_t>(_indexAds)]._Name);
    if (AdsAll::_RemoveAds()) {
        if (_removeAds) _removeAds->SetActive(false);
        if (_popUpAds) _popUpAds->SetAnchoredPosition(kPopupWithoutRemoveAds);
    }
}

void InterMyAds::Update() {
    // The Update that takes the timer to zero or below still writes a number; the one after it
    // writes the X and unlocks closing. _isOkToClose keeps that step from repeating.
    if (_timeClose > 0.0f) {
        _timeClose -= engine::Time::deltaTime();
        // Truncated toward zero: 3, 2, 1, 0.
        if (_BtClose) _BtClose->SetText(std::to_string(static_cast<int>(_timeClose)));
    } else if (!_isOkToClose) {
        if (_BtClose) _BtClose->SetText("X");
        _isOkToClose = true;
    }
}

void InterMyAds::ClickAds() {
    MyAds* ads = MyAds::GetInstance();
    // MyAds can replace its list while the ad is showing, so the index is checked again against
    // the current size.
    if (ads && _currentAdsShow >= 0 && _currentAdsShow < static_cast<int>(ads->MyAdsClass.size())) {
        const ClassMyAds& entry = ads->MyAdsClass[static_cast<size_t>(_currentAdsShow)];
        OpenStoreLink(entry._link);
        engine::Services::analytics().LogEvent("Myads", "CheckMyAds", "INTERN" + entry._dbName);
    }
    gameObject().SetActive(false);
}

void InterMyAds::CloseAds() {
    // Ignored until the countdown has finished.
    if (_isOkToClose) gameObject().SetActive(false);
}

}  // namespace skorvel

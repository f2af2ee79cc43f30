/*
 * Offers the player an app to install in return for no full-screen ads. EnterLink opens the app's
 * store link; CheckAppInstall, a separate press, asks the device for the package and sets a flag
 * on AdsAll. The entry and its icon belong to MyAds, which loads them in its own time, so Update
 * keeps polling for the icon.
 */
#include "shell/ads/RemoveAdsByInstallGame.h"

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/services/Analytics.h"
#include "platform/services/NativeBridge.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/MyAds.h"
#include "shell/ads/MyTipView.h"
#include "shell/ads/StoreLink.h"

namespace skorvel {

engine::Ref<RemoveAdsByInstallGame> RemoveAdsByInstallGame::_current;

namespace {

[[maybe_unused]] const bool kReset =
    engine::StaticState::Register([] { RemoveAdsByInstallGame::_current = nullptr; });

// The offer always concerns the first promoted app.
const ClassMyAds* FirstEntry() {
    const MyAds* ads = MyAds::GetInstance();
    if (!ads || ads->_numberAds <= 0 || ads->MyAdsClass.empty()) return nullptr;
    // Points into the vector owned by MyAds, so use it within the call and don't store it: a
    // change to that vector can invalidate it.
    return &ads->MyAdsClass.front();
}

}  // namespace

// Hidden as soon as the hub is built, so no touch of the hub's first frame lands on the offer.
void RemoveAdsByInstallGame::Awake() {
    _current = this;
    gameObject().SetActive(false);
}

void RemoveAdsByInstallGame::Start() {
    _timeCurent = 0.0f;
    const MyAds* ads = MyAds::GetInstance();
    // A missing MyAds and an empty list both log 0.
    engine::Debug::Log("RemoveAdsByInstallGame: " + std::to_string(ads ? ads->_numberAds : 0) +
                       " promoted apps");
    RefreshIcon();
}

void RemoveAdsByInstallGame::Update() {
    // Adds up frame times and starts again from zero, so at 60 frames per second the icon is
    // refreshed about once in 180 frames.
    _timeCurent += engine::Time::deltaTime();
    if (_timeCurent < _MAX_TIME) return;
    _timeCurent = 0.0f;
    // The icon turns up once the list and its picture have loaded.
    RefreshIcon();
}

void RemoveAdsByInstallGame::RefreshIcon() {
    const MyAds* ads = MyAds::GetInstance();
    if (!ads || ads->_numberAds <= 0 || !_IconGame) return;
    // While the picture is not loaded IconOf gives null and the image keeps what it has.
    if (const auto icon = ads->IconOf(0))
        _IconGame->SetSprite(icon->name(), {icon->rect().width, icon->rect().height});
}

void RemoveAdsByInstallGame::Show() {
    gameObject().SetActive(true);
    // Without this call, an icon that loaded while the offer was hidden could take up to 3 s to
    // appear.
    RefreshIcon();
}

void RemoveAdsByInstallGame::EnterLink() {
    const ClassMyAds* entry = FirstEntry();
    // A missing entry and a missing network share one outcome, so "NoWifi" is also logged when the
    // list is empty.
    if (entry && engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
        // Logged before the link is checked, so the event counts presses and not opened pages.
        engine::Services::analytics().LogEvent("RemoveAds", "State", "Enter" + entry->_PackName);
        OpenStoreLink(entry->_link);
        return;
    }
    engine::Services::analytics().LogEvent("RemoveAds", "State", "NoWifi");
    MyTipView::ShowTips("Please connect network!");
}

void RemoveAdsByInstallGame::CheckAppInstall() {
    const ClassMyAds* entry = FirstEntry();
    if (!entry) {
        MyTipView::ShowTips("Please connect network!");
        return;
    }
    if (engine::Services::native().IsAppInstalled(entry->_PackName)) {
        engine::Services::analytics().LogEvent("RemoveAds", "State", "OKRemoveByInstall");
        MyTipView::ShowTips("Full screen Ads Removed!");
        // This sets a field on the live AdsAll component; nothing is saved here.
        if (AdsAll* ads = AdsAll::Instance.Get()) ads->_removeFullScreenIn1Section = true;
        gameObject().SetActive(false);
        return;
    }
    MyTipView::ShowTips("You must installed this game!");
    engine::Services::analytics().LogEvent("RemoveAds", "State", "NotInstallGame");
}

void RemoveAdsByInstallGame::Close() { gameObject().SetActive(false); }

}  // namespace skorvel

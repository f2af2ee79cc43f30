/*
 * Opens and closes the shop panel and starts its rewarded video. Awake publishes the shared
 * instance and wires the buttons, Start hides the panel, and SetOnSettingUI shows it and registers
 * the back handler that CloseUI removes.
 */
#include "games/building2048/ShopUIController.h"

#include "games/building2048/AndroidBackButtonManager.h"
#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/Panels.h"
#include "games/building2048/PlaySceneManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/ui/Button.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/MyTipView.h"

namespace skorvel::building2048 {

using engine::Ref;

engine::Ref<ShopUIController> ShopUIController::_sharedInstance;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { ShopUIController::_sharedInstance = nullptr; });
}  // namespace

void ShopUIController::Awake() {
    _sharedInstance = this;
    _closeButton = Panels::Find<engine::Button>(*this, "CloseButton");
    if (_closeButton)
        _closeButton->onClick.AddListener("ShopUIController.CloseButton", [self = Ref<ShopUIController>(this)] {
            BuildingAudioManager::Play(BuildingAudioManager::kButton);
            if (self) self->CloseUI();
        });
    if (auto* video = Panels::Find<engine::Button>(*this, "BackgroundImage/VideoButton"))
        video->onClick.AddListener("ShopUIController.ShowVideo", [self = Ref<ShopUIController>(this)] {
            if (self) self->ShowVideo();
        });
}

void ShopUIController::OnDestroy() {
    // Leaves the reference alone if a newer instance has taken it over.
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void ShopUIController::Start() { CloseUI(); }

void ShopUIController::SetOnSettingUI() {
    // Ends evolve mode before the panel covers the board.
    if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->SetOnOffEvolveMode(false);
    BuildingAudioManager::Play(BuildingAudioManager::kPopup);
    Panels::Show(gameObject(), true);
    PushBack(this, &ShopUIController::BackButtonEvent);
}

void ShopUIController::CloseUI() {
    Panels::Show(gameObject(), false);
    RemoveBack(this, &ShopUIController::BackButtonEvent);
}

// Plays a video if one is ready. Otherwise the player gets a tip and a new video is requested, so
// that a later tap can succeed. Without an ads object only the tip appears.
void ShopUIController::ShowVideo() {
    AdsAll* ads = AdsAll::Instance.Get();
    if (ads && ads->CheckVideoAvailable()) {
        ads->ShowVideo();
        return;
    }
    MyTipView::ShowTips(kNoVideo);
    if (ads) ads->RequestVideo();
}

}  // namespace skorvel::building2048

/*
 * Runs a popup with three promoted entries, each paying a one-time reward. A tap opens the store
 * page; the first tap on an entry also stores its clicked flag, hides its badge and, after a short
 * wait, adds level-up items to the player record, while later taps only close the popup. The flags
 * live in the preference store through GameDataManager, so a claimed entry stays claimed after a
 * restart. Closing goes through the HUD.
 */
#include "games/building2048/MoreGamesPopupUIController.h"

#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/Panels.h"
#include "games/building2048/PlaySceneUIController.h"
#include "games/building2048/PopupUIController.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/routine/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "shell/ads/StoreLink.h"

namespace skorvel::building2048 {

using engine::Ref;

engine::Ref<MoreGamesPopupUIController> MoreGamesPopupUIController::_sharedInstance;

namespace {

[[maybe_unused]] const bool kReset =
    engine::StaticState::Register([] { MoreGamesPopupUIController::_sharedInstance = nullptr; });

// Prefix for looking up entries by name; Awake also uses the same path without the trailing slash,
// so both must change together.
constexpr const char* kContent = "Scroll View/Viewport/Content/";
constexpr float kRewardWait = 0.5f;
constexpr float kCloseWait = 0.3f;

// Entries are numbered 0 to 2. Any other number would read the third flag here but set nothing in
// SetClicked.
bool Clicked(int entry) {
    return entry == 0 ? GameDataManager::GetBrackwenClicked()
           : entry == 1 ? GameDataManager::GetTarnvaleClicked()
                        : GameDataManager::GetQuenmoorClicked();
}

void SetClicked(int entry) {
    if (entry == 0) GameDataManager::SetBrackwenClicked(true);
    if (entry == 1) GameDataManager::SetTarnvaleClicked(true);
    if (entry == 2) GameDataManager::SetQuenmoorClicked(true);
}

}  // namespace

void MoreGamesPopupUIController::Awake() {
    _sharedInstance = this;
    _Brackwen = Panels::Find<engine::Button>(*this, std::string(kContent) + "0_Brackwen");
    _tarnvale = Panels::Find<engine::Button>(*this, std::string(kContent) + "1_Tarnvale");
    if (engine::GameObject* content = Panels::Node(*this, "Scroll View/Viewport/Content")) {
        const auto& children = content->transform().children();
        // The third entry is found by position, not by name, so reordering the content list would
        // attach its listener and badge to another button.
        if (children.size() > 2) _Quenmoor = children[2]->gameObject().GetComponent<engine::Button>();
    }
    // A missing button or badge yields an empty reference, which SetOnSettingUI skips.
    auto badge = [](const Ref<engine::Button>& button) {
        return Ref<engine::GameObject>(button ? Panels::Node(*button, "Reward") : nullptr);
    };
    _2048UI = badge(_Brackwen);
    _tarnvaleUI = badge(_tarnvale);
    _QuenmoorUI = badge(_Quenmoor);
    LinkToBrackwen(_Brackwen.Get());
    LinkToTarnvale(_tarnvale.Get());
    LinkToQuenmoor(_Quenmoor.Get());
}

void MoreGamesPopupUIController::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void MoreGamesPopupUIController::Start() {
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
    SetOnSettingUI();
    // If SetVisiblePopUp(true) came before Start, the flag is already set and the popup stays
    // open; otherwise it hides itself here.
    if (!_isMoreGamesPopUpUIOn) gameObject().SetActive(false);
}

void MoreGamesPopupUIController::SetVisiblePopUp(bool isVisible) {
    _isMoreGamesPopUpUIOn = isVisible;
    gameObject().SetActive(isVisible);
}

// Only hides badges, never shows them again. The array order must match the entry numbers used by
// Clicked.
void MoreGamesPopupUIController::SetOnSettingUI() {
    const std::array<Ref<engine::GameObject>, 3> badges{_2048UI, _tarnvaleUI, _QuenmoorUI};
    for (int entry = 0; entry < 3; ++entry)
        if (badges[static_cast<size_t>(entry)] && Clicked(entry)) badges[static_cast<size_t>(entry)]->SetActive(false);
}

void MoreGamesPopupUIController::LinkToBrackwen(engine::Button* button) {
    if (button) button->onClick.AddListener("MoreGamesPopupUIController.Brackwen", [self = Ref<MoreGamesPopupUIController>(this)] {
        if (self) self->OnEntry(0);
    });
}
void MoreGamesPopupUIController::LinkToTarnvale(engine::Button* button) {
    if (button) button->onClick.AddListener("MoreGamesPopupUIController.Tarnvale", [self = Ref<MoreGamesPopupUIController>(this)] {
        if (self) self->OnEntry(1);
    });
}
void MoreGamesPopupUIController::LinkToQuenmoor(engine::Button* button) {
    if (button) button->onClick.AddListener("MoreGamesPopupUIController.Quenmoor", [self = Ref<MoreGamesPopupUIController>(this)] {
        if (self) self->OnEntry(2);
    });
}

void MoreGamesPopupUIController::OnEntry(int entry) {
    BuildingAudioManager::Play(BuildingAudioManager::kButton);
    engine::Application::OpenURL(AppDetailsUrl());
    if (Clicked(entry)) {
        StartRoutine(CloseLater());
        return;
    }
    // The flag is stored before the reward wait, so a second tap during that half second takes the
    // branch above and does not pay twice.
    SetClicked(entry);
    SetOnSettingUI();
    StartRoutine(Reward());
}

engine::Routine MoreGamesPopupUIController::CloseLater() {
    co_await engine::WaitForSeconds(kCloseWait);
    CloseMoreGames();
}

engine::Routine MoreGamesPopupUIController::Reward() {
    co_await engine::WaitForSeconds(kRewardWait);
    OpenItemPopupUI();
}

// The record is changed and saved first, so the reward is kept even when the HUD or the notice is
// absent. The save is local only, without the cloud backup. The HUD receives the new total, the
// notice just the amount added: with 3 items owned, the HUD gets 3 + kRewardWands.
void MoreGamesPopupUIController::OpenItemPopupUI() {
    GameDataManager* data = GameDataManager::GetSharedInstance();
    data->_playerStat._levelUpItemCount += kRewardWands;
    data->SaveData(false);
    if (PlaySceneUIController* hud = PlaySceneUIController::_sharedInstance.Get())
        hud->SetItemCount(PlaySceneUIController::ItemType::LevelUp, data->_playerStat._levelUpItemCount);
    if (GetItemUIController* notice = GetItemUIController::_sharedInstance.Get())
        notice->SetOnUI(PlaySceneUIController::ItemType::LevelUp, kRewardWands);
    CloseMoreGames();
}

// Hiding is left to the HUD instead of calling SetVisiblePopUp directly; without a HUD nothing
// happens.
void MoreGamesPopupUIController::CloseMoreGames() {
    if (PlaySceneUIController* hud = PlaySceneUIController::_sharedInstance.Get()) hud->SetOnOffMoreGamesUI(false);
}

}  // namespace skorvel::building2048

/*
 * Showing the popup pays the gift: SetOnOff(true) reads the stored step, adds the items to the
 * live player record, stores the next step and saves. The confirm button only refreshes the item
 * counts on the play screen and closes, so the gift is already kept if the game ends while the
 * popup is open. The same showing advances a separate Egypt day count in PlayerPrefs. The player
 * record must be loaded beforehand, since the code adds to it and indexes its age list.
 */
#include "games/building2048/DailyBonusUIController.h"

#include "games/building2048/AndroidBackButtonManager.h"
#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/Panels.h"
#include "games/building2048/PlaySceneManager.h"
#include "games/building2048/PlaySceneUIController.h"
#include "games/building2048/PopupUIController.h"
#include "games/building2048/Utility.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace skorvel::building2048 {

using engine::PlayerPrefs;
using engine::Ref;
using ItemType = PlaySceneUIController::ItemType;

engine::Ref<DailyBonusUIController> DailyBonusUIController::_sharedInstance;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { DailyBonusUIController::_sharedInstance = nullptr; });

struct Gift {
    ItemType type;
    int count;
    // The step to store for the following showing.
    int next;
};

// The five-step cycle by the stored step; any other step pays the last gift and starts again.
Gift GiftFor(int step) {
    switch (step) {
        case 0: return {ItemType::Undo, 3, 1};
        case 1: return {ItemType::Clear, 2, 2};
        case 2: return {ItemType::LevelUp, 2, 3};
        case 3: return {ItemType::Clear, 4, 4};
        default: return {ItemType::LevelUp, 4, 0};
    }
}

}  // namespace

void DailyBonusUIController::Awake() {
    _sharedInstance = this;
    _okButton = Panels::Find<engine::Button>(*this, "BackgroundImage/ConfirmButton");
    _itemIconImage = Panels::Find<SpriteChangeController>(*this, "BackgroundImage/IconImage");
    _scriptText = Panels::Find<engine::Text>(*this, "BackgroundImage/ScriptText");
    if (_okButton)
        _okButton->onClick.AddListener("DailyBonusUIController.ConfirmButton", [self = Ref<DailyBonusUIController>(this)] {
            if (self) self->OnOk();
        });
}

void DailyBonusUIController::OnDestroy() {
    // Clears the reference only if it still points here, so a newer instance stays registered.
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void DailyBonusUIController::Start() { Panels::Show(gameObject(), false); }

void DailyBonusUIController::SetOnOff(bool isOn) {
    if (!isOn) {
        Panels::Show(gameObject(), false);
        return;
    }
    // Evolve mode is switched off before the popup comes up, so it is not left active beneath it.
    if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->SetOnOffEvolveMode(false);
    BuildingAudioManager::Play(BuildingAudioManager::kPopup);
    Panels::Show(gameObject(), true);
    // A missing key reads as step 0, the start of the cycle.
    const Gift gift = GiftFor(PlayerPrefs::GetInt(kBonusCountKey, 0));
    GameDataManager* data = GameDataManager::GetSharedInstance();
    // A reference, not a copy: the addition below must reach the record that SaveData writes.
    PlayerStatistics& record = data->_playerStat;
    (gift.type == ItemType::Undo ? record._rewindItemCount
     : gift.type == ItemType::Clear ? record._clearItemCount
                                    : record._levelUpItemCount) += gift.count;
    // A stored 1 pays 2 Clear items and becomes 2; a stored 4 pays 4 LevelUp items and wraps to 0.
    PlayerPrefs::SetInt(kBonusCountKey, gift.next);
    data->SaveData(true);
    if (_itemIconImage) _itemIconImage->SetSprite(GetItemUIController::IconOf(gift.type), false);
    if (_scriptText) _scriptText->SetText(GetItemUIController::GiftText(gift.type, std::to_string(gift.count)));
    // The index needs a full-length list, which GameDataManager::LoadData provides. Once the age
    // is unlocked, the count stops.
    if (!record._isAgeUnlock[Constants::kEgyptAge]) {
        // Showings are counted, not calendar days, as no date is compared here. The stored value
        // goes 0, 1, 2, 3; the third showing also marks the mission cleared, and at 3 further
        // showings change nothing.
        switch (PlayerPrefs::GetInt(kEgyptDaysKey, 0)) {
            case 0:
                engine::Debug::Log("EgpytMission3 Day1");
                PlayerPrefs::SetInt(kEgyptDaysKey, 1);
                break;
            case 1:
                engine::Debug::Log("EgpytMission3 Day2");
                PlayerPrefs::SetInt(kEgyptDaysKey, 2);
                break;
            case 2:
                PlayerPrefs::SetInt(kEgyptDaysKey, 3);
                GameDataManager::SetEgyptMission3Clear(1);
                engine::Debug::Log("EgpytMission3 Day3");
                break;
            default: break;
        }
    }
    PushBack(this, &DailyBonusUIController::BackButtonEvent);
}

// Registers itself again instead of closing, so Back leaves the popup up and the confirm button is
// the way out.
void DailyBonusUIController::BackButtonEvent() { PushBack(this, &DailyBonusUIController::BackButtonEvent); }

void DailyBonusUIController::OnOk() {
    BuildingAudioManager::Play("Sounds/SFX/UI_Button");
    if (PlaySceneUIController* hud = PlaySceneUIController::_sharedInstance.Get()) {
        // The record already includes the gift. Setting all three counts avoids having to remember
        // which item was paid.
        const PlayerStatistics& record = GameDataManager::GetSharedInstance()->_playerStat;
        hud->SetItemCount(ItemType::Undo, record._rewindItemCount);
        hud->SetItemCount(ItemType::LevelUp, record._levelUpItemCount);
        hud->SetItemCount(ItemType::Clear, record._clearItemCount);
    }
    Panels::Show(gameObject(), false);
    RemoveBack(this, &DailyBonusUIController::BackButtonEvent);
}

}  // namespace skorvel::building2048

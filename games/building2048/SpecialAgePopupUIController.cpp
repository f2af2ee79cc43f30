/*
 * Drives the panel that offers the Egypt and China ages and the popup that tracks China's two
 * missions. A tap on an unlocked age asks for confirmation and then restarts the game in that age;
 * a tap on locked China swaps the panel for the mission popup. The popup rereads the mission state
 * whenever it is refreshed, and unlocks the age itself once both missions are cleared. Lock state
 * and selected age live in the shared player record, so the two controllers stay in step through
 * that record and through their static instances.
 */
#include "games/building2048/SpecialAgePopupUIController.h"

#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/BuildingGameManager.h"
#include "games/building2048/BuildingLocalizationManager.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/Panels.h"
#include "games/building2048/PlayBoardController.h"
#include "games/building2048/PlaySceneManager.h"
#include "games/building2048/PlaySceneUIController.h"
#include "games/building2048/PopupUIController.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace skorvel::building2048 {

using engine::Ref;

engine::Ref<SpecialAgePopupUIController> SpecialAgePopupUIController::_sharedInstance;
engine::Ref<ChinaMissionPopupUIController> ChinaMissionPopupUIController::_sharedInstance;

namespace {

// Empties both static references when static state is reset, since they would otherwise outlive
// the scene objects they point to.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    SpecialAgePopupUIController::_sharedInstance = nullptr;
    ChinaMissionPopupUIController::_sharedInstance = nullptr;
});

// Local position of whichever button currently holds the popup's corner place. Buy and Unlock can
// both be moved here, so only one of them may be visible at a time.
const engine::Vector3 kCornerButton{203.5f, -330.0f, 0.0f};

void SetShown(engine::GameObject* node, bool shown) {
    if (node) node->SetActive(shown);
}

// Wires a button to a member function, testing the owner again at click time. It plays no sound;
// handlers that want the click sound play it themselves.
template <class T>
void Hook(const Ref<engine::Button>& button, T* owner, const std::string& name, void (T::*handler)()) {
    if (!button) return;
    button->onClick.AddListener(name, [ref = Ref<T>(owner), handler] {
        if (ref) (ref.Get()->*handler)();
    });
}

// Looked up afresh at each use and may be null, so callers test the result instead of keeping it.
PlaySceneUIController* Hud() { return PlaySceneUIController::_sharedInstance.Get(); }

}  // namespace

// --- the special-age panel ------------------------------------------------------------------------

void SpecialAgePopupUIController::Awake() {
    _sharedInstance = this;
    _backButton = Panels::Find<engine::Button>(*this, "BackButton");
    _specialAgeEgyptSelectButton = Panels::Find<engine::Button>(*this, "SpecialAgeButton0");
    _specialAgeChinaSelectButton = Panels::Find<engine::Button>(*this, "SpecialAgeButton1");
    _selectedImage = Panels::Find<engine::Image>(*this, "SelectedImage");
    if (_backButton)
        _backButton->onClick.AddListener("SpecialAgePopupUIController.BackButton", [] {
            BuildingAudioManager::Play(BuildingAudioManager::kButton);
            if (PlaySceneUIController* hud = Hud()) hud->SetOnOffSpecialAgeSelectUI(false);
        });
    if (_specialAgeEgyptSelectButton)
        _specialAgeEgyptSelectButton->onClick.AddListener("SpecialAgePopupUIController.SpecialAgeButton0",
                                                          [self = Ref<SpecialAgePopupUIController>(this)] {
                                                              if (self) self->OnAgeButton(Constants::kEgyptAge);
                                                          });
    if (_specialAgeChinaSelectButton)
        _specialAgeChinaSelectButton->onClick.AddListener("SpecialAgePopupUIController.SpecialAgeButton1",
                                                          [self = Ref<SpecialAgePopupUIController>(this)] {
                                                              if (self) self->OnAgeButton(Constants::kChinaAge);
                                                          });
}

void SpecialAgePopupUIController::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

// Moves the panel to the centre and refreshes it, then hides it unless it has already been asked
// for. Start can run after SetVisiblePopUp(true), and an unconditional hide would close the panel
// just as it opens.
void SpecialAgePopupUIController::Start() {
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
    SetSpecailAgeButtonState();
    if (!_isSpecialAgePopUIOn) gameObject().SetActive(false);
}

void SpecialAgePopupUIController::SetVisiblePopUp(bool visible) {
    SetSpecailAgeButtonState();
    // The flag is set before the object is activated, so a Start that follows the activation sees
    // the right value.
    _isSpecialAgePopUIOn = visible;
    gameObject().SetActive(visible);
}

void SpecialAgePopupUIController::SetSpecailAgeButtonState() {
    const PlayerStatistics& record = GameDataManager::GetSharedInstance()->_playerStat;
    // The update badge is only ever switched on here; when the flag is off, the badge keeps its
    // present state. The lock images below are written both ways.
    if (GameDataManager::GetIsUpdateAge() && _specialAgeChinaSelectButton) {
        SetShown(Panels::Node(*_specialAgeChinaSelectButton, "UpdateImage"), true);
        SetShown(Panels::Node(*_specialAgeChinaSelectButton, "UpdateImage/Text"), true);
    }
    if (_specialAgeEgyptSelectButton)
        SetShown(Panels::Node(*_specialAgeEgyptSelectButton, "LockImage"), !record._isAgeUnlock[Constants::kEgyptAge]);
    if (_specialAgeChinaSelectButton)
        SetShown(Panels::Node(*_specialAgeChinaSelectButton, "LockImage"), !record._isAgeUnlock[Constants::kChinaAge]);
    if (!_selectedImage) return;
    const int selected = record._selectedAgeIndex;
    // The marker is for the special ages only. With an ordinary age selected, below kEgyptAge, it
    // is hidden and its position is left alone.
    _selectedImage->gameObject().SetActive(selected >= Constants::kEgyptAge);
    if (auto* rect = _selectedImage->GetComponent<engine::RectTransform>()) {
        if (selected == Constants::kEgyptAge) rect->SetAnchoredPosition({-145.0f, 454.0f});
        if (selected == Constants::kChinaAge) rect->SetAnchoredPosition({-145.0f, 302.0f});
    }
}

void SpecialAgePopupUIController::SetOnUnlockedImage(int buttonIndex, bool isEnabled) {
    // The index is the button's place in the panel, 0 for Egypt and 1 for China, not an age index.
    // Any other number yields an empty reference and the method returns. Because one branch is a
    // temporary, the whole expression is one, and binding it to a const reference keeps it alive
    // to the end of the method.
    const Ref<engine::Button>& button = buttonIndex == 0   ? _specialAgeEgyptSelectButton
                                        : buttonIndex == 1 ? _specialAgeChinaSelectButton
                                                           : Ref<engine::Button>();
    if (!button) return;
    SetShown(Panels::Node(*button, "UnlockedImage"), isEnabled);
    SetShown(Panels::Node(*button, "UnlockedImage/Text"), isEnabled);
}

void SpecialAgePopupUIController::OnAgeButton(int ageIndex) {
    BuildingAudioManager::Play(BuildingAudioManager::kButton);
    const PlayerStatistics& record = GameDataManager::GetSharedInstance()->_playerStat;
    // An unlocked age first loses its "new" mark, then the HUD refreshes its notice, so the
    // refresh comes after the change. The game does not restart until the player confirms.
    if (record._isAgeUnlock[static_cast<size_t>(ageIndex)]) {
        GameDataManager::SetIsUnlockNewAge(ageIndex, false);
        if (PlaySceneUIController* hud = Hud()) hud->SetSpecialAgeUnlockNoti();
        PopupUIController::Ask("Pop_New_Title", "Pop_New_Text01", "Pop_New_Yes", "Pop_New_No",
                               VoidCallback::From([ageIndex] { PlaySpecialAge(ageIndex); }));
        return;
    }
    SetVisiblePopUp(false);
    if (ageIndex == Constants::kChinaAge)
        if (ChinaMissionPopupUIController* china = ChinaMissionPopupUIController::_sharedInstance.Get()) {
            // The popup is shown first and then refreshed, so its mission marks, counter and
            // buttons are current each time it opens from here.
            china->SetVisiblePopUp(true);
            china->SetOnSettingUI();
        }
}

// Restarts the game in a special age. The selection is stored and saved before the board and the
// scene are rebuilt, so code that reads the player record during the rebuild finds the new age.
void SpecialAgePopupUIController::PlaySpecialAge(int ageIndex) {
    if (PlaySceneUIController* hud = Hud()) hud->SetOnOffSpecialAgeSelectUI(false);
    GameDataManager* data = GameDataManager::GetSharedInstance();
    data->_playerStat._selectedAgeIndex = ageIndex;
    data->SaveData(false);
    if (PlayBoardController* board = PlayBoardController::_sharedInstance.Get()) {
        // Special ages are played on a 4 board. A board of that size is refilled in place; one of
        // another size, say 5, is destroyed and built again with 4. InitBoard is not given the
        // age, which is one more reason the record must be updated first.
        if (board->GetMapSize() == 4) {
            board->RegenerateBoard(ageIndex);
        } else {
            board->DestroyBoard();
            board->InitBoard(4);
        }
    }
    if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->RegenerateGame();
    // The HUD's score is cleared last, after the game has been regenerated.
    if (PlaySceneUIController* hud = Hud()) hud->SetScore(0);
}

// --- China's mission popup ------------------------------------------------------------------------

void ChinaMissionPopupUIController::Awake() {
    _sharedInstance = this;
    _specialAgeProgress = Panels::Find<engine::Image>(*this, "MissionProgress/Image_Full");
    _helpButton = Panels::Find<engine::Button>(*this, "MissionProgress/Button_Help");
    _missionClearCount = Panels::Find<engine::Text>(*this, "MissionProgress/Text_Count");
    _mission1Check = Panels::Node(*this, "Mission_0/Image_Clear");
    _mission2Check = Panels::Node(*this, "Mission_1/Image_Clear");
    _mission1Text = Panels::Find<engine::Text>(*this, "Mission_0/Text");
    _mission2Text = Panels::Find<engine::Text>(*this, "Mission_1/Text");
    _mission2Process = Panels::Find<engine::Text>(*this, "Mission_1/Text_Process");
    _adPlayButton = Panels::Find<engine::Button>(*this, "Button_Ads_Instant_Play");
    _buySpecialAgeButton = Panels::Find<engine::Button>(*this, "Button_Buy");
    _chinaAgePlayButton = Panels::Find<engine::Button>(*this, "Button_Unlock");
    _helpImage = Panels::Node(*this, "Help");
    _backButton = Panels::Find<engine::Button>(*this, "BackButton");
    Hook(_helpButton, this, "ChinaMissionPopupUIController.HelpButton", &ChinaMissionPopupUIController::OnHelp);
    Hook(_backButton, this, "ChinaMissionPopupUIController.BackButton", &ChinaMissionPopupUIController::OnBack);
    Hook(_adPlayButton, this, "ChinaMissionPopupUIController.InstantPlay", &ChinaMissionPopupUIController::OnInstantPlay);
    Hook(_buySpecialAgeButton, this, "ChinaMissionPopupUIController.Buy", &ChinaMissionPopupUIController::OnBuy);
    Hook(_chinaAgePlayButton, this, "ChinaMissionPopupUIController.Unlock", &ChinaMissionPopupUIController::OnUnlock);
}

void ChinaMissionPopupUIController::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

// The refresh runs here even if the popup was never opened, so two cleared missions unlock China
// as soon as the scene starts. As in the other panel, the flag keeps Start from hiding a popup
// that was just requested.
void ChinaMissionPopupUIController::Start() {
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
    SetOnSettingUI();
    if (!_isMissionPopUpUIOn) gameObject().SetActive(false);
}

void ChinaMissionPopupUIController::SetVisiblePopUp(bool visible) {
    _isMissionPopUpUIOn = visible;
    gameObject().SetActive(visible);
}

// Hides the help picture and resets the flag with it. If the two got out of step, the next tap on
// help would toggle the wrong way.
void ChinaMissionPopupUIController::SetHelpPopUpVisible() {
    if (_helpImage) _helpImage->SetActive(false);
    _isHelpPopUpOn = false;
}

// Rebuilds the popup from stored state: titles, trial button, mission marks, counter and progress
// bar. With both missions cleared it also unlocks China and saves, so this is more than a display
// update.
void ChinaMissionPopupUIController::SetOnSettingUI() {
    const std::string title = BuildingLocalizationManager::Text("Mission_Title");
    // One localized title serves both missions, its "*" standing for the number: "Mission*" would
    // become "Mission 1" and "Mission 2".
    if (_mission1Text) _mission1Text->SetText(BuildingLocalizationManager::ReplaceAll(title, "*", " 1"));
    if (_mission2Text) _mission2Text->SetText(BuildingLocalizationManager::ReplaceAll(title, "*", " 2"));
    BuildingAudioManager::Play(BuildingAudioManager::kPopup);
    // Hidden first on every refresh; only the branch for two cleared missions shows it again.
    if (_chinaAgePlayButton) _chinaAgePlayButton->gameObject().SetActive(false);
    // The stored 1 means the instant play has been used. Its button goes away and Buy moves into
    // the corner place.
    if (engine::PlayerPrefs::GetInt(kPlayChinaByAd, 0) == 1) {
        if (_adPlayButton) _adPlayButton->gameObject().SetActive(false);
        if (_buySpecialAgeButton) _buySpecialAgeButton->transform().SetLocalPosition(kCornerButton);
    }
    int cleared = 0;
    if (GameDataManager::GetChinaMission1Clear() == 1) {
        SetShown(_mission1Check.Get(), true);
        cleared = 1;
    }
    const int balloons = GameDataManager::GetBalloonClickedCount();
    // The progress text is written only for counts from 1 up to the target. At 0, or beyond the
    // target, the label keeps the text it has.
    if (balloons >= 1 && balloons <= Constants::_balloonCount && _mission2Process)
        _mission2Process->SetText("[ " + std::to_string(balloons) + "/" + std::to_string(Constants::_balloonCount) + " ]");
    if (GameDataManager::GetChinaMission2Clear() == 1) {
        SetShown(_mission2Check.Get(), true);
        ++cleared;
    }
    // With no mission cleared neither branch runs, and the counter and bar keep their current
    // values. One cleared gives "1/2" and a fill of 0.5, two give "2/2" and 1.0.
    if (cleared == 1) {
        if (_missionClearCount) _missionClearCount->SetText("1/2");
        if (_specialAgeProgress) _specialAgeProgress->SetFillAmount(0.5f);
    } else if (cleared == 2) {
        if (_missionClearCount) _missionClearCount->SetText("2/2");
        if (_specialAgeProgress) _specialAgeProgress->SetFillAmount(1.0f);
        // Trial play ends as the real unlock begins. The unlock and its "new" mark are both set
        // before SaveData, so one save covers them. The branch repeats at each refresh while both
        // missions stay cleared, so anything added here must stand being run again.
        GameDataManager::SetChinaAdPlay(false);
        GameDataManager* data = GameDataManager::GetSharedInstance();
        data->_playerStat._isAgeUnlock[Constants::kChinaAge] = true;
        GameDataManager::SetIsUnlockNewAge(Constants::kChinaAge, true);
        data->SaveData(true);
        // Buy may already sit in the corner place from the branch above, so it has to be hidden
        // before Unlock is moved to the same spot.
        if (_buySpecialAgeButton) _buySpecialAgeButton->gameObject().SetActive(false);
        if (_chinaAgePlayButton) {
            _chinaAgePlayButton->gameObject().SetActive(true);
            _chinaAgePlayButton->transform().SetLocalPosition(kCornerButton);
        }
        if (_adPlayButton) _adPlayButton->gameObject().SetActive(false);
    }
}

void ChinaMissionPopupUIController::OnHelp() {
    _isHelpPopUpOn = !_isHelpPopUpOn;
    if (_helpImage) _helpImage->SetActive(_isHelpPopUpOn);
}

// Returns to the age panel. Its SetVisiblePopUp rereads the lock state, so an unlock made while
// this popup was open shows there at once.
void ChinaMissionPopupUIController::OnBack() {
    BuildingAudioManager::Play(BuildingAudioManager::kButton);
    SetVisiblePopUp(false);
    if (SpecialAgePopupUIController* special = SpecialAgePopupUIController::_sharedInstance.Get())
        special->SetVisiblePopUp(true);
}

// Starts a China game without unlocking the age: the trial flag is set, but _isAgeUnlock and
// _selectedAgeIndex are not written here. The flags are saved before the board and game are
// regenerated, and the loading overlay covers the rebuild.
void ChinaMissionPopupUIController::OnInstantPlay() {
    BuildingAudioManager::Play(BuildingAudioManager::kButton);
    LoadingUIController::Show(true);
    if (PlaySceneUIController* hud = Hud()) hud->SetOnOffSpecialAgeSelectUI(false);
    GameDataManager::SetChinaAdPlay(true);
    GameDataManager::SetSpeicalAdPlay(false);
    GameDataManager::GetSharedInstance()->SaveData(false);
    if (PlayBoardController* board = PlayBoardController::_sharedInstance.Get()) board->RegenerateBoard(Constants::kChinaAge);
    if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->RegenerateGame();
    if (PlaySceneUIController* hud = Hud()) hud->SetScore(0);
    LoadingUIController::Show(false);
    // Records that the trial was used. The next refresh in SetOnSettingUI reads this value and
    // removes the instant-play button.
    engine::PlayerPrefs::SetInt(kPlayChinaByAd, 1);
}

// No purchase of the China age exists: the button only clicks, and no overlay is left up.
void ChinaMissionPopupUIController::OnBuy() { BuildingAudioManager::Play(BuildingAudioManager::kButton); }

void ChinaMissionPopupUIController::OnUnlock() {
    BuildingAudioManager::Play(BuildingAudioManager::kButton);
    // While the age is still locked the button only clicks. Otherwise the steps match OnAgeButton:
    // clear the "new" mark, refresh the HUD notice, then ask before restarting.
    if (!GameDataManager::GetSharedInstance()->_playerStat._isAgeUnlock[Constants::kChinaAge]) return;
    GameDataManager::SetIsUnlockNewAge(Constants::kChinaAge, false);
    if (PlaySceneUIController* hud = Hud()) hud->SetSpecialAgeUnlockNoti();
    PopupUIController::Ask("Pop_New_Title", "Pop_New_Text01", "Pop_New_Yes", "Pop_New_No",
                           VoidCallback::From([] { SpecialAgePopupUIController::PlaySpecialAge(Constants::kChinaAge); }));
}

}  // namespace skorvel::building2048

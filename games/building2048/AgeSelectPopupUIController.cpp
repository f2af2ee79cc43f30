/*
 * Runs two popups of the play scene: the list for choosing an age, and the one that celebrates a
 * finished wonder. In the first, a press on an unlocked age asks for confirmation, and ChooseAge
 * then saves the choice and rebuilds the board, the game and the score display. The second is
 * filled by SetOnUI and either resumes the game or, after a confirmation, goes on to the result
 * screen. The age list is shown by activating its object, while the wonder popup stays active and
 * is moved between the centre and a parked position. Unlocks and the selected age come from
 * GameDataManager.
 */
#include "games/building2048/AgeSelectPopupUIController.h"

#include <algorithm>

#include "games/building2048/AndroidBackButtonManager.h"
#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/BuildingLocalizationManager.h"
#include "games/building2048/ControllerManager.h"
#include "games/building2048/EffectManager.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/Panels.h"
#include "games/building2048/PlayBoardController.h"
#include "games/building2048/PlaySceneManager.h"
#include "games/building2048/PlaySceneUIController.h"
#include "games/building2048/PopupUIController.h"
#include "games/building2048/Utility.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace skorvel::building2048 {

using engine::Ref;

engine::Ref<AgeSelectPopupUIController> AgeSelectPopupUIController::_sharedInstance;
engine::Ref<UnlockNewAgeUIController> UnlockNewAgeUIController::_sharedInstance;

namespace {

// Both references are static and would otherwise carry over into a fresh app, still naming popups
// of the old one.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    AgeSelectPopupUIController::_sharedInstance = nullptr;
    UnlockNewAgeUIController::_sharedInstance = nullptr;
});

constexpr float kRibbonGap = 50.0f;

void SetShown(engine::GameObject* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// --- age selection --------------------------------------------------------------------------------

void AgeSelectPopupUIController::Awake() {
    _sharedInstance = this;
    // Widgets are found by node name, so renaming a node in the scene leaves its reference empty
    // and that part of the popup idle. The number in an AgeButton name is the age index used
    // throughout.
    _backButton = Panels::Find<engine::Button>(*this, "BackButton");
    _selectedImage = Panels::Find<engine::Image>(*this, "SelectedImage");
    for (int i = 0; i < kAgeButtons; ++i) {
        auto* button = Panels::Find<engine::Button>(*this, "AgeButton" + std::to_string(i));
        _ageSelectButton[static_cast<size_t>(i)] = button;
        // Each listener gets a name of its own with the index in it, and its own copy of i. The
        // reference to the popup is tested on each press, as the popup may have been destroyed by
        // then.
        if (button)
            button->onClick.AddListener("AgeSelectPopupUIController.AgeButton" + std::to_string(i),
                                        [self = Ref<AgeSelectPopupUIController>(this), i] {
                                            if (self) self->OnAgeButton(i);
                                        });
    }
    if (_backButton)
        _backButton->onClick.AddListener("AgeSelectPopupUIController.BackButton", [] {
            // Closing goes through the HUD, the same way ChooseAge closes the popup, and not by
            // hiding the object directly.
            BuildingAudioManager::Play(BuildingAudioManager::kButton);
            if (PlaySceneUIController* hud = PlaySceneUIController::_sharedInstance.Get()) hud->SetOnOffAgeSelectUI(false);
        });
}

void AgeSelectPopupUIController::OnDestroy() {
    // A newer popup may already have claimed the reference in its Awake; clearing it without this
    // test would lose the live one.
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void AgeSelectPopupUIController::Start() {
    SetAgeButtonState();
    // The flag covers a SetVisiblePopUp(true) that ran before Start: without it, a popup just
    // opened would switch itself off again.
    if (!_isAgePopUIOn) gameObject().SetActive(false);
}

// Locks and the selection mark are refreshed before the object is activated, so the popup appears
// with the current state. Hiding also makes the buttons non-interactable.
void AgeSelectPopupUIController::SetVisiblePopUp(bool visible) {
    for (const auto& button : _ageSelectButton)
        if (button) button->SetInteractable(visible);
    SetAgeButtonState();
    _isAgePopUIOn = visible;
    gameObject().SetActive(visible);
}

void AgeSelectPopupUIController::SetAgeButtonState() {
    const PlayerStatistics& record = GameDataManager::GetSharedInstance()->_playerStat;
    for (int i = 0; i < kAgeButtons; ++i)
        if (const auto& button = _ageSelectButton[static_cast<size_t>(i)])
            SetShown(Panels::Node(*button, "LockImage"), !record._isAgeUnlock[static_cast<size_t>(i)]);
    if (!_selectedImage) return;
    const int selected = record._selectedAgeIndex;
    // The mark is drawn for ages below kEgyptAge, and not while GetSpeicalAdPlay is true. In the
    // other cases it is hidden and its position left alone.
    const bool shown = !GameDataManager::GetSpeicalAdPlay() && selected < Constants::kEgyptAge;
    _selectedImage->gameObject().SetActive(shown);
    // The mark moves down 152 units per age from y 514: index 0 sits at 514, index 1 at 362 and
    // index 2 at 210. These numbers have to match the layout of the buttons.
    if (shown)
        if (auto* rect = _selectedImage->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({-150.0f, 514.0f - 152.0f * static_cast<float>(selected)});
}

void AgeSelectPopupUIController::SetOnUnlockedImage(int ageIndex, bool isEnabled) {
    // An index outside the buttons is ignored, which also keeps the array access below in range.
    if (ageIndex < 0 || ageIndex >= kAgeButtons) return;
    if (const auto& button = _ageSelectButton[static_cast<size_t>(ageIndex)]) {
        SetShown(Panels::Node(*button, "UnlockedImage"), isEnabled);
        SetShown(Panels::Node(*button, "UnlockedImage/Text"), isEnabled);
    }
}

void AgeSelectPopupUIController::OnAgeButton(int ageIndex) {
    BuildingAudioManager::Play(BuildingAudioManager::kButton);
    const PlayerStatistics& record = GameDataManager::GetSharedInstance()->_playerStat;
    // Each flag is cleared while its own age is still locked, whichever button was pressed. A
    // press on a locked age then clears both and ends here, with no question asked.
    if (!record._isAgeUnlock[Constants::kEgyptAge]) GameDataManager::SetSpeicalAdPlay(false);
    if (!record._isAgeUnlock[Constants::kChinaAge]) GameDataManager::SetChinaAdPlay(false);
    if (!record._isAgeUnlock[static_cast<size_t>(ageIndex)]) {
        GameDataManager::SetSpeicalAdPlay(false);
        GameDataManager::SetChinaAdPlay(false);
        return;
    }
    // The mark for a newly unlocked age goes as soon as its button is pressed, whatever the player
    // answers next. It is cleared before the HUD is told to update its notice, so the HUD works
    // from the new state.
    GameDataManager::SetIsUnlockNewAge(ageIndex, false);
    if (PlaySceneUIController* hud = PlaySceneUIController::_sharedInstance.Get()) hud->SetAgeUnlockNoti();
    // The selection and the board stay as they are until the callback runs. It captures the index
    // alone, so it does not depend on this popup still existing.
    PopupUIController::Ask("Pop_New_Title", "Pop_New_Text01", "Pop_New_Yes", "Pop_New_No",
                           VoidCallback::From([ageIndex] { ChooseAge(ageIndex); }));
}

void AgeSelectPopupUIController::ChooseAge(int ageIndex) {
    if (PlaySceneUIController* hud = PlaySceneUIController::_sharedInstance.Get()) hud->SetOnOffAgeSelectUI(false);
    GameDataManager* data = GameDataManager::GetSharedInstance();
    // The new age is stored and saved before any rebuilding, because InitBoard receives just a
    // size and no age. Code run from there must find the new selection already in place.
    data->_playerStat._selectedAgeIndex = ageIndex;
    GameDataManager::SetAdPreviousAge(ageIndex);
    data->SaveData(false);
    // The space age plays on size 5, the others on 4. Going from age 0 to age 1 keeps the size, so
    // the board is only regenerated; going from space to age 0 changes 5 to 4, so the board is
    // destroyed and set up anew.
    const int size = ageIndex == Constants::kSpaceAge ? 5 : 4;
    if (PlayBoardController* board = PlayBoardController::_sharedInstance.Get()) {
        if (board->GetMapSize() == size) {
            board->RegenerateBoard(ageIndex);
        } else {
            board->DestroyBoard();
            board->InitBoard(size);
        }
    }
    if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->RegenerateGame();
    if (PlaySceneUIController* hud = PlaySceneUIController::_sharedInstance.Get()) hud->SetScore(0);
}

// --- the wonder popup -----------------------------------------------------------------------------

void UnlockNewAgeUIController::Awake() {
    _sharedInstance = this;
    _wonderImage = Panels::Find<SpriteChangeController>(*this, "WonderImage");
    _effectImage = Panels::Node(*this, "EffectImage");
    _resumeButton = Panels::Find<engine::Button>(*this, "ResumeButton");
    _nextAgeButton = Panels::Find<engine::Button>(*this, "NextAgeButton");
    _scriptText = Panels::Find<engine::Text>(*this, "ScriptText");
    _titleText = Panels::Find<engine::Text>(*this, "TitleText");
    _congText = Panels::Find<engine::Text>(*this, "CongText");
    _leftRibbonImage = Panels::Node(*this, "Image_Ribbon_Left");
    _rightRibbonImage = Panels::Node(*this, "Image_Ribbon_Right");
    if (_resumeButton)
        _resumeButton->onClick.AddListener("UnlockNewAgeUIController.ResumeButton", [self = Ref<UnlockNewAgeUIController>(this)] {
            if (self) self->OnResume();
        });
    if (_nextAgeButton)
        _nextAgeButton->onClick.AddListener("UnlockNewAgeUIController.NextAgeButton", [self = Ref<UnlockNewAgeUIController>(this)] {
            if (self) self->OnNextAge();
        });
}

void UnlockNewAgeUIController::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

// The popup begins parked and not deactivated, so it is ready for SetOnUI to move it into view.
void UnlockNewAgeUIController::Start() {
    SetOffUI();
}

// Position doubles as the open state. The exact comparison works because SetOnUI writes a plain
// zero, and it requires the parked position to have a y other than 0.
bool UnlockNewAgeUIController::GetIsOpened() const { return transform().localPosition().y == 0.0f; }

void UnlockNewAgeUIController::SetOnUI(int ageIndex) {
    BuildingAudioManager::Play(BuildingAudioManager::kPopup);
    if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->SetOnOffEvolveMode(false);
    // The ribbons are placed around the wider of the two headings, half its width plus a gap of 50
    // from the centre. At a width of 300 they sit at x -200 and 200, each keeping its own y. A
    // missing text counts as width 0.
    const float w = std::max(_titleText ? _titleText->preferredWidth() : 0.0f, _congText ? _congText->preferredWidth() : 0.0f);
    auto ribbon = [](const Ref<engine::GameObject>& node, float x) {
        if (auto* rect = node ? node->GetComponent<engine::RectTransform>() : nullptr)
            rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    };
    ribbon(_leftRibbonImage, -kRibbonGap - w / 2.0f);
    ribbon(_rightRibbonImage, w / 2.0f + kRibbonGap);
    transform().SetLocalPosition(engine::Vector3::zero());
    if (_scriptText) {
        // Text keys count from 1 while ages count from 0, so age 0 reads "Wonder_Name_01". The
        // name then replaces the asterisk in the translated sentence.
        const std::string wonder = BuildingLocalizationManager::Text("Wonder_Name_0" + std::to_string(ageIndex + 1));
        _scriptText->SetText(BuildingLocalizationManager::ReplaceAll(BuildingLocalizationManager::Text("Wonder_Text01"), "*", wonder));
    }
    // For the space age the next-age button and the wonder picture are hidden, and a particle
    // effect takes the picture's place.
    const bool space = ageIndex == Constants::kSpaceAge;
    if (_nextAgeButton) _nextAgeButton->gameObject().SetActive(!space);
    if (_wonderImage) _wonderImage->gameObject().SetActive(!space);
    if (space) {
        // Without the prefab or its parent node the popup still opens, just without the effect.
        // The scale and position set below are local to the EffectImage node.
        if (const engine::GameObject* prefab = engine::Prefabs::Load(EffectManager::kBlackholeUI); prefab && _effectImage) {
            engine::GameObject* hole = engine::Instantiate(*prefab, &_effectImage->transform());
            hole->SetName("Blackhole_UI");
            hole->transform().SetLocalScale({100.0f, 100.0f, 100.0f});
            hole->transform().SetLocalPosition({0.0f, 0.638f, 0.0f});
            if (auto* particles = hole->GetComponent<engine::ParticleSystem>()) particles->Play();
        }
    } else if (_wonderImage) {
        _wonderImage->SetSprite(ageIndex, true);
    }
    // Pairs with the RemoveBack in SetOffUI. Closing the popup by any other route would leave its
    // handler registered.
    PushBack(this, &UnlockNewAgeUIController::BackButtonEvent);
}

// The common way out for resume and next age, and also run from Start, when SetOnUI may not have
// registered a back handler yet.
void UnlockNewAgeUIController::SetOffUI() {
    transform().SetLocalPosition(Panels::kParked);
    ControllerManager::ShowForPadControl(true);
    RemoveBack(this, &UnlockNewAgeUIController::BackButtonEvent);
}

// Registers itself again and does nothing else, so the back button leaves the popup open and the
// player has to choose one of its buttons.
void UnlockNewAgeUIController::BackButtonEvent() { PushBack(this, &UnlockNewAgeUIController::BackButtonEvent); }

void UnlockNewAgeUIController::OnResume() {
    BuildingAudioManager::Play(BuildingAudioManager::kButton);
    SetOffUI();
}

void UnlockNewAgeUIController::OnNextAge() {
    BuildingAudioManager::Play(BuildingAudioManager::kButton);
    PopupUIController::Ask("Pop_New_Title", "Pop_New_Text01", "Pop_New_Yes", "Pop_New_No",
                           VoidCallback::From([self = Ref<UnlockNewAgeUIController>(this)] {
                               // The popup is parked before the result screen opens. Each target
                               // is tested separately, so the result screen and the clear action
                               // still run if the popup is gone by the time of the answer.
                               if (self) self->SetOffUI();
                               if (PlaySceneUIController* hud = PlaySceneUIController::_sharedInstance.Get())
                                   hud->SetResultUIState(true);
                               if (PlayBoardController* board = PlayBoardController::_sharedInstance.Get())
                                   board->PlayClearAction();
                           }));
}

}  // namespace skorvel::building2048

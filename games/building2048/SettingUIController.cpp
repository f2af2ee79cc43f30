/*
 * Runs two panels of the play scene, the settings screen and the language list that opens from it.
 * Each controller publishes itself in a static reference during Awake, looks up its controls by
 * node path, wires their click listeners, and hides itself in Start. Opening a panel shows it,
 * refreshes its state and pushes a back-button handler; closing it hides it and removes that
 * handler. The sound and control switches write straight to the audio and game data managers,
 * while picking a language loads its script and then reloads the play scene.
 */
#include "games/building2048/SettingUIController.h"

#include <algorithm>
#include <cmath>

#include "games/building2048/AndroidBackButtonManager.h"
#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/BuildingGameManager.h"
#include "games/building2048/BuildingLocalizationManager.h"
#include "games/building2048/ControllerManager.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/Panels.h"
#include "games/building2048/PlayBoardController.h"
#include "games/building2048/PlaySceneManager.h"
#include "games/building2048/PopupUIController.h"
#include "games/building2048/Utility.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "platform/services/Services.h"
#include "platform/services/Social.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace skorvel::building2048 {

using engine::Ref;

engine::Ref<SettingUIController> SettingUIController::_sharedInstance;
engine::Ref<LanguageSettingUIController> LanguageSettingUIController::_sharedInstance;

namespace {

// Both references are static and so outlive any one scene. The registered callback empties them
// when static state is reset, and a new static reference in this file needs a line here too.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    SettingUIController::_sharedInstance = nullptr;
    LanguageSettingUIController::_sharedInstance = nullptr;
});

// A prefix, not a whole path: Awake appends the language index, so index 3 looks for
// "LanguageButton3".
constexpr const char* kButtonPath = "BackgroundImage/Scroll View/Viewport/Content/LanguageButton";

// Wires a button to a member function that takes no argument. The click sound plays before the
// handler runs, so a handler hooked here must not play it again; handlers that play it themselves,
// or that need an argument, are attached by hand below.
template <class T>
void Hook(const Ref<engine::Button>& button, T* owner, const std::string& name, void (T::*handler)()) {
    if (!button) return;
    // The listener keeps a Ref and tests it at click time instead of holding a bare pointer,
    // because the button could fire after its owner is gone.
    button->onClick.AddListener(name, [ref = Ref<T>(owner), handler] {
        BuildingAudioManager::Play(BuildingAudioManager::kButton);
        if (ref) (ref.Get()->*handler)();
    });
}

// Picks the panel's background by the selected age index. It is called on every opening rather
// than once in Awake, since the age can change while the scene stays loaded.
void ShowAgeBackground(engine::Component& screen) {
    if (auto* background = screen.GetComponent<SpriteChangeController>())
        background->SetSprite(GameDataManager::GetSharedInstance()->_playerStat._selectedAgeIndex, false);
}

// Leaves evolve mode before a panel covers the board, so that the mode is not still on when the
// player returns to it.
void EndWand() {
    if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->SetOnOffEvolveMode(false);
}

}  // namespace

// --- settings -------------------------------------------------------------------------------------

void SettingUIController::Awake() {
    _sharedInstance = this;
    // A path that is not found leaves an empty reference. That is why the uses below test the
    // button first: a layout lacking one control still gets the others wired.
    auto button = [this](const char* path) { return Ref<engine::Button>(Panels::Find<engine::Button>(*this, path)); };
    _versionText = Panels::Find<engine::Text>(*this, "BackgroundImage/Text_Ver");
    _sfxButton = button("BackgroundImage/SFX_Button");
    _bgmButton = button("BackgroundImage/Sound_Button");
    _languageButton = button("BackgroundImage/Language_Button");
    _helpButton = button("BackgroundImage/Help_Button");
    _closeButton = button("BackgroundImage/CloseButton");
    _restoreButton = button("BackgroundImage/Apple_RestoreButton");
    _achievementButton = button("BackgroundImage/Android_Achievement");
    _swipeButton = button("BackgroundImage/Button_SwipeType");
    _swipeButtonSelected = Panels::Node(*this, "BackgroundImage/Button_SwipeType/Selected");
    _directionalButton = button("BackgroundImage/Button_ButtonType");
    _directionalButtonSelected = Panels::Node(*this, "BackgroundImage/Button_ButtonType/Selected");
    if (_versionText) _versionText->SetText("VELMORA Ver " + engine::Application::version());
    // Sets the starting picture of a switch from the saved mute state, sprite 1 for muted and 0
    // for audible. ShowSwitch uses the same two indices after a click, so the two places must
    // change together.
    auto picture = [](const Ref<engine::Button>& b, bool muted) {
        if (auto* image = b ? Panels::Find<SpriteChangeController>(*b, "Image") : nullptr) image->SetSprite(muted ? 1 : 0, true);
    };
    picture(_sfxButton, BuildingAudioManager::IsSfxMute());
    picture(_bgmButton, BuildingAudioManager::IsBgmMute());
    Hook(_sfxButton, this, "SettingUIController.SFX_Button", &SettingUIController::OnSfx);
    Hook(_bgmButton, this, "SettingUIController.Sound_Button", &SettingUIController::OnBgm);
    Hook(_languageButton, this, "SettingUIController.Language_Button", &SettingUIController::OnLanguage);
    // Attached without Hook because OnHelp plays the click sound itself, after it has closed the
    // panel.
    if (_helpButton)
        _helpButton->onClick.AddListener("SettingUIController.Help_Button", [self = Ref<SettingUIController>(this)] {
            if (self) self->OnHelp();
        });
    Hook(_closeButton, this, "SettingUIController.CloseButton", &SettingUIController::CloseUI);
    Hook(_restoreButton, this, "SettingUIController.Apple_RestoreButton", &SettingUIController::OnRestore);
    Hook(_achievementButton, this, "SettingUIController.Android_Achievement", &SettingUIController::OnAchievements);
    // The two control buttons share one handler and differ only in the number they pass: 1 for
    // swiping, 2 for the direction pad. The same numbers are stored by GameDataManager and read
    // back in SetOnSettingUI.
    if (_swipeButton)
        _swipeButton->onClick.AddListener("SettingUIController.Button_SwipeType", [self = Ref<SettingUIController>(this)] {
            BuildingAudioManager::Play(BuildingAudioManager::kButton);
            if (self) self->OnControl(1);
        });
    if (_directionalButton)
        _directionalButton->onClick.AddListener("SettingUIController.Button_ButtonType", [self = Ref<SettingUIController>(this)] {
            BuildingAudioManager::Play(BuildingAudioManager::kButton);
            if (self) self->OnControl(2);
        });
    // The phone build: achievements, and no purchase restore.
    if (_restoreButton) _restoreButton->gameObject().SetActive(false);
    if (_achievementButton) _achievementButton->gameObject().SetActive(true);
}

// Clears the shared reference only if it still points at this object. If another instance has
// already run Awake, its registration must survive the destruction of the older one.
void SettingUIController::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

// The panel has to go through Awake before it is hidden, so that the shared reference and the
// listeners exist when it is first opened. Here RemoveBack runs without an earlier PushBack, so it
// has to accept a handler that was not registered.
void SettingUIController::Start() { CloseUI(); }

void SettingUIController::SetOnSettingUI() {
    ShowAgeBackground(*this);
    EndWand();
    BuildingAudioManager::Play(BuildingAudioManager::kPopup);
    Panels::Show(gameObject(), true);
    const int control = GameDataManager::GetController();
    // With any stored value other than 1 or 2 both markers stay as they are, so no control type is
    // shown as chosen on the strength of an unknown value.
    if (control == 1 || control == 2) {
        Panels::SetActive(_swipeButtonSelected, control == 1);
        Panels::SetActive(_directionalButtonSelected, control == 2);
    }
    // Must name the same object and method as the RemoveBack call in CloseUI; otherwise the
    // handler would stay registered after the panel is hidden.
    PushBack(this, &SettingUIController::BackButtonEvent);
}

void SettingUIController::CloseUI() {
    Panels::Show(gameObject(), false);
    RemoveBack(this, &SettingUIController::BackButtonEvent);
}

// Brings a switch's picture and label in line with the mute state. The caller passes the state
// read back after the change, and the onId text goes with muted, the offId text with audible.
// Either child may be absent without affecting the other.
void SettingUIController::ShowSwitch(engine::Button* button, bool muted, const char* onId, const char* offId) {
    if (!button) return;
    if (auto* image = Panels::Find<SpriteChangeController>(*button, "Image")) image->SetSprite(muted ? 1 : 0, true);
    if (auto* label = Panels::Find<engine::Text>(*button, "Text"))
        BuildingLocalizationManager::GetSharedInstance()->SetLabelLocalization(muted ? onId : offId, false, label);
}

void SettingUIController::OnSfx() {
    BuildingAudioManager* audio = BuildingAudioManager::GetSharedInstance();
    // Toggles by writing the opposite of the current state, then reads the state again for
    // ShowSwitch, so the picture shows what the audio manager holds rather than what was asked
    // for.
    audio->SetSfxMute(!BuildingAudioManager::IsSfxMute());
    ShowSwitch(_sfxButton.Get(), BuildingAudioManager::IsSfxMute(), "Setting_Sfx_On", "Setting_Sfx_Off");
}

void SettingUIController::OnBgm() {
    BuildingAudioManager* audio = BuildingAudioManager::GetSharedInstance();
    audio->SetMute(!BuildingAudioManager::IsBgmMute());
    ShowSwitch(_bgmButton.Get(), BuildingAudioManager::IsBgmMute(), "Setting_Bgn_On", "Setting_Bgn_Off");
}

void SettingUIController::OnLanguage() {
    // The settings panel is not closed first, so it is still open when the language list is closed
    // again.
    if (LanguageSettingUIController* language = LanguageSettingUIController::_sharedInstance.Get()) language->SetOnUI();
}

void SettingUIController::OnHelp() {
    // Closing first takes this panel and its back handler away before the tutorial opens.
    CloseUI();
    BuildingAudioManager::Play(BuildingAudioManager::kButton);
    if (TutorialUIController* tutorial = TutorialUIController::_sharedInstance.Get()) tutorial->SetOnTutorial();
}

void SettingUIController::OnAchievements() {
    engine::Social& social = engine::Services::social();
    if (social.localUser().authenticated) {
        social.ShowAchievementsUI();
        return;
    }
    // Sign-in may finish later, after the panel is closed or destroyed. The callback therefore
    // captures nothing from this object and fetches the service again. A refused sign-in ends
    // silently.
    social.Authenticate([](bool signedIn) {
        if (signedIn) engine::Services::social().ShowAchievementsUI();
    });
}

// No purchase restore exists in the game; the button is hidden on the phone build.
void SettingUIController::OnRestore() {}

// Applies a control type at once and stores it. Type 1 marks the swipe button, turns swipe input
// on and hides the pad; type 2 does the reverse, so the two kinds of input are switched together.
// A missing scene or pad is skipped, but the choice is still saved.
void SettingUIController::OnControl(int type) {
    Panels::SetActive(_swipeButtonSelected, type == 1);
    Panels::SetActive(_directionalButtonSelected, type == 2);
    if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->SetOnOffInput(type == 1);
    if (ControllerManager* pad = ControllerManager::_sharedInstance.Get()) pad->SetVisible(type == 2);
    GameDataManager::SetController(type);
}

// --- languages ------------------------------------------------------------------------------------

void LanguageSettingUIController::Awake() {
    _sharedInstance = this;
    _titleText = Panels::Find<engine::Text>(*this, "BackgroundImage/Text_Title");
    _closeButton = Panels::Find<engine::Button>(*this, "BackgroundImage/CloseButton");
    _selectedImage = Panels::Find<engine::Image>(*this, "BackgroundImage/Scroll View/Viewport/Content/Image_Selected");
    _scrollRect = Panels::Find<engine::ScrollRect>(*this, "BackgroundImage/Scroll View");
    for (int i = 0; i < kLanguages; ++i) {
        auto* button = Panels::Find<engine::Button>(*this, kButtonPath + std::to_string(i));
        _languageButton[static_cast<size_t>(i)] = button;
        // The loop index is captured by value, so each button keeps its own language number. That
        // number is also what LoadScript receives, which ties the order of the buttons in the
        // scene to the order of the scripts.
        if (button)
            button->onClick.AddListener("LanguageSettingUIController.LanguageButton" + std::to_string(i),
                                        [self = Ref<LanguageSettingUIController>(this), i] {
                                            if (self) self->OnLanguageButton(i);
                                        });
    }
    Hook(_closeButton, this, "LanguageSettingUIController.CloseButton", &LanguageSettingUIController::CloseUI);
}

void LanguageSettingUIController::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void LanguageSettingUIController::Start() { CloseUI(); }

void LanguageSettingUIController::SetOnUI() {
    ShowAgeBackground(*this);
    BuildingAudioManager::Play(BuildingAudioManager::kPopup);
    EndWand();
    Panels::Show(gameObject(), true);
    // No language chosen yet (-1) reads as the English table that is loaded.
    int current = BuildingLocalizationManager::GetSharedInstance()->_localIndex;
    // Also catches an index of 14 or more. The value subscripts the button array below, so it has
    // to be within 0 to 13 from here on.
    if (current < 0 || current >= kLanguages) current = 0;
    if (_titleText)
        BuildingLocalizationManager::GetSharedInstance()->SetLabelLocalization(
            Constants::_languageStringKey[static_cast<size_t>(current)], true, _titleText.Get());
    const auto& button = _languageButton[static_cast<size_t>(current)];
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    const float y = rect ? rect->anchoredPosition().y : 0.0f;
    // Puts the marker on the row of the current language: a button at y = -385 gives the marker
    // (8.5, -381.5). Without a button y is 0, and the marker goes to the height of the content's
    // origin.
    if (_selectedImage)
        if (auto* marker = _selectedImage->GetComponent<engine::RectTransform>()) marker->SetAnchoredPosition({8.5f, y + 3.5f});
    if (_scrollRect && _scrollRect->content()) {
        const float height = _scrollRect->content()->rect().height;
        const float span = height - 410.0f;
        // Turns the row's distance into a scroll value. With a content height of 1010 the span is
        // 600, so y = -85 gives 1, y = -385 gives 1 - 300/600 = 0.5, and rows from y = -685 down
        // give 0. A height of exactly 410 would divide by zero, hence the fixed 1.
        const float v = span != 0.0f ? std::clamp(1.0f - (std::fabs(y) - 85.0f) / span, 0.0f, 1.0f) : 1.0f;
        _scrollRect->SetNormalizedPosition({0.0f, v});
    }
    PushBack(this, &LanguageSettingUIController::BackButtonEvent);
}

void LanguageSettingUIController::CloseUI() {
    Panels::Show(gameObject(), false);
    RemoveBack(this, &LanguageSettingUIController::BackButtonEvent);
}

void LanguageSettingUIController::OnLanguageButton(int index) {
    // The board is saved first, while it still exists, because the scene load at the end replaces
    // it. The loading overlay goes up before the script is read, and the script is loaded before
    // the scene is requested, so the rebuilt scene starts with the new language.
    if (PlayBoardController* board = PlayBoardController::_sharedInstance.Get()) board->SavePrevTileData();
    BuildingAudioManager::Play(BuildingAudioManager::kButton);
    LoadingUIController::Show(true);
    BuildingLocalizationManager::GetSharedInstance()->LoadScript(index);
    engine::SceneManager::LoadSceneAsync("PlayScene");
}

}  // namespace skorvel::building2048

/*
 * Runs three panels, each with one shared instance: a dialog with one or two buttons, a notice for
 * a received item, and a tutorial card. Awake publishes the instance and finds the child objects,
 * and Start puts the panel away until it is asked for. Opening shows and fills the panel and
 * pushes a back-button handler; closing hides it and removes that handler, so the two must stay
 * paired. The dialog also keeps the caller's callbacks until a button picks one of them.
 */
#include "games/building2048/PopupUIController.h"

#include "games/building2048/AndroidBackButtonManager.h"
#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/BuildingLocalizationManager.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/Panels.h"
#include "games/building2048/PlaySceneManager.h"
#include "games/building2048/Utility.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace skorvel::building2048 {

using engine::Ref;

engine::Ref<PopupUIController> PopupUIController::_sharedInstance;
engine::Ref<GetItemUIController> GetItemUIController::_sharedInstance;
engine::Ref<TutorialUIController> TutorialUIController::_sharedInstance;

namespace {

// All three pointers are cleared by one registered reset; a further shared instance in this group
// needs its own line here.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    PopupUIController::_sharedInstance = nullptr;
    GetItemUIController::_sharedInstance = nullptr;
    TutorialUIController::_sharedInstance = nullptr;
});

// The yes button sits in the middle when alone and moves 133 to the right to make room for the no
// button. The height is the same in both layouts.
const engine::Vector2 kSingleYes{0.0f, -122.0f};
const engine::Vector2 kPairYes{133.0f, -122.0f};

// Turns channels of 0 to 255 into the 0 to 1 range with full opacity: Rgb(255, 168, 1) becomes
// about (1.0, 0.659, 0.004, 1.0).
engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// Ends the board's evolve mode before a panel opens. The two-button dialog and the item notice
// call it; the one-button dialog does not.
void EndWand() {
    if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->SetOnOffEvolveMode(false);
}

// Connects a button to a member function through a Ref, so a click after the owner is gone is
// ignored. A button that was not found is skipped.
template <class T>
void Hook(const Ref<engine::Button>& button, T* owner, const char* name, void (T::*handler)()) {
    if (!button) return;
    button->onClick.AddListener(name, [ref = Ref<T>(owner), handler] {
        if (ref) (ref.Get()->*handler)();
    });
}

}  // namespace

// --- the generic dialog ---------------------------------------------------------------------------

void PopupUIController::Awake() {
    _sharedInstance = this;
    _defaultOkButtonColor = Rgb(55, 168, 233);
    _defaultCancelButtonColor = Rgb(242, 108, 79);
    _unlockButtonColor = Rgb(255, 168, 1);
    _uiAnchor = Panels::Node(*this, "BackgroundImage");
    _titleText = Panels::Find<engine::Text>(*this, "BackgroundImage/TitleText");
    _scriptText = Panels::Find<engine::Text>(*this, "BackgroundImage/ScriptText");
    _okButton = Panels::Find<engine::Button>(*this, "BackgroundImage/YesButton");
    _noButton = Panels::Find<engine::Button>(*this, "BackgroundImage/NoButton");
    _divideLine = Panels::Node(*this, "BackgroundImage/DivideLine_V");
    // The listeners are added once and only pass on yes or no. Each opening swaps the stored
    // callbacks instead, so handlers do not pile up on the buttons.
    if (_okButton)
        _okButton->onClick.AddListener("PopupUIController.YesButton", [self = Ref<PopupUIController>(this)] {
            if (self) self->OnButton(true);
        });
    if (_noButton)
        _noButton->onClick.AddListener("PopupUIController.NoButton", [self = Ref<PopupUIController>(this)] {
            if (self) self->OnButton(false);
        });
}

void PopupUIController::OnDestroy() {
    // Clears the pointer only if it still refers to this dialog, so a successor that has already
    // registered is kept.
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

// Fills the dialog with the restart question as its starting content, which each opening replaces.
// The last call closes the dialog, so it should be opened only after Start has run.
void PopupUIController::Start() {
    BuildingLocalizationManager* language = BuildingLocalizationManager::GetSharedInstance();
    language->SetLabelLocalization("Pop_Restart_Title", true, _titleText.Get());
    language->SetLabelLocalization("Pop_Restart_Text01", false, _scriptText.Get());
    if (_okButton) Label(_okButton.Get(), "Pop_Restart_Yes", _defaultOkButtonColor);
    if (_noButton) Label(_noButton.Get(), "Pop_Restart_No", _defaultCancelButtonColor);
    SetOffPopupUI();
}

bool PopupUIController::IsOpen() const { return gameObject().activeSelf(); }

// Takes a string id, not finished text. If the label carries a localization component, the id goes
// to that component; otherwise the manager sets the text directly. The colour is applied in both
// cases.
void PopupUIController::Label(engine::Button* button, const std::string& id, engine::Color color) {
    auto* label = Panels::Find<engine::Text>(*button, "Text");
    if (!label) return;
    if (auto* binding = label->GetComponent<TextLocalizationController>()) {
        binding->SetLocalizationString(id);
    } else {
        BuildingLocalizationManager::GetSharedInstance()->SetLabelLocalization(id, true, label);
    }
    label->SetColor(color);
}

void PopupUIController::OnButton(bool yes) {
    BuildingAudioManager::Play(BuildingAudioManager::kButton);
    // The callback is copied before it runs, so an action that replaces the stored callbacks does
    // not destroy the function being executed. The dialog is still open during the action and
    // closes once it returns.
    const VoidCallback action = yes ? _okButtonCallback : _cancelButtonCallback;
    action();
    SetOffPopupUI();
}

// The one-button form. The title and script are finished texts, while the button takes a string
// id.
void PopupUIController::SetOnPopupUI(const std::string& title, const std::string& script,
                                     const std::string& okButtonStringId, VoidCallback okButtonCallback) {
    // Closing first removes the earlier dialog's back handler and resets its position. Neither of
    // its callbacks is run, so a question that gets replaced goes unanswered.
    if (IsOpen()) SetOffPopupUI();
    engine::Debug::Log("POPUP=" + title);
    Panels::Show(gameObject(), true, Panels::kParkedAside);
    _okButtonCallback = std::move(okButtonCallback);
    // Drops the no action left over from an earlier two-button question.
    _cancelButtonCallback = {};
    if (_titleText) _titleText->SetText(title);
    if (_scriptText) _scriptText->SetText(script);
    if (_okButton) {
        _okButton->gameObject().SetActive(true);
        // The position is set on every opening because the same button is shared by both layouts
        // and may still stand where the other form put it.
        if (auto* rect = _okButton->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(kSingleYes);
        Label(_okButton.Get(), okButtonStringId, _defaultOkButtonColor);
    }
    if (_noButton) _noButton->gameObject().SetActive(false);
    Panels::SetActive(_divideLine, false);
    // This form has its own back handler, different from the two-button one.
    PushBack(this, &PopupUIController::SingleButtonBackButtonEvent);
}

void PopupUIController::SetOnPopupUI(const std::string& title, const std::string& script,
                                     const std::string& okButtonStringId, const std::string& noButtonStringId,
                                     VoidCallback okButtonCallback, VoidCallback noButtonCallback) {
    SetOnPopupUI(title, script, okButtonStringId, noButtonStringId, std::move(okButtonCallback),
                 std::move(noButtonCallback), _defaultOkButtonColor, _defaultCancelButtonColor);
}

// The full two-button form, which the overload without colours also ends up in. It turns back on
// the no button and the dividing line that the one-button form hides.
void PopupUIController::SetOnPopupUI(const std::string& title, const std::string& script,
                                     const std::string& okButtonStringId, const std::string& noButtonStringId,
                                     VoidCallback okButtonCallback, VoidCallback noButtonCallback,
                                     engine::Color okButtonColor, engine::Color cancelButtonColor) {
    EndWand();
    if (IsOpen()) SetOffPopupUI();
    engine::Debug::Log("POPUP11=" + title);
    BuildingAudioManager::Play(BuildingAudioManager::kPopup);
    Panels::Show(gameObject(), true, Panels::kParkedAside);
    _okButtonCallback = std::move(okButtonCallback);
    _cancelButtonCallback = std::move(noButtonCallback);
    if (_titleText) _titleText->SetText(title);
    if (_scriptText) _scriptText->SetText(script);
    if (_okButton) {
        _okButton->gameObject().SetActive(true);
        if (auto* rect = _okButton->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(kPairYes);
        Label(_okButton.Get(), okButtonStringId, okButtonColor);
    }
    if (_noButton) {
        _noButton->gameObject().SetActive(true);
        Label(_noButton.Get(), noButtonStringId, cancelButtonColor);
    }
    Panels::SetActive(_divideLine, true);
    PushBack(this, &PopupUIController::BackButtonEvent);
}

// Putting the position back to 0 makes an offset from SetPopUpPositionY last for one showing only.
// Both back handlers are removed because the dialog does not record which form was open.
void PopupUIController::SetOffPopupUI() {
    SetPopUpPositionY(0.0f);
    Panels::Show(gameObject(), false, Panels::kParkedAside);
    RemoveBack(this, &PopupUIController::BackButtonEvent);
    RemoveBack(this, &PopupUIController::SingleButtonBackButtonEvent);
}

void PopupUIController::SetPopUpPositionY(float pos) {
    if (_uiAnchor)
        if (auto* rect = _uiAnchor->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.0f, pos});
}

// Registers itself again instead of closing, so the back button leaves a two-button question
// standing until one of its buttons is pressed.
void PopupUIController::BackButtonEvent() { PushBack(this, &PopupUIController::BackButtonEvent); }

// A shortcut for a question where only yes has an effect. The title and text ids are translated
// here because SetOnPopupUI expects finished text, while the button ids go through unchanged for
// Label to resolve. Without a dialog instance nothing is asked and onYes is not called.
void PopupUIController::Ask(const std::string& titleId, const std::string& textId, const std::string& yesId,
                            const std::string& noId, VoidCallback onYes) {
    PopupUIController* dialog = _sharedInstance.Get();
    if (!dialog) return;
    dialog->SetOnPopupUI(BuildingLocalizationManager::Text(titleId), BuildingLocalizationManager::Text(textId), yesId,
                         noId, std::move(onYes), {});
}

// --- the item notice ------------------------------------------------------------------------------

void GetItemUIController::Awake() {
    _sharedInstance = this;
    _itemIconImage = Panels::Find<SpriteChangeController>(*this, "BackgroundImage/IconImage");
    _scriptText = Panels::Find<engine::Text>(*this, "BackgroundImage/ScriptText");
    _confirmButton = Panels::Find<engine::Button>(*this, "BackgroundImage/ConfirmButton");
}

void GetItemUIController::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void GetItemUIController::Start() {
    // This is the same string that GiftText uses as its template; SetOnUI later writes the
    // filled-in version over it.
    if (_scriptText)
        if (auto* binding = _scriptText->GetComponent<TextLocalizationController>()) binding->SetLocalizationString("Next_Text");
    Hook(_confirmButton, this, "GetItemUIController.ConfirmButton", &GetItemUIController::CloseUI);
    // The sound is a second listener under its own name, next to the one from Hook that closes the
    // notice.
    if (_confirmButton)
        _confirmButton->onClick.AddListener("GetItemUIController.ConfirmSound",
                                            [] { BuildingAudioManager::Play(BuildingAudioManager::kButton); });
    CloseUI();
}

// The numbers are sprite positions in the icon's SpriteChangeController, so they must match the
// order set up there. The final return covers a value outside the enum and falls back to the first
// sprite.
int GetItemUIController::IconOf(PlaySceneUIController::ItemType itemType) {
    switch (itemType) {
        case PlaySceneUIController::ItemType::Undo: return 0;
        case PlaySceneUIController::ItemType::Clear: return 1;
        case PlaySceneUIController::ItemType::LevelUp: return 2;
    }
    return 0;
}

// Fills the translated template, where "*" stands for the item's name and "@" for the count. A
// template "@ x *" with the name "Undo" and the count 3 would give "3 x Undo". The name goes in
// first, so an "@" inside a name would be replaced too.
std::string GetItemUIController::GiftText(PlaySceneUIController::ItemType itemType, const std::string& count) {
    const char* name = itemType == PlaySceneUIController::ItemType::Undo      ? "Main_Undo"
                       : itemType == PlaySceneUIController::ItemType::LevelUp ? "Main_Wand"
                                                                              : "Main_Cleaner";
    std::string text = BuildingLocalizationManager::Text("Next_Text");
    text = BuildingLocalizationManager::ReplaceAll(text, "*", BuildingLocalizationManager::Text(name));
    return BuildingLocalizationManager::ReplaceAll(text, "@", count);
}

// Only shows the gift: the count is used for the text, and no item stock is changed here.
void GetItemUIController::SetOnUI(PlaySceneUIController::ItemType itemType, int count) {
    EndWand();
    Panels::Show(gameObject(), true);
    _itemType = itemType;
    if (_itemIconImage) _itemIconImage->SetSprite(IconOf(itemType), false);
    if (_scriptText) _scriptText->SetText(GiftText(itemType, std::to_string(count)));
    PushBack(this, &GetItemUIController::BackButtonEvent);
}

// Start also calls this before the notice has ever been opened, so RemoveBack has to cope with a
// handler that was not pushed.
void GetItemUIController::CloseUI() {
    Panels::Show(gameObject(), false);
    RemoveBack(this, &GetItemUIController::BackButtonEvent);
}

// As with the two-button question, back does not dismiss the notice; the confirm button does.
void GetItemUIController::BackButtonEvent() { PushBack(this, &GetItemUIController::BackButtonEvent); }

// --- the tutorial card ----------------------------------------------------------------------------

void TutorialUIController::Awake() {
    _sharedInstance = this;
    _okButton = Panels::Find<engine::Button>(*this, "BackgroundImage/OKButton");
}

void TutorialUIController::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void TutorialUIController::Start() {
    if (_okButton)
        _okButton->onClick.AddListener("TutorialUIController.OKButton", [self = Ref<TutorialUIController>(this)] {
            BuildingAudioManager::Play(BuildingAudioManager::kButton);
            if (self) self->CloseUI();
        });
    // Hides the card directly and not through CloseUI, which would clear the first-play flag
    // before the player has seen the tutorial.
    Panels::Show(gameObject(), false);
}

// Does not check the first-play flag, so the card can be shown again at any time; deciding when is
// left to the caller.
void TutorialUIController::SetOnTutorial() {
    BuildingAudioManager::Play(BuildingAudioManager::kPopup);
    Panels::Show(gameObject(), true);
    PushBack(this, &TutorialUIController::BackButtonEvent);
}

void TutorialUIController::CloseUI() {
    Panels::Show(gameObject(), false);
    // The flag is cleared on closing, not on opening, so it stays set until the card has been
    // dismissed. Later closings find it already clear and skip the write.
    if (GameDataManager::GetIsFirstPlay()) GameDataManager::SetIsFirstPlay(false);
    RemoveBack(this, &TutorialUIController::BackButtonEvent);
}

}  // namespace skorvel::building2048

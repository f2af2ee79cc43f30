// The top bar's three tabs, their side panels, the cover button and the unlock notices.
#include "games/building2048/AgeSelectPopupUIController.h"
#include "games/building2048/AndroidBackButtonManager.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/MoreGamesPopupUIController.h"
#include "games/building2048/Panels.h"
#include "games/building2048/PlayBoardController.h"
#include "games/building2048/PlaySceneUIController.h"
#include "games/building2048/SpecialAgePopupUIController.h"
#include "platform/core/GameObject.h"
#include "platform/routine/Waits.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace skorvel::building2048 {

using engine::Ref;

namespace {

// The slide tweens and the wait in TabsOff share this length in seconds, so the tabs reset when
// the main UI has had time to slide home. Change one and the other must follow.
constexpr float kSlide = 0.3f;

// Each helper reads the shared instance afresh and may return null, so callers test the result on
// the spot and keep no pointer between frames.
AgeSelectPopupUIController* AgePopup() { return AgeSelectPopupUIController::_sharedInstance.Get(); }
SpecialAgePopupUIController* SpecialPopup() { return SpecialAgePopupUIController::_sharedInstance.Get(); }
ChinaMissionPopupUIController* ChinaPopup() { return ChinaMissionPopupUIController::_sharedInstance.Get(); }
MoreGamesPopupUIController* MorePopup() { return MoreGamesPopupUIController::_sharedInstance.Get(); }

void AgeSelectMode(bool on) {
    if (PlayBoardController* board = PlayBoardController::_sharedInstance.Get()) board->SetOnOffAgeSelectMode(on);
}

}  // namespace

// Brings the unlock flags into line with the building progress. _unlockBuildingIndex holds the
// highest level minus one, so a stored 10 means level 11, and if WonderLevel(age) is 11 the
// following age is opened and marked as new. Flags are only ever set here, never cleared, and an
// age that is already open is not marked as new again.
void PlaySceneUIController::RepairAgeUnlocks() {
    PlayerStatistics& record = GameDataManager::GetSharedInstance()->_playerStat;
    // The loop stops one short of the last age because it writes to a + 1. Both vectors must
    // already hold enough entries, as operator[] does not grow them.
    for (int age = 0; age < Constants::_ageCount - 1; ++age) {
        const auto a = static_cast<size_t>(age);
        if (Constants::WonderLevel(age) == record._unlockBuildingIndex[a] + 1 && !record._isAgeUnlock[a + 1]) {
            record._isAgeUnlock[a + 1] = true;
            GameDataManager::SetIsUnlockNewAge(age + 1, true);
        }
    }
}

// Each on/off pair gets opposite states from the same test, so exactly one tab looks selected
// after the call, whatever was lit before.
void PlaySceneUIController::MarkTab(Tab tab) {
    Panels::SetActive(_ageButtonOn, tab == Tab::Age);
    Panels::SetActive(_ageButtonOff, tab != Tab::Age);
    Panels::SetActive(_specialAgeButtonOn, tab == Tab::Special);
    Panels::SetActive(_specialAgeButtonOff, tab != Tab::Special);
    Panels::SetActive(_moreGamesButtonOn, tab == Tab::MoreGames);
    Panels::SetActive(_moreGamesButtonOff, tab != Tab::MoreGames);
    Panels::SetActive(_normalAgeLine, tab == Tab::Age);
    Panels::SetActive(_specialAgeLine, tab == Tab::Special);
    Panels::SetActive(_moreGamesLine, tab == Tab::MoreGames);
}

// Lights the tab, shows its panel and hides the others, then slides the main UI aside and raises
// the cover button. The board's age-select mode is switched off while the panels change and on
// again at the end. CloseSide undoes this for the same tab.
void PlaySceneUIController::OpenSide(Tab tab) {
    MarkTab(tab);
    AgeSelectMode(false);
    if (AgeSelectPopupUIController* age = AgePopup()) age->SetVisiblePopUp(tab == Tab::Age);
    if (SpecialAgePopupUIController* special = SpecialPopup()) special->SetVisiblePopUp(tab == Tab::Special);
    // The China panel belongs to no tab of its own, so it is hidden on every opening;
    // SetOnOffChinaSelectUI is what shows it.
    if (ChinaMissionPopupUIController* china = ChinaPopup()) china->SetVisiblePopUp(false);
    if (MoreGamesPopupUIController* more = MorePopup()) more->SetVisiblePopUp(tab == Tab::MoreGames);
    if (_mainUIAnchor)
        engine::LocalMoveTween(_mainUIAnchor->transform(), {kSideOffset, 0.0f, 0.0f}, kSlide).SetEase(engine::Ease::InOutQuad);
    if (_coverButton) _coverButton->gameObject().SetActive(true);
    AgeSelectMode(true);
    // Opening either age tab counts as having seen the update, and the notice methods read this
    // flag when the panel closes. More Games shows no ages, so it leaves the flag alone.
    if (tab != Tab::MoreGames) GameDataManager::SetIsUpdateAge(false);
    // Each tab pushes its own back handler. CloseSide must remove the same one for the same tab,
    // so a new tab needs a case in both switches.
    switch (tab) {
        case Tab::Age: PushBack(this, &PlaySceneUIController::AgeSelectUIBackButtonEvent); break;
        case Tab::Special: PushBack(this, &PlaySceneUIController::SpecailAgeSelectUIBackButtonEvent); break;
        case Tab::MoreGames: PushBack(this, &PlaySceneUIController::MoreGamesUIBackButtonEvent); break;
    }
}

// Works whether or not the tab is open, since the toggles also call it for a plain "off". The
// slide home starts at once, while the tab buttons and two of the panels wait for TabsOff.
void PlaySceneUIController::CloseSide(Tab tab) {
    if (_mainUIAnchor)
        engine::LocalMoveTween(_mainUIAnchor->transform(), engine::Vector3::zero(), kSlide).SetEase(engine::Ease::InOutQuad);
    if (_coverButton) _coverButton->gameObject().SetActive(false);
    // The notices are rebuilt on closing, after OpenSide has cleared the update flag, so the age
    // badge can now show its count.
    if (tab == Tab::Age) SetAgeUnlockNoti();
    if (tab == Tab::Special) SetSpecialAgeUnlockNoti();
    AgeSelectMode(false);
    // The age panel is switched off here directly, as TabsOff does not touch it. The special-age
    // panel has no such call and is hidden only by TabsOff.
    if (tab == Tab::Age)
        if (AgeSelectPopupUIController* age = AgePopup()) age->SetAgePopupOnOff(false);
    if (tab == Tab::MoreGames)
        if (MoreGamesPopupUIController* more = MorePopup()) more->SetMoreGamesPopupOnOff(false);
    for (const auto& button : {_ageSelectButton, _specialSelectButton, _moreGamesButton})
        if (button) button->SetInteractable(true);
    StartRoutine(TabsOff());
    switch (tab) {
        case Tab::Age: RemoveBack(this, &PlaySceneUIController::AgeSelectUIBackButtonEvent); break;
        case Tab::Special: RemoveBack(this, &PlaySceneUIController::SpecailAgeSelectUIBackButtonEvent); break;
        case Tab::MoreGames: RemoveBack(this, &PlaySceneUIController::MoreGamesUIBackButtonEvent); break;
    }
}

// Runs after CloseSide has returned. Waiting out the slide keeps the special-age and More Games
// panels visible while the main UI moves back; then all three tabs go to their unselected look.
engine::Routine PlaySceneUIController::TabsOff() {
    co_await engine::WaitForSeconds(kSlide);
    for (const auto& off : {_ageButtonOff, _specialAgeButtonOff, _moreGamesButtonOff}) Panels::SetActive(off, true);
    for (const auto& on : {_ageButtonOn, _specialAgeButtonOn, _moreGamesButtonOn}) Panels::SetActive(on, false);
    if (SpecialAgePopupUIController* special = SpecialPopup()) special->SetVisiblePopUp(false);
    if (MoreGamesPopupUIController* more = MorePopup()) more->SetVisiblePopUp(false);
}

// A request to open while the panel already reports itself open closes it, so pressing the tab
// twice toggles it. A missing popup counts as closed, and false always closes.
void PlaySceneUIController::SetOnOffAgeSelectUI(bool isOn) {
    AgeSelectPopupUIController* popup = AgePopup();
    if (isOn && !(popup && popup->GetAgePopupOnOff())) {
        OpenSide(Tab::Age);
    } else {
        CloseSide(Tab::Age);
    }
}

void PlaySceneUIController::SetOnOffSpecialAgeSelectUI(bool isOn) {
    SpecialAgePopupUIController* popup = SpecialPopup();
    if (isOn && !(popup && popup->GetSpecialAgePopupOnOff())) {
        OpenSide(Tab::Special);
    } else {
        CloseSide(Tab::Special);
    }
}

void PlaySceneUIController::SetOnOffMoreGamesUI(bool isOn) {
    MoreGamesPopupUIController* popup = MorePopup();
    if (isOn && !(popup && popup->GetMoreGamesPopupOnOff())) {
        OpenSide(Tab::MoreGames);
    } else {
        CloseSide(Tab::MoreGames);
    }
}

// Passing false leads straight to CloseSide, so both age tabs are closed without asking which one
// is open. The second call repeats the slide and starts another TabsOff, which ends in the same
// state.
void PlaySceneUIController::OnCoverButton() {
    SetOnOffAgeSelectUI(false);
    SetOnOffSpecialAgeSelectUI(false);
}

// Differs from OpenSide in that it hides all three tab panels and leaves the caller to show the
// one it wants. It also pushes no back handler.
void PlaySceneUIController::ShowTab(Tab tab) {
    MarkTab(tab);
    AgeSelectMode(false);
    if (AgeSelectPopupUIController* age = AgePopup()) age->SetVisiblePopUp(false);
    if (SpecialAgePopupUIController* special = SpecialPopup()) special->SetVisiblePopUp(false);
    if (MoreGamesPopupUIController* more = MorePopup()) more->SetVisiblePopUp(false);
    if (_mainUIAnchor)
        engine::LocalMoveTween(_mainUIAnchor->transform(), {kSideOffset, 0.0f, 0.0f}, kSlide).SetEase(engine::Ease::InOutQuad);
    if (_coverButton) _coverButton->gameObject().SetActive(true);
    AgeSelectMode(true);
    GameDataManager::SetIsUpdateAge(false);
}

// China shares the special-age tab's look but shows its own panel, which is made visible before
// its contents are set up.
void PlaySceneUIController::SetOnOffChinaSelectUI() {
    ShowTab(Tab::Special);
    if (ChinaMissionPopupUIController* china = ChinaPopup()) {
        china->SetVisiblePopUp(true);
        china->SetOnSettingUI();
    }
}

// The system gives the Egypt side no content: it opens with the special-age panel, so the player
// sees Egypt's lock lifted or still in place.
void PlaySceneUIController::SetOnOffEgyptSelectUI() {
    ShowTab(Tab::Special);
    // ShowTab does not touch the China panel, so it has to be hidden here or it would stay up
    // beside the special-age panel.
    if (ChinaMissionPopupUIController* china = ChinaPopup()) china->SetVisiblePopUp(false);
    if (SpecialAgePopupUIController* special = SpecialPopup()) special->SetVisiblePopUp(true);
}

// Marks each age up to and including kSpaceAge as new or not in the age panel, and counts the new
// ones. With ages 2 and 3 new, the badge reads "2", but only while the update flag is clear; with
// the flag set the marks are still made and the badge stays hidden.
void PlaySceneUIController::SetAgeUnlockNoti() {
    int marked = 0;
    for (int age = 0; age <= Constants::kSpaceAge; ++age) {
        const bool isNew = GameDataManager::GetIsUnlockNewAge(age);
        if (AgeSelectPopupUIController* popup = AgePopup()) popup->SetOnUnlockedImage(age, isNew);
        if (isNew) ++marked;
    }
    Panels::SetActive(_updateNotiObj, false);
    const bool badge = !GameDataManager::GetIsUpdateAge() && marked > 0;
    Panels::SetActive(_notiImage, badge);
    if (badge && _notiText) _notiText->SetText(std::to_string(marked));
}

// Slots 0 and 1 of the special-age panel stand for Egypt and China, in that order. They follow the
// lasting unlock record, not the "new" flags that the normal ages use.
void PlaySceneUIController::SetSpecialAgeUnlockNoti() {
    const PlayerStatistics& record = GameDataManager::GetSharedInstance()->_playerStat;
    if (SpecialAgePopupUIController* popup = SpecialPopup()) {
        popup->SetOnUnlockedImage(0, record._isAgeUnlock[Constants::kEgyptAge]);
        popup->SetOnUnlockedImage(1, record._isAgeUnlock[Constants::kChinaAge]);
    }
    // The notice and its animation follow the update flag together, so the flag must be cleared
    // before this call for them to go away.
    const bool update = GameDataManager::GetIsUpdateAge();
    Panels::SetActive(_specialUpdateNotiObj, update);
    Panels::SetActive(_specialUpdateNotiAnimation, update);
    Panels::SetActive(_specialNotiImage, false);
}

}  // namespace skorvel::building2048

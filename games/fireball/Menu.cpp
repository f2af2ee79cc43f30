/*
 * Handles the start menu's buttons by storing small settings in PlayerPrefs and then telling the
 * scene's singletons to act on them. Start sets up the button layout, the two crosses and the day
 * streak, then shows the menu through EnableObj, the same method that hides it for play or the
 * map. The toggles and level arrows write their preference first, because the code that runs next
 * reads the stored value. Other screens are reached through their static instances and skipped
 * while those are null.
 */
#include "games/fireball/Menu.h"

#include "games/fireball/BlinkEffect.h"
#include "games/fireball/CameraManager.h"
#include "games/fireball/CannonSelectionScreen.h"
#include "games/fireball/FireBallGameManager.h"
#include "games/fireball/HUD_Manager.h"
#include "games/fireball/Keys.h"
#include "games/fireball/Leftovers.h"
#include "games/fireball/MapScreen.h"
#include "games/fireball/TankAnimation.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "shell/ads/MyAds.h"
#include "shell/ads/StoreLink.h"

namespace skorvel::fireball {

using engine::DateTime;
using engine::PlayerPrefs;
using engine::Vector3;

engine::Ref<Menu> Menu::instance;

namespace {

// The constant exists only so that the reset callback is registered during static initialisation.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { Menu::instance = nullptr; });

FireBallGameManager* Gm() { return FireBallGameManager::instance.Get(); }

// Dates are kept in one invariant form, so a change of the device's language or region cannot stop
// them reading back.
std::string DateText(DateTime value) { return engine::Format::Iso8601(value); }

void ShowHouseAd(int position) {
    if (MyAds* ads = MyAds::GetInstance()) ads->Show(position);
}

// A missing key counts as 1, so the first press on a fresh install writes 0. A stored value other
// than 1 turns into 1.
void Toggle(const char* key) {
    PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 1) != 1 ? 1 : 0);
}

}  // namespace

// Adds at most one day per call. From Monday 22:00 to Tuesday 09:00 the date is later and 11 hours
// have passed, so the streak grows; a second start on Tuesday leaves it alone. With no last date
// stored, now stands in for it and nothing is added.
void Menu::UpdateDayStreak() {
    const DateTime now = engine::Clock::Now();
    if (PlayerPrefs::GetInt(keys::FirstTimeGameOpen, 0) == 0) {
        PlayerPrefs::SetInt(keys::FirstTimeGameOpen, 1);
        PlayerPrefs::SetString(keys::FirstDateTime, DateText(now));
    }
    DateTime last;
    // An unreadable stored date reads as now: the streak then neither grows nor stops the start.
    if (!engine::Format::TryParseIso8601(PlayerPrefs::GetString(keys::LastDateTime, DateText(now)), last)) {
        engine::Debug::LogWarning("The stored last play date is unreadable; the day streak is left as it is");
        last = now;
    }
    // Whole dates are compared, without the time of day, so a start shortly after midnight already
    // counts as a new day.
    const bool laterDay = now.Date() > last.Date();
    const bool withinTwoDays = (now - last).TotalHours() <= kStreakHours;
    if (laterDay && withinTwoDays)
        PlayerPrefs::SetInt(keys::PlayDaysInRow, PlayerPrefs::GetInt(keys::PlayDaysInRow, 1) + 1);
    // Written only after the comparison above, which needs the previous date. It also replaces a
    // date that could not be read.
    PlayerPrefs::SetString(keys::LastDateTime, DateText(now));
}

void Menu::Awake() {
    if (!instance) instance = this;
}

void Menu::Start() {
    if (!instance) instance = this;
    UpdateDayStreak();
    SetVolumeBtn();
    SetHapticBtn();
    for (const auto* hidden : {&LeaderboardBtnObj, &RemoveAdsBtnObj, &SkinsBtnObj, &HeartBtnObj})
        if (*hidden) (*hidden)->SetActive(false);
    if (SkinsBtnObjAB) {
        SkinsBtnObjAB->SetActive(true);
        // The mark is looked up by its child name, and has to be found before EnableObj below,
        // which hides it.
        if (engine::Transform* mark = SkinsBtnObjAB->transform().Find("ExclamationMark"))
            ExclimationObj = &mark->gameObject();
    }
    if (CartBtnObj) CartBtnObj->SetActive(true);
    if (LeaderboardBtnObjAB) LeaderboardBtnObjAB->SetActive(false);
    FireBallGameManager* gm = Gm();
    // Either of the two switches is enough to show the map button; without a game manager it stays
    // hidden.
    if (MapBtn)
        MapBtn->SetActive(gm && (gm->isV112_MapScreen_HomeBtn || gm->isV112_MapScreen_WorldOver_CloundAnimation));
    EnableObj(true);
}

// The exclamation mark is hidden whether the menu opens or closes. The house ad moves with the
// state: middle right while the menu is up, top right otherwise.
void Menu::EnableObj(bool isEnable) {
    gameObject().SetActive(isEnable);
    if (ExclimationObj) ExclimationObj->SetActive(false);
    ShowHouseAd(isEnable ? MyAds::_SHOW_MIDLE_RIGHT : MyAds::_SHOW_TOP_RIGHT);
}

// When the map serves as the main menu, the blink starts before the map is taken down. The menu
// and its settings panel are closed before the game manager starts the game, which comes last.
void Menu::PlayBtn() {
    FireBallGameManager* gm = Gm();
    if (gm && gm->isV112_MapScreen_AsMainMenu) {
        if (BlinkEffect::instance) BlinkEffect::instance->ActivateBlinkEffect();
        if (MapScreen::instance) MapScreen::instance->DeactivateMapScreen();
    }
    EnableObj(false);
    CloseSettingsBtn();
    if (gm && gm->isV17_AnimalSkins) {
        if (CameraManager::instance) CameraManager::instance->StartMovement();
        if (TankAnimation::instance) TankAnimation::instance->AllignedToPerfectPos();
    }
    if (gm) gm->StartGameFromMenu();
}

void Menu::SettingsBtn() {
    if (!SettingsPanelAB) return;
    if (SettingsPanelAB->activeSelf()) {
        CloseSettingsBtn();
        return;
    }
    SettingsPanelAB->SetActive(true);
    int slot = 0;
    int i = 0;
    // Delay counts every child but position counts only active ones, so hidden rows leave no hole.
    // With the second of three children inactive, the first sits at -40 with no delay and the
    // third at -80 after 0.16 seconds.
    for (engine::Transform* child : SettingsPanelAB->transform().children()) {
        engine::ScaleTween(*child, 1.0f, kPanelGrowTime).SetEase(engine::Ease::Linear).SetDelay(kPanelStagger * static_cast<float>(i));
        if (child->gameObject().activeSelf()) {
            ++slot;
            child->SetLocalPosition({0.0f, -kPanelRowStep * static_cast<float>(slot), 0.0f});
        }
        ++i;
    }
}

void Menu::CloseSettingsBtn() {
    if (!SettingsPanelAB) return;
    SettingsPanelAB->SetActive(false);
    // Rows are shrunk to zero so that the next opening has something to grow from; left at full
    // size, the scale tween would show no change.
    for (engine::Transform* child : SettingsPanelAB->transform().children()) child->SetLocalScale(Vector3::zero());
}

void Menu::SetVolumeBtn() {
    if (VolumeCrossAB) VolumeCrossAB->gameObject().SetActive(PlayerPrefs::GetInt(keys::Sound, 1) != 1);
}

void Menu::SetHapticBtn() {
    if (HapticCrossAB) HapticCrossAB->gameObject().SetActive(PlayerPrefs::GetInt(keys::Haptic, 1) != 1);
}

void Menu::VolumeBtn() {
    Toggle(keys::Sound);
    SetVolumeBtn();
}

void Menu::HapticBtn() {
    Toggle(keys::Haptic);
    SetHapticBtn();
}

void Menu::RightBtnClick() {
    PlayerPrefs::SetInt(keys::CurrentLevel, keys::StoredLevel() + 1);
    if (Gm()) Gm()->InitiateGame();
}

void Menu::LeftBtnClick() {
    const int level = keys::StoredLevel();
    // Level 1 is the lowest, so the arrow does nothing there and the level is not rebuilt.
    if (level <= 1) return;
    PlayerPrefs::SetInt(keys::CurrentLevel, level - 1);
    if (Gm()) Gm()->InitiateGame();
}

void Menu::MapScreenBtn() {
    EnableObj(false);
    if (HUD_Manager::instance) HUD_Manager::instance->EnableScreen(false);
    if (MapScreen::instance) MapScreen::instance->EnableScreen(keys::StoredLevel());
}

void Menu::BallSkinBtn() {
    if (!Gm() || !Gm()->isV17_AnimalSkins) return;
    if (CanvasObj) CanvasObj->SetActive(false);
    if (CannonSelectionScreen::instance) CannonSelectionScreen::instance->ActivateCannonSelection(true);
}

void Menu::HeartBtn() {
    if (Popup::instance) Popup::instance->EnableObj(true, PopUpEnum::BuyLives);
}

void Menu::NoAdsBtn() {
    if (BuyPopupObj) BuyPopupObj->SetActive(true);
}

void Menu::CancelBtnBuyPopUp() {
    if (BuyPopupObj) BuyPopupObj->SetActive(false);
}

void Menu::RateBtn() { engine::Application::OpenURL(AppDetailsUrl()); }

void Menu::SuccessRewardedVideoAd(bool isSuccess) {
    // An unsuccessful video leaves the gems untouched. On success the new total is stored before
    // the HUD text is refreshed.
    if (!isSuccess) return;
    PlayerPrefs::SetInt(keys::Gem, keys::Gems() + kVideoGems);
    if (HUD_Manager::instance) HUD_Manager::instance->UpdateGemText();
}

// Replaces the current instance without a check, whereas Awake and Start keep one that is already
// set.
void Menu::AssignInstance() { instance = this; }

void Menu::MyBannerDisplayedCallback(float) { engine::Debug::Log("Banner Displayed"); }

}  // namespace skorvel::fireball

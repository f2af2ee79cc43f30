/*
 * Runs the play screen's HUD: it shows score, progress and item stocks and passes button presses
 * on to the board, the scene and the panels. Awake finds the nodes by path, hooks the buttons and
 * lays out the bars; Start then fills in the counts and starts the first-play check. The stocks
 * live in the player record and the labels hold copies, so a change goes to the record first and
 * then to the label. The wand is split in two: its button only switches the mode on here, and
 * PlaySceneManager charges the stock when a building is tapped.
 */
#include "games/building2048/PlaySceneUIController.h"

#include <cmath>

#include "games/building2048/AndroidBackButtonManager.h"
#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/BuildingGameManager.h"
#include "games/building2048/BuildingInfoUIController.h"
#include "games/building2048/BuildingLocalizationManager.h"
#include "games/building2048/ControllerManager.h"
#include "games/building2048/DailyBonusUIController.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/Panels.h"
#include "games/building2048/PlayBoardController.h"
#include "games/building2048/PlaySceneManager.h"
#include "games/building2048/PolaroidUIController.h"
#include "games/building2048/SettingUIController.h"
#include "games/building2048/ShopUIController.h"
#include "games/building2048/Utility.h"
#include "platform/anim/Animation.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/routine/Waits.h"
#include "platform/services/Services.h"
#include "platform/services/Social.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/MyTipView.h"
#include "shell/MainAll.h"

namespace skorvel::building2048 {

using engine::GameObject;
using engine::Ref;

engine::Ref<PlaySceneUIController> PlaySceneUIController::_sharedInstance;

namespace {

// Initialising this bool is what registers the reset; nothing reads it afterwards.
[[maybe_unused]] const bool kReset =
    engine::StaticState::Register([] { PlaySceneUIController::_sharedInstance = nullptr; });

constexpr float kFirstPlayWait = 0.5f;
constexpr float kStripSlide = 0.2f;
// Anchored heights of the sort offer when shown and when hidden; SortSlide moves it between the
// two.
constexpr float kSortIn = 390.0f;
constexpr float kSortOut = -260.0f;
constexpr float kFlashTime = 0.5f;
const engine::Color kFlatTeal{0.19f, 0.59f, 0.65f, 1.0f};
const engine::Color kEgyptOrange{1.0f, 0.64f, 0.0f, 1.0f};
const engine::Color kChinaBrown{0.8f, 0.6f, 0.4f, 1.0f};

// Turns channels of 0 to 255 into fractions with full opacity: Rgb(255, 163, 0) gives about (1,
// 0.64, 0), practically kEgyptOrange.
engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

PlayBoardController* Board() { return PlayBoardController::_sharedInstance.Get(); }
PlaySceneManager* Scene() { return PlaySceneManager::_sharedInstance.Get(); }
// A reference into GameDataManager's own record, so a change made through it counts at once but
// still needs a SaveData call after it.
PlayerStatistics& Record() { return GameDataManager::GetSharedInstance()->_playerStat; }

engine::RectTransform* RectOf(const Ref<GameObject>& node) {
    return node ? node->GetComponent<engine::RectTransform>() : nullptr;
}

// The date window of the half-price tag on the remove-ads button.
bool SaleRunning() {
    // Both comparisons are strict, so the two boundary instants themselves lie outside the window.
    const engine::DateTime now = engine::Clock::Now();
    return now > engine::DateTime(2018, 4, 15, 0, 0, 0) && now < engine::DateTime(2018, 5, 15, 0, 0, 0);
}

}  // namespace

int PlaySceneUIController::ItemCount(ItemType itemType) {
    const PlayerStatistics& record = Record();
    switch (itemType) {
        case ItemType::Undo: return record._rewindItemCount;
        case ItemType::LevelUp: return record._levelUpItemCount;
        case ItemType::Clear: return record._clearItemCount;
    }
    // Reached for a value outside the three cases; 0 makes it look out of stock.
    return 0;
}

void PlaySceneUIController::Awake() {
    _sharedInstance = this;
    // The helpers search from this object, so a node that is renamed or moved in the scene needs
    // its path changed below.
    auto node = [this](const char* path) { return Ref<GameObject>(Panels::Node(*this, path)); };
    auto button = [this](const char* path) { return Ref<engine::Button>(Panels::Find<engine::Button>(*this, path)); };
    auto text = [this](const char* path) { return Ref<engine::Text>(Panels::Find<engine::Text>(*this, path)); };
    auto image = [this](const char* path) { return Ref<engine::Image>(Panels::Find<engine::Image>(*this, path)); };

    _mainUIAnchor = node("MainUIAnchor");
    _topUIAnchor = node("MainUIAnchor/TopUIAnchor");
    _scoreUIAnchor = node("MainUIAnchor/TopUIAnchor/ScoreUIAnchor");
    _scoreButton = button("MainUIAnchor/TopUIAnchor/ScoreUIAnchor/RankingButton");
    _scoreText = text("MainUIAnchor/TopUIAnchor/ScoreUIAnchor/ScoreText");
    _bestScoreText = text("MainUIAnchor/TopUIAnchor/ScoreUIAnchor/BestScoreText");
    _noAdButton = button("MainUIAnchor/TopUIAnchor/RemoveAdsButton");
    _saleAdImage = node("MainUIAnchor/TopUIAnchor/RemoveAdsButton/50OFF");
    _normalAgeLine = node("MainUIAnchor/TopUIAnchor/DivideLine/If_Age_Active");
    _specialAgeLine = node("MainUIAnchor/TopUIAnchor/DivideLine/If_SpecialAge_Active");
    _moreGamesLine = node("MainUIAnchor/TopUIAnchor/DivideLine/If_Moregames_Active");
    _ageSelectButton = button("MainUIAnchor/TopUIAnchor/AgeButton");
    _ageButtonOn = node("MainUIAnchor/TopUIAnchor/AgeButton/AgeButtonOn");
    _ageButtonOff = node("MainUIAnchor/TopUIAnchor/AgeButton/AgeButtonOff");
    _updateNotiObj = node("MainUIAnchor/TopUIAnchor/AgeButton/UpdateNotiImage");
    _notiImage = node("MainUIAnchor/TopUIAnchor/AgeButton/NotiImage");
    _notiText = text("MainUIAnchor/TopUIAnchor/AgeButton/NotiImage/NotiText");
    _specialSelectButton = button("MainUIAnchor/TopUIAnchor/SpecialAgeButton");
    _specialAgeButtonOn = node("MainUIAnchor/TopUIAnchor/SpecialAgeButton/SpecialAgeButtonOn");
    _specialAgeButtonOff = node("MainUIAnchor/TopUIAnchor/SpecialAgeButton/SpecialAgeButtonOff");
    _specialUpdateNotiObj = node("MainUIAnchor/TopUIAnchor/SpecialAgeButton/UpdateNotiImage");
    _specialUpdateNotiAnimation = node("MainUIAnchor/TopUIAnchor/SpecialAgeButton/Fx_Glow");
    _specialNotiImage = node("MainUIAnchor/TopUIAnchor/SpecialAgeButton/NotiImage");
    _specialNotiText = text("MainUIAnchor/TopUIAnchor/SpecialAgeButton/NotiImage/NotiText");
    _moreGamesButton = button("MainUIAnchor/TopUIAnchor/MoreGamesButton");
    _moreGamesButtonOn = node("MainUIAnchor/TopUIAnchor/MoreGamesButton/MoreGamesButtonOn");
    _moreGamesButtonOff = node("MainUIAnchor/TopUIAnchor/MoreGamesButton/MoreGamesButtonOff");

    // Two names for one node, so moving or hiding it through either affects both.
    _itemUIAnchor = _itemButtonAnchor = node("MainUIAnchor/ItemButtonAnchor");
    // The number in the node name is the index that OnItemButton receives: 0 undo, 1 wand, 2
    // clear, 3 sort. ItemType values index the same arrays, so the two orders have to agree.
    for (int i = 0; i < 4; ++i) {
        const std::string path = "MainUIAnchor/ItemButtonAnchor/ItemButton" + std::to_string(i);
        _itemButton[static_cast<size_t>(i)] = button(path.c_str());
        _itemCountText[static_cast<size_t>(i)] = text((path + "/ItemCountBackgroundImage/CountText").c_str());
    }
    _levelUpCancelButton = button("MainUIAnchor/ItemButtonAnchor/CancelButton");

    _helpUIAnchor = node("MainUIAnchor/HelpUIAnchor");
    _helpUIAnchorTemp = node("MainUIAnchor/HelpUIAnchor/HelpUIAnchor_Temp");
    _gameHelpText = text("MainUIAnchor/HelpUIAnchor/HelpUIAnchor_Temp/GameHelpText");
    _gameHelpIconImage = Panels::Find<SpriteChangeController>(*this, "MainUIAnchor/HelpUIAnchor/HelpUIAnchor_Temp/GameHelpIconImage");

    _bottomUIAnchor = node("MainUIAnchor/BottomUIAnchor");
    _buildingInfoButton = button("MainUIAnchor/BottomUIAnchor/BuildingInfoButton");
    _buildingInfoAgeNameText =
        Panels::Find<TextLocalizationController>(*this, "MainUIAnchor/BottomUIAnchor/BuildingInfoButton/TextAgeName");
    _ownedBuildingCountText = text("MainUIAnchor/BottomUIAnchor/BuildingInfoButton/CountText");
    _ageBuildingCountText = text("MainUIAnchor/BottomUIAnchor/BuildingInfoButton/MaxCountText");
    _buildingProgressImage = image("MainUIAnchor/BottomUIAnchor/BuildingInfoButton/Image_Guage_bar");
    _newBuildingNotiImage = image("MainUIAnchor/BottomUIAnchor/BuildingInfoButton/Image");
    _newBuildingCountText = text("MainUIAnchor/BottomUIAnchor/BuildingInfoButton/Image/Text");
    _restartButton = button("MainUIAnchor/BottomUIAnchor/RestartButton");
    _settingButton = button("MainUIAnchor/BottomUIAnchor/SettingButton");
    _shareButton = button("MainUIAnchor/BottomUIAnchor/CaptureButton");
    _sortUIAnchor = node("MainUIAnchor/BottomUIAnchor/SortUI");
    _sortButton = button("MainUIAnchor/BottomUIAnchor/SortUI/SortButton");
    _shopButton = button("MainUIAnchor/ShopButton");
    _coverButton = button("MainUIAnchor/CoverButton");
    _flashEffectObj = node("MainUIAnchor/FX_CameraFlash");

    _resultUIAnchor = node("MainUIAnchor/ResultUIAnchor");
    _resultScoreText = text("MainUIAnchor/ResultUIAnchor/ScoreText");
    _resultRestartButton = button("MainUIAnchor/ResultUIAnchor/RestartButton");
    _goNextAgeButton = button("MainUIAnchor/ResultUIAnchor/GoNextButton");
    _resultShareUI = node("MainUIAnchor/ResultUIAnchor/SHARE");
    _resultInstaButton = button("MainUIAnchor/ResultUIAnchor/SHARE/ShareInstagramButton");
    _resultShareButton = button("MainUIAnchor/ResultUIAnchor/SHARE/ShareOtherButton_Android");
    _rateUIAnchor = node("RateUI");
    _rateButton = button("RateUI/Button_Rate");

    // The phone build shows the other platform's leaderboard picture.
    if (_scoreButton)
        if (auto* icon = _scoreButton->GetComponent<SpriteChangeController>()) icon->SetSprite(1, true);
    Panels::SetActive(_saleAdImage, false);
    Panels::SetActive(_saleAdImage, SaleRunning());
    for (const auto& on : {_ageButtonOn, _specialAgeButtonOn, _moreGamesButtonOn, _normalAgeLine, _specialAgeLine,
                           _moreGamesLine})
        Panels::SetActive(on, false);
    HookButtons();
    // The resting x positions are read in Awake, before any slide of the bar can shift them. The
    // order here fixes the meaning of each _topBarRestX entry: remove ads, age, special age, more
    // games. A missing button leaves its entry untouched.
    const std::array<Ref<engine::Button>, 4> topBar{_noAdButton, _ageSelectButton, _specialSelectButton, _moreGamesButton};
    for (size_t i = 0; i < topBar.size(); ++i)
        if (topBar[i]) _topBarRestX[i] = topBar[i]->transform().localPosition().x;

    // No next age is offered in the special plays or from the space age. The selected age is read
    // directly, so the special plays need their own test.
    if (GameDataManager::GetSpeicalAdPlay() || GameDataManager::GetChinaAdPlay() ||
        Record()._selectedAgeIndex == Constants::kSpaceAge)
        if (_goNextAgeButton) _goNextAgeButton->gameObject().SetActive(false);

    // Both heights must be set before SetNoAdUIMode, which picks one of them; without ads the
    // bottom bar sits 96 units lower.
    _bottomUI_normal_posY = 0.0f;
    _bottomUI_no_ads_posY = -96.0f;
    SetNoAdUIMode(GameDataManager::GetIsNoAds());
}

void PlaySceneUIController::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void PlaySceneUIController::Start() {
    const PlayerStatistics& record = Record();
    SetItemCount(ItemType::Undo, record._rewindItemCount);
    SetItemCount(ItemType::LevelUp, record._levelUpItemCount);
    SetItemCount(ItemType::Clear, record._clearItemCount);
    // Runs before the two badge calls, so that they work from whatever it has changed in the
    // unlocks.
    RepairAgeUnlocks();
    SetAgeUnlockNoti();
    SetSpecialAgeUnlockNoti();
    StartRoutine(FirstPlay());
}

// The hooked listeners that need this controller hold a Ref to it and test it on each click, so a
// button that outlives the controller does not call into a dead object. Buttons that were not
// found are skipped.
void PlaySceneUIController::HookButtons() {
    auto hook = [this](const Ref<engine::Button>& button, const char* name, void (PlaySceneUIController::*handler)()) {
        if (button) button->onClick.AddListener(std::string("PlaySceneUIController.") + name, [self = Ref<PlaySceneUIController>(this), handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    hook(_scoreButton, "RankingButton", &PlaySceneUIController::OnRankingButton);
    hook(_noAdButton, "RemoveAdsButton", &PlaySceneUIController::OnRemoveAdsButton);
    for (int i = 0; i < 4; ++i) {
        if (!_itemButton[static_cast<size_t>(i)]) continue;
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        _itemButton[static_cast<size_t>(i)]->onClick.AddListener(
            "PlaySceneUIController.ItemButton" + std::to_string(i), [self = Ref<PlaySceneUIController>(this), i] {
                if (self) self->OnItemButton(i);
            });
    }
    hook(_levelUpCancelButton, "CancelButton", &PlaySceneUIController::OnLevelUpCancel);
    hook(_sortButton, "SortButton", &PlaySceneUIController::OnSortButton);
    hook(_buildingInfoButton, "BuildingInfoButton", &PlaySceneUIController::OnBuildingInfoButton);
    hook(_restartButton, "RestartButton", &PlaySceneUIController::OnRestartButton);
    hook(_shareButton, "CaptureButton", &PlaySceneUIController::OnCaptureButton);
    hook(_coverButton, "CoverButton", &PlaySceneUIController::OnCoverButton);
    hook(_resultRestartButton, "ResultRestartButton", &PlaySceneUIController::OnResultRestart);
    hook(_goNextAgeButton, "GoNextButton", &PlaySceneUIController::OnGoNextAge);
    hook(_rateButton, "RateButton", &PlaySceneUIController::OnRateButton);
    // Both share buttons run the same handler, which is not told which of them was pressed.
    hook(_resultInstaButton, "ShareInstagramButton", &PlaySceneUIController::OnShareButton);
    hook(_resultShareButton, "ShareOtherButton", &PlaySceneUIController::OnShareButton);
    // Needs no Ref to this controller, since the panel is looked up through its own shared pointer
    // at the time of the click.
    if (_settingButton)
        _settingButton->onClick.AddListener("PlaySceneUIController.SettingButton", [] {
            BuildingAudioManager::Play(kButtonSound);
            if (SettingUIController* settings = SettingUIController::_sharedInstance.Get()) settings->SetOnSettingUI();
        });
    if (_shopButton)
        _shopButton->onClick.AddListener("PlaySceneUIController.ShopButton", [] {
            BuildingAudioManager::Play(kButtonSound);
            if (ShopUIController* shop = ShopUIController::_sharedInstance.Get()) shop->SetOnSettingUI();
        });
    // For handlers that take an on/off flag: a click passes true, and the tab sound plays before
    // the controller is tested.
    auto tab = [this](const Ref<engine::Button>& button, const char* name, void (PlaySceneUIController::*open)(bool)) {
        if (button)
            button->onClick.AddListener(std::string("PlaySceneUIController.") + name, [self = Ref<PlaySceneUIController>(this), open] {
                BuildingAudioManager::Play(kTabSound);
                if (self) (self.Get()->*open)(true);
            });
    };
    tab(_ageSelectButton, "AgeButton", &PlaySceneUIController::SetOnOffAgeSelectUI);
    tab(_specialSelectButton, "SpecialAgeButton", &PlaySceneUIController::SetOnOffSpecialAgeSelectUI);
    tab(_moreGamesButton, "MoreGamesButton", &PlaySceneUIController::SetOnOffMoreGamesUI);
}

void PlaySceneUIController::Update() {
    // The debug key M: the wand as its button gives it, stock test included.
    if (!engine::Input::GetKeyDown(engine::KeyCode::M) || !PlaySceneManager::IsBoardInFront()) return;
    if (Record()._levelUpItemCount < 1) {
        if (ShopUIController* shop = ShopUIController::_sharedInstance.Get()) shop->SetOnSettingUI();
        return;
    }
    // The same pair of calls as for the wand button in OnItemButton. Nothing is charged yet; the
    // stock goes down when ReadWandTap raises a building.
    if (PlayBoardController* board = Board()) board->SetOnOffPlusItemBoard(true);
    if (PlaySceneManager* scene = Scene()) scene->SetOnOffEvolveMode(true);
    SetOnOffAdSortUI(false);
}

// --- score and layout ------------------------------------------------------------------------------

void PlaySceneUIController::SetScore(int score) {
    if (_scoreText) _scoreText->SetText(Utility::GetDecimalMarkNumber(score));
    const bool special = GameDataManager::GetSpeicalAdPlay() || GameDataManager::GetChinaAdPlay();
    if (!special && _restartButton) _restartButton->gameObject().SetActive(true);
    ChangeItemButtonColor(GameDataManager::PlayAge());
}

void PlaySceneUIController::SetBestScore(int score) {
    if (_bestScoreText) _bestScoreText->SetText(Utility::GetDecimalMarkNumber(score));
}

void PlaySceneUIController::ChangeItemButtonColor(int ageIndex) {
    const engine::Color color = ageIndex == 7 ? kChinaBrown : ageIndex == 6 ? kEgyptOrange : kFlatTeal;
    for (const auto& label : _itemCountText)
        if (label) label->SetColor(color);
}

// Writes the same labels as ChangeItemButtonColor, so the later call wins; RegenerateGame calls
// SetScore first and this afterwards. It goes by the selected age, not the age in play, and an
// index outside 0 to 7 leaves the colours alone.
void PlaySceneUIController::SetItemTextColor() {
    engine::Color color;
    switch (Record()._selectedAgeIndex) {
        case 0: case 1: case 2: color = Rgb(49, 150, 165); break;
        case 3: color = Rgb(90, 133, 85); break;
        case 4: color = Rgb(84, 131, 120); break;
        case 5: color = Rgb(56, 87, 133); break;
        case 6: color = Rgb(255, 163, 0); break;
        case 7: color = Rgb(211, 153, 100); break;
        default: return;
    }
    for (const auto& label : _itemCountText)
        if (label) label->SetColor(color);
}

void PlaySceneUIController::SetBuildingInfoButton(int currentCount, int maxCount, int newCount) {
    if (_buildingInfoAgeNameText) _buildingInfoAgeNameText->SetLocalizationString("Age_" + std::to_string(GameDataManager::PlayAge()));
    if (_ownedBuildingCountText) _ownedBuildingCountText->SetText(std::to_string(currentCount));
    if (_ageBuildingCountText) _ageBuildingCountText->SetText(" / " + std::to_string(maxCount));
    // A count of 7 out of 11 fills the bar to about 0.64; without the float casts the division
    // would give 0. A maximum of 0 leaves the bar as it was.
    if (_buildingProgressImage && maxCount != 0)
        _buildingProgressImage->SetFillAmount(static_cast<float>(currentCount) / static_cast<float>(maxCount));
    // Zero or a negative difference hides the badge, and the label then keeps its old number
    // unseen.
    const bool fresh = newCount > 0;
    if (_newBuildingNotiImage) _newBuildingNotiImage->SetEnabled(fresh);
    if (_newBuildingCountText) {
        _newBuildingCountText->SetEnabled(fresh);
        if (fresh) _newBuildingCountText->SetText(std::to_string(newCount));
    }
}

// The age and remove-ads buttons are not part of this group and keep their state.
void PlaySceneUIController::SetVisibleItemButtons(bool isOn) {
    if (_shopButton) _shopButton->gameObject().SetActive(isOn);
    Panels::SetActive(_itemButtonAnchor, isOn);
    if (_moreGamesButton) _moreGamesButton->gameObject().SetActive(isOn);
    if (_specialSelectButton) _specialSelectButton->gameObject().SetActive(isOn);
}

// One-way for the remove-ads button: true hides it, but false does not show it again. The bottom
// bar moves both ways, between the two heights set in Awake.
void PlaySceneUIController::SetNoAdUIMode(bool isOn) {
    if (isOn && _noAdButton) _noAdButton->gameObject().SetActive(false);
    if (_bottomUIAnchor)
        _bottomUIAnchor->transform().SetLocalPosition({0.0f, isOn ? _bottomUI_no_ads_posY : _bottomUI_normal_posY, 0.0f});
}

void PlaySceneUIController::SetShopButton(bool isOn, float delay) {
    if (delay < 0.1f) {
        if (_shopButton) _shopButton->gameObject().SetActive(isOn);
    } else if (delay > 0.1f) {
        StartRoutine(ShowShopLater(delay));
    }
}

engine::Routine PlaySceneUIController::ShowShopLater(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Tested again after the wait, because the button may be gone by then.
    if (_shopButton) _shopButton->gameObject().SetActive(true);
}

// Index 0 stands for normal play and 1 for the wand mode, as SetOnOffItemButtonLevelUpState passes
// them. The index also selects the icon, while the text treats any value other than 0 as the wand.
void PlaySceneUIController::PlayHelpUIAction(int index) {
    if (_helpUIAnchorTemp)
        if (auto* animation = _helpUIAnchorTemp->GetComponent<engine::Animation>()) animation->Play("Help_Test");
    if (_gameHelpIconImage) _gameHelpIconImage->SetSprite(index, true);
    if (_gameHelpText)
        BuildingLocalizationManager::GetSharedInstance()->SetLabelLocalization(index == 0 ? "Main_Text" : "Main_Text_Wand",
                                                                              false, _gameHelpText.Get());
}

engine::Routine PlaySceneUIController::FirstPlay() {
    co_await engine::WaitForSeconds(kFirstPlayWait);
    // The first run settles on control mode 1 with the pad hidden and then clears its flag, so
    // that later runs take the other branch. The daily bonus sits in that branch, so this routine
    // does not open it during the first run.
    if (GameDataManager::GetIsFirstPlay()) {
        GameDataManager::SetController(1);
        if (ControllerManager* pad = ControllerManager::_sharedInstance.Get()) pad->SetVisible(false);
        GameDataManager::SetIsFirstPlay(false);
    } else if (DailyBonusUIController* bonus = DailyBonusUIController::_sharedInstance.Get();
               bonus && bonus->CheckIsDailyBonus()) {
        bonus->SetOnOff(true);
    }
}

void PlaySceneUIController::OnRankingButton() {
    BuildingAudioManager::Play(kButtonSound);
    engine::Social& social = engine::Services::social();
    if (social.localUser().authenticated) {
        social.ShowLeaderboardUI();
        return;
    }
    // A signed-out player is asked to sign in, and the leaderboard opens only if that succeeds.
    // The callback captures nothing, so it does not depend on this controller still existing when
    // the answer arrives.
    social.Authenticate([](bool signedIn) {
        if (signedIn) engine::Services::social().ShowLeaderboardUI();
    });
}

// The game has no purchase of its own: the button hands over to the app's remove-ads purchase.
// The overlay goes down as soon as the call returns; the purchase ends with the shell's toast.
void PlaySceneUIController::OnRemoveAdsButton() {
    LoadingUIController::Show(true);
    MainAll::RemoveAds();
    LoadingUIController::Show(false);
}

void PlaySceneUIController::OnCaptureButton() {
    engine::Debug::Log("Share Button Click");
    SetOnFlashUIAction(true);
}

void PlaySceneUIController::SetOnFlashUIAction(bool isPlaying) { StartRoutine(Flash(isPlaying)); }

// Shows the flash for kFlashTime, takes it away, then opens the polaroid card and hides the item
// buttons. The flash object can vanish during the wait, hence the second test. isPlaying has no
// effect here beyond being handed to the card.
engine::Routine PlaySceneUIController::Flash(bool isPlaying) {
    ControllerManager::ShowForPadControl(false);
    if (_flashEffectObj) {
        Panels::Show(*_flashEffectObj, true);
        // The animation sits on the child named Set, not on the effect node itself.
        if (engine::Transform* set = _flashEffectObj->transform().Find("Set"))
            if (auto* animation = set->gameObject().GetComponent<engine::Animation>()) animation->Play("CameraFlash");
    }
    co_await engine::WaitForSeconds(kFlashTime);
    if (_flashEffectObj) Panels::Show(*_flashEffectObj, false);
    if (PolaroidUIController* card = PolaroidUIController::_sharedInstance.Get()) card->SetOnUI(isPlaying);
    SetVisibleItemButtons(false);
}

void PlaySceneUIController::OnBuildingInfoButton() {
    BuildingAudioManager::Play(kButtonSound);
    const int age = GameDataManager::PlayAge();
    GameDataManager* data = GameDataManager::GetSharedInstance();
    const auto a = static_cast<size_t>(age);
    // Opening the collection counts the buildings so far as seen. With an index of 6 and 4 seen
    // the badge was 2; now 6 - 6 gives 0, also when RegenerateGame works it out again.
    data->_currentUnlockBuildingCount[a] = data->_playerStat._unlockBuildingIndex[a];
    SetBuildingInfoButton(data->_playerStat._unlockBuildingIndex[a] + 1, Constants::WonderLevel(age), 0);
    if (BuildingInfoUIController* collection = BuildingInfoUIController::_sharedInstance.Get()) {
        collection->SetAgeBuildingState(age);
        collection->SetOnOffUI(true);
    }
}

// --- items ----------------------------------------------------------------------------------------

void PlaySceneUIController::SetItemCount(ItemType itemType, int count) {
    if (const auto& label = _itemCountText[static_cast<size_t>(itemType)]) label->SetText(std::to_string(count));
}

void PlaySceneUIController::SetItemButtonInteractable(ItemType itemType, bool interactable) {
    if (const auto& button = _itemButton[static_cast<size_t>(itemType)]) button->SetInteractable(interactable);
}

// The cancel button is a child of the strip, so it travels along when the strip slides by kAway
// towards negative x. The help line switches at the same moment, to the wand text or back.
void PlaySceneUIController::SetOnOffItemButtonLevelUpState(bool isOn) {
    PlayHelpUIAction(isOn ? 1 : 0);
    if (_itemButtonAnchor)
        engine::LocalMoveXTween(_itemButtonAnchor->transform(), isOn ? -kAway : 0.0f, kStripSlide)
            .SetEase(engine::Ease::InOutQuad);
}

void PlaySceneUIController::OnItemButton(int index) {
    PlayerStatistics& record = Record();
    GameDataManager* data = GameDataManager::GetSharedInstance();
    PlayBoardController* board = Board();
    PlaySceneManager* scene = Scene();
    const int stock = index == 0 ? record._rewindItemCount : index == 1 ? record._levelUpItemCount : record._clearItemCount;
    // An empty stock leads to the shop and leaves the board untouched.
    if (stock < 1) {
        if (ShopUIController* shop = ShopUIController::_sharedInstance.Get()) shop->SetOnSettingUI();
        return;
    }
    if (!board || !scene) return;
    switch (index) {
        case 0:
            BuildingAudioManager::Play(PlaySceneManager::kMoveSound);
            board->UndoPlayBoard();
            record._rewindItemCount -= 1;
            data->SaveData(false);
            SetItemCount(ItemType::Undo, record._rewindItemCount);
            // One remaining state counts as nothing to go back to; RegenerateGame applies the same
            // limit when it asks for more than one.
            if (board->GetPrevStateCount() == 1) SetItemButtonInteractable(ItemType::Undo, false);
            break;
        case 1:
            // No charge and no SaveData here: the player can still back out through
            // OnLevelUpCancel, and ReadWandTap takes the item once a building is raised.
            board->SetOnOffPlusItemBoard(true);
            scene->SetOnOffEvolveMode(true);
            break;
        case 2:
            BuildingAudioManager::Play("Sounds/SFX/broom");
            board->ClearLevel1_Level2();
            record._clearItemCount -= 1;
            data->SaveData(false);
            SetItemCount(ItemType::Clear, record._clearItemCount);
            // Asked again, since the board may now hold nothing more for this item to remove.
            SetItemButtonInteractable(ItemType::Clear, board->CheckPossibleClearItem());
            break;
        default:
            BuildingAudioManager::Play("Sounds/SFX/broom");
            board->SortBuilding();
            data->SaveData(false);
            // Leaves before the call at the end, which the other three cases reach to slide the
            // sort offer out.
            return;
    }
    SetOnOffAdSortUI(false);
}

// Costs nothing. Ending the mode in the scene also slides the strip back and restores the help
// text, through SetOnOffItemButtonLevelUpState.
void PlaySceneUIController::OnLevelUpCancel() {
    BuildingAudioManager::Play(kButtonSound);
    if (PlaySceneManager* scene = Scene()) scene->SetOnOffEvolveMode(false);
    if (PlayBoardController* board = Board()) board->SetOnOffPlusItemBoard(false);
}

// The running slide is stopped by name first, so that two slides in opposite directions do not
// both write the position. SortSlide starts from the current height, which lets a reversal carry
// on from where the strip is.
void PlaySceneUIController::SetOnOffAdSortUI(bool isOn) {
    StopRoutine("SortSlide");
    StartRoutine("SortSlide", SortSlide(isOn));
}

engine::Routine PlaySceneUIController::SortSlide(bool isOn) {
    // Set before the node is tested, so the flag follows the request even when there is no strip
    // to move.
    _isSortUIOn = isOn;
    engine::RectTransform* rect = RectOf(_sortUIAnchor);
    if (!rect) co_return;
    Ref<engine::RectTransform> ref = rect;
    const float start = rect->anchoredPosition().y;
    const float target = isOn ? kSortIn : kSortOut;
    // t grows by 2 per second, so the slide takes half a second.
    for (float t = 0.0f; t < 1.0f; t += 2.0f * engine::Time::deltaTime()) {
        if (!ref) co_return;
        // Fast at first, then slowing towards the target. From -260 to 390 at t = 0.5 the added
        // part is -650 * 0.5 * -1.5 = 487.5, which puts the strip at 227.5, already three quarters
        // of the way.
        ref->SetAnchoredPosition({0.0f, start - (target - start) * t * (t - 2.0f)});
        co_await engine::NextFrame{};
    }
    // The loop ends without drawing t = 1, so the exact target is set here.
    if (ref) ref->SetAnchoredPosition({0.0f, target});
}

// The offered sort is free: no stock is read or charged, but the record marks the offer as used.
// The snapshot follows the sort, so that the history entry holds the sorted board, and SaveData
// comes after both changes.
void PlaySceneUIController::OnSortButton() {
    BuildingAudioManager::Play(kButtonSound);
    SetOnOffAdSortUI(false);
    LoadingUIController::Show(true);
    GameDataManager* data = GameDataManager::GetSharedInstance();
    data->_playerStat._isAdViewSort = true;
    if (PlayBoardController* board = Board()) {
        board->SortBuilding();
        board->SaveCurrentBuildingState();
    }
    data->SaveData(false);
    LoadingUIController::Show(false);
}

// Adds one of each item and then refreshes the labels from the record. Whether the undo and clear
// buttons can be pressed is left alone, as that depends on the board and not on the stock.
void PlaySceneUIController::RewardVideoItem() {
    PlayerStatistics& record = Record();
    record._rewindItemCount += 1;
    record._clearItemCount += 1;
    record._levelUpItemCount += 1;
    SetItemCount(ItemType::Clear, record._clearItemCount);
    SetItemCount(ItemType::LevelUp, record._levelUpItemCount);
    SetItemCount(ItemType::Undo, record._rewindItemCount);
    GameDataManager::GetSharedInstance()->SaveData(true);
}

}  // namespace skorvel::building2048

#pragma once
// The play scene's heads-up display: the top bar (score, best score, leaderboard, remove-ads and
// the three tabs with their side panels), the item strip and the one-time sort offer, the help
// strip, the bottom bar (building collection, restart, settings, capture), the shop button, the
// result screen with every restart path, the rate banner, the cover button and the camera flash.
//
// Every node is found by name under the HUD root when the scene starts; the moving groups are
// full-screen nodes at (0, 0) whose content sits inside them.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace skorvel::building2048 {

class SpriteChangeController;
class TextLocalizationController;

class PlaySceneUIController : public engine::Behaviour {
public:
    enum class ItemType { Undo = 0, LevelUp = 1, Clear = 2 };

    static constexpr const char* kButtonSound = "Sounds/SFX/button";
    static constexpr const char* kTabSound = "Sounds/SFX/button";
    static constexpr float kSideOffset = -406.0f;
    static constexpr float kAway = 1500.0f;

    static engine::Ref<PlaySceneUIController> _sharedInstance;

    // Top bar.
    engine::Ref<engine::GameObject> _mainUIAnchor, _topUIAnchor, _scoreUIAnchor;
    engine::Ref<engine::Button> _scoreButton, _noAdButton;
    engine::Ref<engine::Text> _scoreText, _bestScoreText;
    engine::Ref<engine::GameObject> _saleAdImage, _normalAgeLine, _specialAgeLine, _moreGamesLine;
    // Tabs.
    engine::Ref<engine::Button> _ageSelectButton, _specialSelectButton, _moreGamesButton;
    engine::Ref<engine::GameObject> _ageButtonOn, _ageButtonOff, _updateNotiObj, _notiImage;
    engine::Ref<engine::Text> _notiText;
    engine::Ref<engine::GameObject> _specialAgeButtonOn, _specialAgeButtonOff, _specialUpdateNotiObj,
        _specialUpdateNotiAnimation, _specialNotiImage;
    engine::Ref<engine::Text> _specialNotiText;
    engine::Ref<engine::GameObject> _moreGamesButtonOn, _moreGamesButtonOff;
    // Items.
    engine::Ref<engine::GameObject> _itemUIAnchor, _itemButtonAnchor;
    std::array<engine::Ref<engine::Button>, 4> _itemButton{};
    std::array<engine::Ref<engine::Text>, 4> _itemCountText{};
    engine::Ref<engine::Button> _levelUpCancelButton;
    // Help strip.
    engine::Ref<engine::GameObject> _helpUIAnchor, _helpUIAnchorTemp;
    engine::Ref<engine::Text> _gameHelpText;
    engine::Ref<SpriteChangeController> _gameHelpIconImage;
    // Bottom bar.
    engine::Ref<engine::GameObject> _bottomUIAnchor;
    engine::Ref<engine::Button> _buildingInfoButton;
    engine::Ref<TextLocalizationController> _buildingInfoAgeNameText;
    engine::Ref<engine::Text> _ownedBuildingCountText, _ageBuildingCountText, _newBuildingCountText;
    engine::Ref<engine::Image> _buildingProgressImage, _newBuildingNotiImage;
    engine::Ref<engine::Button> _restartButton, _settingButton, _shareButton;
    engine::Ref<engine::GameObject> _sortUIAnchor;
    engine::Ref<engine::Button> _sortButton;
    engine::Ref<engine::Button> _shopButton, _coverButton;
    engine::Ref<engine::GameObject> _flashEffectObj;
    // Result screen and rate banner.
    engine::Ref<engine::GameObject> _resultUIAnchor, _resultShareUI, _rateUIAnchor;
    engine::Ref<engine::Text> _resultScoreText;
    engine::Ref<engine::Button> _resultRestartButton, _goNextAgeButton, _resultInstaButton, _resultShareButton,
        _rateButton;

    float _bottomUI_normal_posY = 0.0f;
    float _bottomUI_no_ads_posY = -96.0f;
    bool _isResultUI = false;
    bool _isSortUIOn = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Score and layout.
    void SetScore(int score);
    void SetBestScore(int score);
    void ChangeItemButtonColor(int ageIndex);
    void SetItemTextColor();
    void SetBuildingInfoButton(int currentCount, int maxCount, int newCount);
    void SetVisibleItemButtons(bool isOn);
    void SetNoAdUIMode(bool isOn);
    void SetShopButton(bool isOn, float delay);
    void PlayHelpUIAction(int index);
    void SetOnFlashUIAction(bool isPlaying);

    // Items.
    void SetItemCount(ItemType itemType, int count);
    void SetItemButtonInteractable(ItemType itemType, bool interactable);
    void SetOnOffItemButtonLevelUpState(bool isOn);
    void SetOnOffAdSortUI(bool isOn);
    void RewardVideoItem();
    void OnItemButton(int index);

    // Result and restarts.
    void SetResultUIState(bool isNextAge);
    void CancelSpecialAdButton();
    void SetGameUIState();

    // Tabs and notices.
    void SetOnOffAgeSelectUI(bool isOn);
    void SetOnOffSpecialAgeSelectUI(bool isOn);
    void SetOnOffMoreGamesUI(bool isOn);
    void SetOnOffChinaSelectUI();
    void SetOnOffEgyptSelectUI();
    void SetAgeUnlockNoti();
    void SetSpecialAgeUnlockNoti();
    void AgeSelectUIBackButtonEvent() { SetOnOffAgeSelectUI(false); }
    void SpecailAgeSelectUIBackButtonEvent() { SetOnOffSpecialAgeSelectUI(false); }
    void MoreGamesUIBackButtonEvent() { SetOnOffMoreGamesUI(false); }
    // The age tab's side: the age selection marks an age as chosen and closes it.
    static void RepairAgeUnlocks();

    static int ItemCount(ItemType itemType);

private:
    enum class Tab { Age, Special, MoreGames };
    void HookButtons();
    void OnRestartButton();
    void OnResultRestart();
    void OnGoNextAge();
    void OnRateButton();
    void OnShareButton();
    void OnCaptureButton();
    void OnBuildingInfoButton();
    void OnLevelUpCancel();
    void OnSortButton();
    void OnRankingButton();
    void OnRemoveAdsButton();
    void OnCoverButton();
    void ConfirmRestart();
    void ShowTab(Tab tab);
    void CloseSide(Tab tab);
    void OpenSide(Tab tab);
    void MarkTab(Tab tab);
    void RestoreTopBar();
    engine::Routine FirstPlay();
    engine::Routine ShowShopLater(float delay);
    engine::Routine SortSlide(bool isOn);
    engine::Routine CountUp(bool isNextAge);
    engine::Routine RateRise();
    engine::Routine RestoreLayout();
    engine::Routine MusicBack();
    engine::Routine Flash(bool isPlaying);
    engine::Routine TabsOff();
    engine::Routine CloseMoreGamesLater(float delay);
    // Where the result screen's moves take the remove-ads button and the tabs from, to bring them back.
    std::array<float, 4> _topBarRestX{};
};

}  // namespace skorvel::building2048

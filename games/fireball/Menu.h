#pragma once
// The start overlay over the freshly built level: play, the fold-out settings with the sound and
// haptics toggles, the skins, the world map, a rate link and the two arrows that step the stored
// level. Every scene start also keeps a small day-streak record.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace skorvel::fireball {

class Menu : public engine::Behaviour {
public:
    static engine::Ref<Menu> instance;
    static constexpr float kPanelGrowTime = 0.15f;
    static constexpr float kPanelStagger = 0.08f;
    static constexpr float kPanelRowStep = 40.0f;
    static constexpr int kVideoGems = 50;
    static constexpr double kStreakHours = 48.0;

    engine::Ref<engine::Image> VolumeCrossAB, HapticCrossAB;
    engine::Ref<engine::GameObject> SettingsPanelAB, SkinsBtnObjAB, CartBtnObj, LeaderboardBtnObjAB, MapBtn, CanvasObj,
        BuyPopupObj, ExclimationObj;
    // The other button layout, hidden at start.
    engine::Ref<engine::GameObject> VolumeCross, HapticCross, SettingsPanel, SkinsBtnObj, LeaderboardBtnObj,
        RemoveAdsBtnObj, HeartBtnObj;

    void Awake() override;
    void Start() override;

    void EnableObj(bool isEnable);
    void PlayBtn();
    void SettingsBtn();
    void CloseSettingsBtn();
    void VolumeBtn();
    void HapticBtn();
    void SetVolumeBtn();
    void SetHapticBtn();
    void RightBtnClick();
    void LeftBtnClick();
    void MapScreenBtn();
    void BallSkinBtn();
    void HeartBtn();
    void NoAdsBtn();
    void CancelBtnBuyPopUp();
    void RateBtn();
    void SuccessRewardedVideoAd(bool isSuccess);
    void AssignInstance();
    void MyBannerDisplayedCallback(float);
    // Bound in the scene, with nothing to do.
    void SkinBtn() {}
    void LeaderboardBtn() {}
    void BuyBtnBuyPopUp() {}
    void RestoreBtn() {}
    void GDPRBtn() {}
    void CloseSpecialPack() {}
    void BuySpecialPackBtn() {}
    void CartBtnClick() {}
    void ShowRewardedVideoAdForGems() {}
    void ABTestBtnClick() {}
    void EnableSpecialPack() {}
    void RemoteSettingsUpdated() {}
    void EnableBanner() {}

    // The day streak, run at every scene start.
    static void UpdateDayStreak();
};

}  // namespace skorvel::fireball

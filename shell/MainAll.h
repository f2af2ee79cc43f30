#pragma once
// The hub "MainMenuGame": one Play handler per mini-game, the rate, social, remove-ads and restore
// buttons, and the back path every game scene's back button calls. The handlers use no hub state,
// so they are class-level and other scenes call them too.
#include "platform/core/Component.h"

namespace skorvel {

class MainAll : public engine::Behaviour {
public:
    // Game indexes: the value the ad layer routes rewards by.
    static constexpr int _PlaySkorvel = 0;
    static constexpr int _PlayBallDwon = 1;
    static constexpr int _PlayFireBall = 2;
    static constexpr int _PlayWater = 3;
    static constexpr int _PlayZib = 4;
    static constexpr int _PlayBuilding2048 = 5;
    static constexpr int _PlayMerger13 = 6;
    static constexpr int _PlaySnake = 7;

    // The game last started from the hub; 0 until one is, never reset on the way back.
    static int _indexGame;

    static constexpr const char* kHubScene = "MainMenuGame";
    static constexpr const char* kReturnScene = "LoadingBackMM";

    // Hides the restore button: it exists for Apple platforms only.
    void Start() override;

    static void PlaySkorvel();
    static void PlayBallDown();
    static void PlayFireBall();
    static void PlayWaterBall();
    static void PlayZibBall();
    static void PlayBuilding2018();
    static void PlayMerger13();
    static void PlaySnake();

    static void BackMM();

    static void RemoveAds();
    static void RestoreAdsIOS();
    static void Rating();
    static void Rating2();
    static void GoToFacebook();
};

}  // namespace skorvel

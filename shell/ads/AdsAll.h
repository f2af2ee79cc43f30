#pragma once
// The ad layer every game calls: interstitial pacing (what fills a slot, if anything), rewarded
// videos and the hand-back of each reward to the running game by game index, and the flags it
// owns (ads removed, first interstitial, first start-up).
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace skorvel {

class AdsAll : public engine::Behaviour {
public:
    static engine::Ref<AdsAll> Instance;

    static constexpr const char* keyRemoveAds = "RemoveAds1";
    static constexpr const char* firstInterstitial_keySave = "AdsManager_FirstInterstitial8";
    static constexpr const char* __FIRSTTIMETOPLAY = "FIRSTTIMETOPLAYZZZ";

    static constexpr double firstDelayBetweenInterstitial = 60.0;
    static constexpr double delayBetweenInterstitial = 45.0;
    static constexpr float _maxTimeRequestIntern = 30.0f;
    static constexpr float _MaxTimeRequestVideo = 7.0f;
    // The 4th and 11th slot of a run ask for a rating; the 3rd prefers a house interstitial.
    static constexpr int kRateSlotA = 3;
    static constexpr int kRateSlotB = 10;
    static constexpr int kHouseSlot = 2;

    // Values read as true only when exactly 1.
    static bool _RemoveAds();
    static void Set_RemoveAds(bool removed);
    static bool FirstInterstitial();
    static void SetFirstInterstitial(bool first);
    static bool FirstimeToPlayGame();
    static void SetFirstimeToPlayGame(bool first);

    engine::Ref<engine::GameObject> _BoderBanner;  // scene data
    float _timeRequestIntern = 0.0f;               // scene data may start it elsewhere

    engine::DateTime lastInterstitialTime;
    bool _isFirestTimeCheck = true;
    int _countToShowMyAds = 0;
    bool _removeFullScreenIn1Section = false;
    float _timeRequestVideo = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowInterstitial();
    void ShowInterstitialNoDelay() { ShowInterstitial(); }
    bool CheckVideoAvailable();
    void ShowVideo();
    void RequestVideo();

    // The adapter's reward and close events end here, at the end of the frame they came in.
    engine::Routine ReWardVideoDelay();
    engine::Routine ReWardVideoFailDelay();
    void ReWardVideo();
    void ReWardVideoFail();

    // Kept though nothing calls them.
    void GoToStore();
    void RequestInterstitial() {}
    engine::Routine RequestInterstitialDelay();
    engine::Routine RequestVideoDelay();

private:
    void ShowHouseInterstitial();
};

}  // namespace skorvel

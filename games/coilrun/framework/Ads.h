#pragma once
// The framework's ad glue inside a game scene. AdsManager paces interstitial opportunities and
// passes a paced one on to the hub's ad layer, which applies its own pacing and the remove-ads
// purchase. The call manager forwards to an exchangeable ad caller; no network caller exists in
// this app, so the base caller does nothing and reports everything available.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace skorvel::OruAds {

class AdsManager : public engine::Behaviour {
public:
    static constexpr const char* firstInterstitial_keySave = "AdsManager_FirstInterstitial";

    bool debug_testInterstitial = false;
    int interstitialFrequency = 1;
    float firstDelayBetweenInterstitial = 60.0f;
    float delayBetweenInterstitial = 30.0f;
    int interstitialOpportunityCount = 0;
    bool rewardedVideoInProgress = false;
    engine::DateTime lastInterstitialTime;
    std::function<void(bool)> _onRewardedAdEnd;

    static engine::Event<bool> onRewardedAdEnd;
    static engine::Event<bool> onShowBanner;

    static AdsManager* Instance() { return instance.Get(); }
    bool RewardedAdAvailable() const;
    float DelayBetweenInterstitial() const;
    static bool FirstInterstitial();
    void NotifyInterstitialPlacementOpportunity();
    bool ShowInterstitial();
    void ShowRewardedAd(std::function<void(bool)> onEnd);
    void ShowBanner(bool visible);
    void ClearInterstitialCounter() { interstitialOpportunityCount = 0; }
    float GetElapsedTimeSinceLastInterstitial() const;
    void SaveLastInterstitialTime();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnRewardedAdEnd(bool success);
    void OnRemoveAds();
    // The scene's remove-ads flag; a scene without its manager shows ads, with one warning.
    bool AdsRemovedInScene();
    // Each missing piece is told once, not at every call.
    bool _warnedNoRemoveAds = false;
    bool _warnedNoCallsForInterstitial = false;
    static engine::Ref<AdsManager> instance;
};

// A per-scene remove-ads flag, independent of the hub's purchase.
class RemoveAdsManager : public engine::Behaviour {
public:
    static constexpr const char* adsRemoved_saveKey = "AdsRemoved";
    static engine::Event<> onRemoveAds;
    static bool debug_ForceRemoveAds;

    bool adsRemoved = false;

    static RemoveAdsManager* Instance() { return instance.Get(); }
    bool AdsRemoved() const { return adsRemoved || debug_ForceRemoveAds; }
    static bool AdsRemovedSave();
    // Bound to a scene control; writes a debug line only.
    void RemoveAds();

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<RemoveAdsManager> instance;
};

class AdsCaller : public engine::Behaviour {
public:
    std::function<void(bool)> onRewardedAdEnd;

    virtual bool BannerAvailable() const { return true; }
    virtual bool InterstitialAvailable() const { return true; }
    virtual bool RewardedAdAvailable() const { return true; }
    virtual void ShowInterstitial() {}
    virtual void ShowBanner(bool /*visible*/) {}
    virtual void DestroyBanner() {}
    virtual void ShowRewardedAd() {}
    virtual void NotifyRewardAdEnd(bool success) {
        if (onRewardedAdEnd) onRewardedAdEnd(success);
    }
    virtual void Initialize() {}
    virtual void Terminate() {}
    void ShowRewardedAd(std::function<void(bool)> onEnd) {
        onRewardedAdEnd = std::move(onEnd);
        ShowRewardedAd();
    }
};

class AdsCallManager : public engine::Behaviour {
public:
    std::function<void(bool)> onRewardAdEnd;
    engine::Ref<AdsCaller> caller;

    static AdsCallManager* Instance() { return instance.Get(); }
    AdsCaller* Caller() const { return caller.Get(); }
    bool BannerAvailable() const;
    bool InterstitialAvailable() const;
    bool RewardedAdAvailable() const;
    void Select(AdsCaller* newCaller);
    void ShowRewardedAd(std::function<void(bool)> onEnd);
    void ShowInterstitial();
    void ShowBanner(bool visible);
    void DestroyBanner();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnRewardAdEnd(bool success);
    static engine::Ref<AdsCallManager> instance;
};

class AdsCallerSelector : public engine::Behaviour {
public:
    virtual bool ShouldSelect() const { return false; }
    void Start() override;
};

class AdsCallerSelector_Always : public AdsCallerSelector {
public:
    bool ShouldSelect() const override { return true; }
};

class AdsCallerSelector_ByRuntimePlatform : public AdsCallerSelector {
public:
    bool invert = false;
    std::vector<engine::RuntimePlatform> runtimePlatforms;
    bool ShouldSelect() const override;
};

}  // namespace skorvel::OruAds

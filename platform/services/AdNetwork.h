#pragma once
// The ad network as the ad layer sees it: one banner, one interstitial and one rewarded video at a
// time. Every event is raised on the main thread in the input phase of a frame.
#include <functional>
#include <string>

#include "platform/core/Event.h"

namespace engine {

enum class BannerPosition { Top, Bottom };
enum class AdFormat { Banner, Interstitial, Rewarded };

const char* AdFormatName(AdFormat format);

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& appId, std::function<void()> onInitialized) = 0;
    virtual bool isInitialized() const = 0;

    // A new load replaces the earlier banner; it shows once loaded while ShowBanner is in effect.
    virtual void LoadBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool isBannerVisible() const = 0;

    // Each load starts a fresh ad of its format: the earlier one, loaded or not, is dropped.
    // Showing needs a loaded ad and consumes it; without one it logs and returns false.
    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual bool ShowInterstitial() = 0;
    virtual void LoadRewarded(const std::string& unitId) = 0;
    virtual bool IsRewardedLoaded() const = 0;
    virtual bool ShowRewarded() = 0;
    // A full-screen ad covers the app from its show until its close event.
    virtual bool IsShowing() const = 0;

    Event<> onBannerLoaded;
    Event<const std::string&> onBannerFailedToLoad;
    Event<> onInterstitialLoaded;
    Event<const std::string&> onInterstitialFailedToLoad;
    Event<> onInterstitialOpened;
    Event<> onInterstitialClosed;
    Event<> onRewardedLoaded;
    Event<const std::string&> onRewardedFailedToLoad;
    Event<> onRewardedOpened;
    Event<const std::string&, double> onUserEarnedReward;  // reward type, amount
    Event<> onRewardedClosed;
};

}  // namespace engine

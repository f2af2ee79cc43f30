#pragma once
// The ad network as the ad layer sees it: one banner, one interstitial and one rewarded video at a
// time. Every event is raised on the main thread in the input phase of a frame.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace engine {

enum class BannerPosition { Top, Bottom };
enum class AdFormat { Banner, Interstitial, Rewarded };

const char* AdFormatName(AdFormat format);

// What a load asks of the network beyond its unit: targeting the network may use to pick an ad.
struct AdRequest {
    enum class Gender { Unknown, Male, Female };
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    Gender gender = Gender::Unknown;
    std::optional<int> birthYear, birthMonth, birthDay;
    std::optional<bool> childDirected;  // unset: the request says nothing about it
    std::map<std::string, std::string> extras;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& appId, std::function<void()> onInitialized) = 0;
    virtual bool isInitialized() const = 0;
    // Starts the adapter through which a second network fills this one's requests.
    virtual void StartMediation(const std::string& adapter) = 0;

    // A new load replaces the earlier banner; it shows once loaded while ShowBanner is in effect.
    virtual void LoadBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool isBannerVisible() const = 0;

    // Each load starts a fresh ad of its format: the earlier one, loaded or not, is dropped.
    // Showing needs a loaded ad and consumes it; without one it logs and returns false.
    virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request = {}) = 0;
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

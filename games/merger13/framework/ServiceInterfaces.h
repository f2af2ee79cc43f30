/*
 * Declares abstract interfaces so that callers can use ads, purchases, scores, missions, sharing
 * and time without naming an implementation. ServicesManager holds several of them in shared
 * pointers and hands out plain ones. Outcomes that may come later are reported through function
 * objects: Callback carries nothing, ResultCallback carries a bool. The virtual destructors let an
 * implementation be destroyed through a pointer to its interface.
 */
#pragma once
// The services the layer can hand out. Only the ad, reward, analytics and native ones, the time
// server, the A/B test and the daily missions have implementations, and the game itself uses
// none of them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/merger13/framework/ServicesConfig.h"
#include "platform/core/Clock.h"

namespace skorvel::merger13 {

using Callback = std::function<void()>;
using ResultCallback = std::function<void(bool)>;

// ServicesManager::InitServices creates the implementation only when ads are asked for. Before
// that ServicesManager::Ads() returns null, so a caller has to test the pointer first.
class IAdsService {
public:
    virtual ~IAdsService() = default;
    // InitServices passes a temporary here, so an implementation must copy whatever it needs after
    // the call and must not keep the reference.
    virtual void Init(const AdsConfig& config) = 0;
    virtual void ShowFullAds(Callback closeCallback) = 0;
    virtual void LoadFullAds(Callback loadedCallback) = 0;
    virtual bool IsFullAdsLoaded() = 0;
    virtual void LoadAndShowBannerBot() = 0;
    virtual void LoadAndShowBannerTop() = 0;
    virtual void LoadBannerBot() = 0;
    virtual void LoadBannerTop() = 0;
    virtual void ShowBanner(bool isRefreshBanner) = 0;
    virtual void HideBanner() = 0;
    virtual void RefreshBanner() = 0;
    virtual void ShutDown() = 0;
};

class IAdsRewardService {
public:
    virtual ~IAdsRewardService() = default;
    virtual void Init() = 0;
    // Both callbacks have the same type, so swapped arguments still compile; the one for the
    // earned reward comes first.
    virtual void ShowAds(Callback rewardCallback, Callback notRewardCallback) = 0;
    virtual bool IsAdsAvailable() = 0;
};

class IAnalyticABTestService {
public:
    virtual ~IAnalyticABTestService() = default;
    // The list comes as a plain pointer, so no ownership passes with it. Its elements are shared
    // pointers, and copying them is enough to keep the configurations alive. The install check is
    // a function, not a bool, so it can be evaluated when the answer is needed.
    virtual void SetUpTest(const std::vector<std::shared_ptr<ABTestConfig>>* configs, int versionCode,
                           std::function<bool()> funcIsNewInstall) = 0;
    virtual void SetLogAnalytic(std::function<void(const std::string&)> actionLog) = 0;
    virtual bool IsActive(const std::string& key) = 0;
    virtual int GetValue(const std::string& key) = 0;
    // The result shares ownership and can be empty, so test it before reading a field.
    virtual std::shared_ptr<ABTestConfig> GetConfig(const std::string& key) = 0;
};

class IAnalyticEvent {
public:
    virtual ~IAnalyticEvent() = default;
    virtual void Init() = 0;
    // A std::map holds one value per name and iterates in name order, so duplicate parameters and
    // the order of insertion do not survive.
    virtual void PushEvent(const std::string& eventName, const std::string& value,
                           const std::map<std::string, std::string>& parameters) = 0;
};

// Missions are addressed by string key. DailyMissionConfig carries the fixed side (progress
// needed, reward, skip cost), MissionData the changing side (value, done, claimed).
class IDailyMissionService {
public:
    virtual ~IDailyMissionService() = default;
    virtual void SetConfig(const std::vector<std::shared_ptr<DailyMissionConfig>>& configs) = 0;
    virtual void AddValue(const std::string& key, int value) = 0;
    virtual void SetValue(const std::string& key, int value) = 0;
    virtual void SetValueIfHigher(const std::string& key, int value) = 0;
    virtual int GetValue(const std::string& key) = 0;
    virtual int GetConditionValue(const std::string& key) = 0;
    virtual bool IsProgressDone(const std::string& key) = 0;
    virtual bool IsClaimedReward(const std::string& key) = 0;
    virtual bool IsRewardUnClaim(const std::string& key) = 0;
    virtual void ClaimReward(const std::string& key) = 0;
    virtual int GetReward(const std::string& key) = 0;
    virtual int GetSkipCost(const std::string& key) = 0;
    virtual bool IsCanSkip(const std::string& key) = 0;
    virtual int64_t GetSecondsRemainTime() = 0;
    virtual void SaveData() = 0;
};

class IDebugLogService {
public:
    virtual ~IDebugLogService() = default;
    virtual void Log(const std::string& message) = 0;
    virtual void Error(const std::string& message) = 0;
};

class IInAppPurchaseService {
public:
    virtual ~IInAppPurchaseService() = default;
    virtual void ConnectInit(const IapConfig& config) = 0;
    virtual bool IsProductPurchased(const std::string& productId) = 0;
    virtual void PurchaseProduct(const std::string& productId, ResultCallback callback) = 0;
    virtual void RestorePurchase(ResultCallback callback) = 0;
    virtual std::string GetLocalizePrice(const std::string& productId) = 0;
    virtual bool IsInitialized() = 0;
};

class IPlatformNative {
public:
    virtual ~IPlatformNative() = default;
    virtual void Share(const std::string& title, const std::string& message) = 0;
    // An implementation that overrides just one of the two Share overloads hides the other from
    // calls made through its own type.
    virtual void Share(const std::string& title, const std::string& message, const std::string& image) = 0;
    virtual void ShowPreloader() = 0;
    virtual void HidePreloader() = 0;
    virtual void SendMail(const std::string& title, const std::string& message, const std::string& address) = 0;
    // Four of the five parameters are strings, with the callback in the middle, so the compiler
    // cannot catch a title swapped with a message or one button text with the other.
    virtual void ShowConfirm(const std::string& title, const std::string& message, ResultCallback callback,
                             const std::string& positiveBtnText, const std::string& negativeBtnText) = 0;
    virtual void ShowAlert(const std::string& title, const std::string& message, ResultCallback callback,
                           const std::string& btnText) = 0;
};

// InitServices builds no score service, so ServicesManager::Score() returns null unless something
// else assigns m_Score.
class IScoreService {
public:
    virtual ~IScoreService() = default;
    virtual int GetBestHighScore(const std::string& leaderboard, bool fromServer) = 0;
    virtual int GetBestLowScore(const std::string& leaderboard, bool fromServer) = 0;
    virtual void SetHighScore(const std::string& leaderboard, int score) = 0;
    virtual void SetLowScore(const std::string& leaderboard, int score) = 0;
    virtual void SubmitScore(const std::string& leaderboard, int score) = 0;
};

class ISocialService {
public:
    virtual ~ISocialService() = default;
    virtual void ShareImage(const std::string& imagePath, const std::string& message) = 0;
    virtual void ShareScreenshot(const std::string& message) = 0;
    virtual void ShareLink(const std::string& link, const std::string& message) = 0;
    virtual void ShareToFacebook(const std::string& link) = 0;
    virtual void ShareToTwitter(const std::string& link, const std::string& message) = 0;
};

// Call RequestTimeNow first and read the time once its callback reports true. In TimeServerModule
// a new request drops the held answer, so IsHaveTimeNow is false again until the next good reply.
class ITimeServer {
public:
    virtual ~ITimeServer() = default;
    virtual void RequestTimeNow(ResultCallback callback) = 0;
    virtual bool IsHaveTimeNow() = 0;
    virtual engine::DateTime GetTimeNow() = 0;
};

class IUserLocation {
public:
    // The getters take no callback and so can return only what is already at hand; RequestInfo is
    // the one call here that reports back later.
    virtual ~IUserLocation() = default;
    virtual void RequestInfo(ResultCallback callback) = 0;
    virtual std::string GetAddressInfo() = 0;
    virtual std::string GetCountryName() = 0;
    virtual std::string GetCountryCode() = 0;
    virtual std::string GetRegion() = 0;
    virtual bool IsRegionGDPR() = 0;
};

}  // namespace skorvel::merger13

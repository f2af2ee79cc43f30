#pragma once
// Merger13's service locator: a scene singleton that builds, on first use, the JSON and time
// modules and the plain and secured data services, and hands them out. It flushes both stores when
// the app goes to the background or quits, and forwards the rewarded-video check to the hub's ad
// layer. The ad, purchase and other services it can hold are not used by this game.
#include <functional>
#include <memory>
#include <string>

#include "games/merger13/framework/IDataService.h"
#include "games/merger13/framework/JsonDotNetModule.h"
#include "games/merger13/framework/ServiceInterfaces.h"
#include "games/merger13/framework/ServicesConfig.h"
#include "games/merger13/framework/TimeModule.h"
#include "games/waterball/framework/Singleton.h"

namespace skorvel::merger13 {

enum class FullAdsState { None = 0, Finish = 1, Skip = 2 };
enum class DataType { Normal = 0, Secure = 1 };

class ServicesManager : public waterball::Singleton<ServicesManager> {
public:
    static constexpr const char* IsActiveCheat = "IsActiveCheat";
    static constexpr const char* SERVICE_FIRST_TIME = "ServiceFirstTime";

    ServicesManager();
    ServicesManager(const ServicesManager& other);

    std::shared_ptr<ServicesConfig> m_Config;

    std::shared_ptr<IDataService> m_DataNormal, m_DataSecure;
    std::shared_ptr<IJsonService> m_Json;
    std::shared_ptr<ITimeService> m_Time;
    std::shared_ptr<IAdsService> m_Ads;
    std::shared_ptr<IAdsRewardService> m_AdsReward;
    std::shared_ptr<ITimeServer> m_TimeServer;
    std::shared_ptr<IInAppPurchaseService> m_IAP;
    std::shared_ptr<IScoreService> m_Score;
    std::shared_ptr<IUserLocation> m_Location;
    std::shared_ptr<IAnalyticABTestService> m_ABTest;

    bool isInit = false;
    bool isInitAllServices = false;
    float lastFullAdsTime = -1.0f;
    static bool IsNoAds;

    std::function<void()> m_OnFullAdsFinish, m_OnFullAdsSkip;
    FullAdsState m_FullAdsState = FullAdsState::None;
    std::string m_AndroidKochavaID, m_IOSKochavaID;

    static IDataService* DataNormal();
    static IDataService* DataSecure();
    static IJsonService* Json();
    static ITimeService* Time();
    static ITimeServer* TimeServer();
    static IAdsService* Ads();
    static IAdsRewardService* AdsReward();
    static IScoreService* Score();
    static IAnalyticABTestService* ABTest();

    void Init();
    void InitBindingInjection();
    void InitServices(bool isShowAds, bool isHaveIAP, bool isHaveLeaderBoard);
    void CheckActiveCheat();
    void SetActiveCheat();
    static void DoActionIfNotNull(const void* obj, const std::function<void()>& action);

    void SetWaitFullAdsClose(std::function<void()> closeCallback, std::function<void()> skipCallback);
    void OnFullAdsFinish() { m_FullAdsState = FullAdsState::Finish; }
    void OnFullAdsSkip() { m_FullAdsState = FullAdsState::Skip; }

    void SaveData();
    // Deletes every key of the preference store: the whole app's data.
    void ClearData();
    static bool IsRewardLoaded();
    void ShowBannerBot();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static ServicesManager* Ready();
};

}  // namespace skorvel::merger13

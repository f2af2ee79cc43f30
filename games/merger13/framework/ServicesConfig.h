#pragma once
// Configuration assets of the services layer. Only the services configuration (on the services
// manager) and one A/B test configuration (on the entry scene) are scene data; nothing reads most
// of their fields.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace skorvel::merger13 {

class ABTestConfig : public engine::Object {
public:
    std::string KeyName;
    bool IsActive = false;
    bool IsOnlyNewInstall = false;
    bool IsOverride = false;
    std::vector<std::string> ListEventsAB;  // one analytics event name per variant
    std::vector<int> ListRandomRatio;       // relative weight per variant
    int DefaultValue = 0;
    bool IsForceValue = false;
    int ForceValue = 0;
};

class DailyMissionConfig : public engine::Object {
public:
    std::string KeyName;
    int ConditionValue = 0;  // progress needed
    bool IsCanSkip = false;
    int RewardEarn = 0;
    int SkipCost = 0;
};

struct MissionData {
    MissionData() = default;
    explicit MissionData(std::string keyName) : KeyName(std::move(keyName)) {}
    std::string KeyName;
    int Value = 0;
    bool IsClaimed = false;
    bool IsDone = false;
};

// An ad network's app and placement identifiers per platform.
struct AdsConfig {
    std::string AndroidAppId, AndroidInterstitialID, AndroidBannerID, AndroidMrecID;
    std::string IosAppId, IosInterstitialID, IosBannerID, IosMrecID;
};

enum class IapType { Consume = 0, NonConsume = 1, Subscription = 2 };

struct IapProduct {
    std::string Id;
    IapType Type = IapType::Consume;
    std::string AndroidId, IosId;
};

struct IapConfig {
    std::string androidKey;
    bool isAndroidStaticTest = false;
    std::string androidStaticTestKey;
    std::vector<IapProduct> products;
};

class ServicesConfig : public engine::Object {
public:
    int bundleVersion = 0;
    std::vector<std::shared_ptr<ABTestConfig>> abTestConfigs;
    bool IsTestNoAnalytic = false;
    std::vector<std::shared_ptr<DailyMissionConfig>> dailyMissionConfigs;
    bool IsNoAds = false;
    AdsConfig AppodealConfig, PelloxBackupConfig, PelloxConfig4, PelloxConfig5;
    bool IapTestFree = false;
    ::skorvel::merger13::IapConfig IapConfig;
    std::string DtaAppId, SecretKey;
    bool IsLoginOldNick = false;
    std::string GDPR_KEY;
};

}  // namespace skorvel::merger13

#pragma once
// Every value Skorvel keeps in the app's shared preference store, with its key and default.
// Nothing is cached: each call goes straight to the store.
#include <string>

namespace skorvel::game {

class SaveLoadManager {
public:
    static constexpr const char* kLevelKey = "lvl";
    static constexpr const char* kLevelCycleKey = "levelCycle";
    static constexpr const char* kLevelOrderKey = "order";
    static constexpr const char* kHighEndKey = "highEnd";
    static constexpr const char* kRateKey = "rate";
    static constexpr const char* kLastRateKey = "lastRateLevel";
    static constexpr const char* kVibrationKey = "vibration";
    static constexpr const char* kNoAdsKey = "noAds";
    static constexpr const char* kCustomLevelKey = "customLevel";
    static constexpr const char* kAdminRightsKey = "admRights";
    static constexpr const char* kDefaultOrder =
        "200,201,202,203,204,205,700,701,702,705,703,704,706,708,707,709,712,710,715,716,717,711,718,719,720,713,"
        "721,722,723,714,726,727,729,724,725,728,730,731,732,733,734,735,737,736,738,739,740";
    // The code "admRights" must hold for the admin controls; a build setting. The default 12 is not it.
    static constexpr int kAdminCode = 73;

    static int getLevel();
    static void increaseLevel();

    static int getLevelCycle();
    static void setLevelCycle(int cycle);

    static std::string getLevelOrder();
    static void setLevelOrder(const std::string& order);

    static int getHighEndDevice();
    static void setHighEndDevice(int highEnd);

    static int getRateStatus();
    static void setRateStatus(int status);

    static int getLastRate();
    static void setLastRate(int level);
    // The first launch spreads the rate prompt's bookkeeping: a level from 0 to 99.
    static void randomizeDataLevel();

    static bool vibrationActive();
    static void setVibrationStatus(int status);

    static bool hasNoAds();
    static void setNoAds(int noAds);

    static int getCustomLevel();
    static void setCustomLevel(int level);

    static int getAdminRights();
    static void setAdminRights(int rights);
    static bool isAdmin();
};

}  // namespace skorvel::game

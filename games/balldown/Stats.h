#pragma once
// BallDown's saved values: level, score, flags and counters in the app's preference store (saved
// at once after every write), named timers and the first-start day as ISO 8601 dates, temporary
// values that last for the app run, and remote settings with their defaults.
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/core/Clock.h"

namespace skorvel::balldown {

class Stats {
public:
    static constexpr const char* kLevelKey = "curr_level";
    static constexpr const char* kScoresKey = "scores";
    static constexpr const char* kBestScoresKey = "best_scores";
    static constexpr const char* kCoinsKey = "num_coins";
    static constexpr const char* kAdCounterKey = "ad_counter";
    static constexpr const char* kAdsRemovedKey = "ads_removed";
    static constexpr const char* kMuteSfxKey = "sfx_mute";
    static constexpr const char* kRewardedCounterKey = "rewarded_counter";
    static constexpr const char* kFirstStartKey = "first_start_day";
    static constexpr const char* kTimerPrefix = "timer_";
    // Free keys of the other components.
    static constexpr const char* kInitAdsDelayKey = "init_ads_delay";
    static constexpr const char* kQualityTestKey = "quality_test";
    static constexpr const char* kInstagramPressedKey = "instagram_pressed";
    static constexpr const char* kRateUsShowedKey = "rateus_is_showed";
    static constexpr const char* kBannerImpressionsKey = "ad_impr_banner";
    static constexpr const char* kInterstitialImpressionsKey = "ad_impr_interstitial";
    static constexpr const char* kRewardedImpressionsKey = "ad_impr_rewarded";

    static constexpr int kDefaultLevel = 1;
    static constexpr int kDefaultCoins = 100;

    // Temporary values.
    static constexpr const char* kLastInterstitialTimeVar = "last_show_interstitial_time";
    static constexpr const char* kRemoteUpdatedVar = "remote_settings_updated";

    using TempValue = std::variant<int, float, std::string>;

    // Created on first use; lives for the app run.
    static Stats& Instance();

    int level() const;
    void SetLevel(int value);
    int scores() const;
    void SetScores(int value);
    int bestScores() const;
    void SetBestScores(int value);
    int coins() const;
    void SetCoins(int value);
    int adCounter() const;
    void SetAdCounter(int value);
    bool adsRemoved() const;
    void SetAdsRemoved(bool value);
    bool muteSFX() const;
    void SetMuteSFX(bool value);
    int RewardedCount() const;
    void SetRewardedCount(int value);

    // True (and coins lowered) when there are at least `need` coins.
    bool SpendCoins(int need);

    // Expiry of a named timer: now + seconds.
    void SetTimer(const std::string& name, int seconds);
    // Whole seconds until expiry, truncated; negative once expired, 0 for a timer never set.
    int GetTimer(const std::string& name) const;
    bool HasTimer(const std::string& name) const;

    // Writes the first-start day on the first run (or again over one that does not read back).
    void Load();
    int DaysFromStart() const;
    engine::DateTime firstStart() const { return _firstStart; }

    void SetTempVar(const std::string& name, TempValue value);
    bool HasTempVar(const std::string& name) const;
    const TempValue* GetTempVar(const std::string& name) const;
    int GetTempVarInt(const std::string& name, int defaultInt) const;
    float GetTempVarFloat(const std::string& name, float defaultFloat) const;

    int ParamIncInt(const std::string& name, int addValue);
    bool HasParam(const std::string& name) const;
    void SetParam(const std::string& name, int value);
    void SetParam(const std::string& name, float value);
    void SetParam(const std::string& name, const std::string& value);
    void SetParam(const std::string& name, const char* value) { SetParam(name, std::string(value)); }
    int GetParamInt(const std::string& name, int defaultValue) const;
    float GetParamFloat(const std::string& name, float defaultValue) const;
    std::string GetParamStr(const std::string& name, const std::string& defaultValue) const;

    int GetRemoteInt(const std::string& name, int defaultValue) const;
    float GetRemoteFloat(const std::string& name, float defaultValue) const;
    bool GetRemoteBool(const std::string& name, bool defaultValue) const;
    std::string GetRemoteStr(const std::string& name, const std::string& defaultValue) const;
    bool IsRemoteSettingsUpdated() const;
    void RemoteSettingsCompleted(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);
    void RemoteSettingsUpdated();

    // A stored date, or nothing when the text is not ISO 8601.
    static bool ReadDate(const std::string& text, engine::DateTime& out);
    static std::string WriteDate(const engine::DateTime& value);

private:
    Stats();
    engine::DateTime StoredDate(const std::string& key, engine::DateTime fallback) const;

    std::unordered_map<std::string, TempValue> _tempVars;
    engine::DateTime _firstStart;
};

}  // namespace skorvel::balldown

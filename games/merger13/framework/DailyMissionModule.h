/*
 * Declares a mission service built on two maps keyed by mission name, one for configs and one for
 * changing progress. Calls that look like plain reads, such as GetValue, are not const because
 * looking up progress can trigger the daily reset and a save.
 */
#pragma once
// Daily missions: progress per mission, reset when a new day begins (at the configured hour),
// kept as one object in a data service.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/merger13/framework/IDataService.h"
#include "games/merger13/framework/ServiceInterfaces.h"

namespace skorvel::merger13 {

bool ReadJson(const Json& json, MissionData& out);

class DailyMissionModule : public IDailyMissionService {
public:
    // The countdown in GetSecondsRemainTime uses this hour; the reset compares the clock with
    // m_ChangeHour.
    static constexpr int kRefreshHour = 4;

    DailyMissionModule(std::string saveKey, std::string lastDayKey, int changeHour, IDataService* data);

    void SetConfig(const std::vector<std::shared_ptr<DailyMissionConfig>>& configs) override;
    void AddValue(const std::string& key, int value) override;
    void SetValue(const std::string& key, int value) override;
    void SetValueIfHigher(const std::string& key, int value) override;
    int GetValue(const std::string& key) override;
    int GetConditionValue(const std::string& key) override;
    bool IsProgressDone(const std::string& key) override;
    bool IsClaimedReward(const std::string& key) override;
    bool IsRewardUnClaim(const std::string& key) override;
    void ClaimReward(const std::string& key) override;
    int GetReward(const std::string& key) override;
    int GetSkipCost(const std::string& key) override;
    bool IsCanSkip(const std::string& key) override;
    // Seconds from now to the next 04:00 local time.
    int64_t GetSecondsRemainTime() override;
    void SaveData() override;

private:
    // Runs on every progress lookup, so the reset needs no timer.
    void CheckNewDay();
    // Null for an unknown key. The pointer stays valid until SetConfig, which clears the map.
    MissionData* Mission(const std::string& key);
    const DailyMissionConfig* Config(const std::string& key) const;
    void Store(const std::string& key, int value);

    std::string m_SaveKey, m_LastDayKey;
    int m_ChangeHour;
    // Not owned; it must be non-null and outlive the module.
    IDataService* m_Data;
    std::map<std::string, std::shared_ptr<DailyMissionConfig>> m_Configs;
    std::map<std::string, MissionData> m_Missions;
};

}  // namespace skorvel::merger13

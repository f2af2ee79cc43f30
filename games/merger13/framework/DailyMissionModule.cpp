/*
 * Keeps daily mission progress in memory and copies it to a data service as one JSON object.
 * SetConfig has to run first, because it fills the maps that later calls look up. Progress calls
 * go through Mission, which first applies any due day reset, while targets, rewards and skip costs
 * come straight from the configs. Setters change memory only until SaveData runs.
 */
#include "games/merger13/framework/DailyMissionModule.h"

#include "platform/core/Clock.h"
#include "platform/core/Format.h"

namespace skorvel::merger13 {

// The reads run left to right and stop at the first failure, so on false out may be partly filled;
// SetConfig drops the record then.
bool ReadJson(const Json& json, MissionData& out) {
    return json.is_object() && ReadMember(json, "KeyName", out.KeyName) && ReadMember(json, "Value", out.Value) &&
           ReadMember(json, "IsClaimed", out.IsClaimed) && ReadMember(json, "IsDone", out.IsDone);
}

namespace {
Json ToJson(const std::map<std::string, MissionData>& missions) {
    // Starting from an explicit object keeps an empty map from becoming JSON null, which SetConfig
    // would not accept as stored progress.
    Json json = Json::object();
    for (const auto& [key, m] : missions)
        json[key] = {{"KeyName", m.KeyName}, {"Value", m.Value}, {"IsClaimed", m.IsClaimed}, {"IsDone", m.IsDone}};
    return json;
}
}  // namespace

DailyMissionModule::DailyMissionModule(std::string saveKey, std::string lastDayKey, int changeHour, IDataService* data)
    : m_SaveKey(std::move(saveKey)), m_LastDayKey(std::move(lastDayKey)), m_ChangeHour(changeHour), m_Data(data) {}

void DailyMissionModule::SetConfig(const std::vector<std::shared_ptr<DailyMissionConfig>>& configs) {
    m_Configs.clear();
    for (const auto& config : configs)
        if (config) m_Configs[config->KeyName] = config;
    m_Missions.clear();
    const auto stored = m_Data->GetObject(m_SaveKey);
    bool loaded = false;
    if (stored && stored->is_object()) {
        loaded = true;
        for (const auto& [key, value] : stored->items()) {
            MissionData m(key);
            // One unreadable record discards the whole stored set, and the block below rebuilds
            // the missions from the configs, so old and fresh records are not mixed.
            if (!ReadJson(value, m)) {
                loaded = false;
                break;
            }
            m_Missions[key] = m;
        }
    }
    if (!loaded) {
        m_Missions.clear();
        for (const auto& [key, config] : m_Configs) m_Missions[key] = MissionData(key);
        SaveData();
    }
}

void DailyMissionModule::CheckNewDay() {
    const engine::DateTime now = engine::Clock::Now();
    engine::DateTime last;
    const bool known = engine::Format::TryParseIso8601(m_Data->GetString(m_LastDayKey, ""), last);
    // With a change hour of 4 and the 10th stored, 03:59 on the 11th keeps the missions and 04:00
    // resets them; later calls that day stop at this date test. A stored date that does not parse
    // counts as a different day.
    if (known && last.Date() == now.Date()) return;
    if (now.Hour() < m_ChangeHour) return;
    for (auto& [key, mission] : m_Missions) mission = MissionData(key);
    m_Data->SetString(m_LastDayKey, engine::Format::Iso8601(now.Date()));
    SaveData();
}

MissionData* DailyMissionModule::Mission(const std::string& key) {
    CheckNewDay();
    const auto it = m_Missions.find(key);
    return it == m_Missions.end() ? nullptr : &it->second;
}

const DailyMissionConfig* DailyMissionModule::Config(const std::string& key) const {
    const auto it = m_Configs.find(key);
    return it == m_Configs.end() ? nullptr : it->second.get();
}

void DailyMissionModule::Store(const std::string& key, int value) {
    MissionData* m = Mission(key);
    if (!m) return;
    m->Value = value;
    // Value has to be set before this call, which reads it back through the map. m survives the
    // second day check in there, because a reset assigns over map entries and erases none.
    m->IsDone = IsProgressDone(key);
}

// GetValue runs any due reset before the sum is formed, so the amount is added to the new day's
// record, not to yesterday's.
void DailyMissionModule::AddValue(const std::string& key, int value) { Store(key, GetValue(key) + value); }
void DailyMissionModule::SetValue(const std::string& key, int value) { Store(key, value); }
void DailyMissionModule::SetValueIfHigher(const std::string& key, int value) {
    if (value > GetValue(key)) Store(key, value);
}
int DailyMissionModule::GetValue(const std::string& key) {
    const MissionData* m = Mission(key);
    return m ? m->Value : 0;
}
int DailyMissionModule::GetConditionValue(const std::string& key) {
    const DailyMissionConfig* c = Config(key);
    return c ? c->ConditionValue : 0;
}
bool DailyMissionModule::IsProgressDone(const std::string& key) { return GetValue(key) >= GetConditionValue(key); }
bool DailyMissionModule::IsClaimedReward(const std::string& key) {
    const MissionData* m = Mission(key);
    return m && m->IsClaimed;
}
bool DailyMissionModule::IsRewardUnClaim(const std::string& key) { return IsProgressDone(key) && !IsClaimedReward(key); }
void DailyMissionModule::ClaimReward(const std::string& key) {
    if (MissionData* m = Mission(key)) m->IsClaimed = true;
}
int DailyMissionModule::GetReward(const std::string& key) {
    const DailyMissionConfig* c = Config(key);
    return c ? c->RewardEarn : 0;
}
int DailyMissionModule::GetSkipCost(const std::string& key) {
    const DailyMissionConfig* c = Config(key);
    return c ? c->SkipCost : 0;
}
bool DailyMissionModule::IsCanSkip(const std::string& key) {
    const DailyMissionConfig* c = Config(key);
    return c && c->IsCanSkip;
}

int64_t DailyMissionModule::GetSecondsRemainTime() {
    const engine::DateTime now = engine::Clock::Now();
    engine::DateTime next = now.Date().AddHours(kRefreshHour);
    // At exactly 04:00 the next refresh is tomorrow's, giving 86400 seconds rather than 0; at
    // 03:00 the result is 3600.
    if (next <= now) next = next.AddDays(1);
    return static_cast<int64_t>((next - now).TotalSeconds());
}

void DailyMissionModule::SaveData() {
    m_Data->SetObject(m_SaveKey, ToJson(m_Missions));
    m_Data->Save();
}

}  // namespace skorvel::merger13

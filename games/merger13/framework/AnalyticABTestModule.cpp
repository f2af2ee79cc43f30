/*
 * Assigns test variants and keeps them in the data service, where later set-ups find them again.
 * SetUpTest has to run first: it fills the table the other methods look in and settles whether
 * this is a new install. The plain key name stores the variant; the same name with a prefix stores
 * the assigning version or the reported flag.
 */
#include "games/merger13/framework/AnalyticABTestModule.h"

#include "platform/core/Debug.h"
#include "platform/core/Random.h"

namespace skorvel::merger13 {

namespace {
const std::string kVersionPrefix = "Ver";
const std::string kLoggedPrefix = "Log";
}  // namespace

int AnalyticABTestModule::DrawVariant(const ABTestConfig& config) {
    const int variants = static_cast<int>(config.ListEventsAB.size());
    if (variants == 0) return config.DefaultValue;
    if (config.ListRandomRatio.empty()) return engine::Random::Range(0, variants);
    int64_t sum = 0;
    for (int weight : config.ListRandomRatio) sum += weight > 0 ? weight : 0;
    if (sum == 0) return config.DefaultValue;
    // Weights 1, 0, 3 sum to 4: a draw of 2.5 exceeds the running total 1, skips the zero weight
    // and stops at 4, giving index 2.
    const float drawn = engine::Random::Range(0.0f, static_cast<float>(sum));
    int64_t running = 0;
    for (size_t i = 0; i < config.ListRandomRatio.size(); ++i) {
        // Without this skip a draw of exactly 0 would pick a leading variant of weight zero.
        if (config.ListRandomRatio[i] <= 0) continue;
        running += config.ListRandomRatio[i];
        if (static_cast<float>(running) >= drawn) return static_cast<int>(i);
    }
    return config.DefaultValue;
}

void AnalyticABTestModule::SetUpTest(const std::vector<std::shared_ptr<ABTestConfig>>* configs, int versionCode,
                                     std::function<bool()> funcIsNewInstall) {
    if (!configs) return;
    m_IsNewInstall = funcIsNewInstall && funcIsNewInstall();
    for (const auto& config : *configs) {
        if (!config) continue;
        // A key name seen again replaces the config but keeps its first place in the order.
        if (!m_Configs.contains(config->KeyName)) m_Order.push_back(config->KeyName);
        m_Configs[config->KeyName] = config;
        if (!config->IsActive || config->ListEventsAB.empty() || IsExcluded(*config)) continue;
        const std::string& key = config->KeyName;
        // With override on, a variant assigned at version 12 is redrawn at 15; 15 is then stored,
        // so the next set-up at 15 keeps it.
        const bool isOverride = config->IsOverride && m_Data->GetInt(kVersionPrefix + key, 0) < versionCode;
        if (m_Data->HasKey(key) && !isOverride) continue;
        const int value = config->IsForceValue ? config->ForceValue : DrawVariant(*config);
        m_Data->SetInt(key, value);
        m_Data->SetInt(kVersionPrefix + key, versionCode);
        engine::Debug::Log("AB Test: " + key);
        engine::Debug::Log("AB Value: " + std::to_string(value));
    }
}

void AnalyticABTestModule::SetLogAnalytic(std::function<void(const std::string&)> actionLog) {
    for (const std::string& key : m_Order) {
        const auto& config = m_Configs[key];
        if (!config->IsActive) continue;
        if (IsExcluded(*config) || config->IsForceValue) break;
        if (m_Data->GetBool(kLoggedPrefix + key, false)) continue;
        m_Data->SetBool(kLoggedPrefix + key, true);
        const int value = GetValue(key);
        if (actionLog && value >= 0 && value < static_cast<int>(config->ListEventsAB.size()))
            actionLog(config->ListEventsAB[static_cast<size_t>(value)]);
    }
}

bool AnalyticABTestModule::IsActive(const std::string& key) {
    const auto it = m_Configs.find(key);
    return it != m_Configs.end() && it->second->IsActive;
}

int AnalyticABTestModule::GetValue(const std::string& key) {
    const auto it = m_Configs.find(key);
    if (it == m_Configs.end()) return -1;
    const ABTestConfig& config = *it->second;
    // A forced value wins over the stored one and is returned as it is, without the range
    // reduction below.
    if (config.IsForceValue) return config.ForceValue;
    const int variants = static_cast<int>(config.ListEventsAB.size());
    if (variants == 0) return config.DefaultValue;
    // The remainder brings a stored index back into range when a test has lost variants: a stored
    // 3 reads as 0 with three left.
    return m_Data->GetInt(key, config.DefaultValue) % variants;
}

std::shared_ptr<ABTestConfig> AnalyticABTestModule::GetConfig(const std::string& key) {
    const auto it = m_Configs.find(key);
    return it == m_Configs.end() ? nullptr : it->second;
}

}  // namespace skorvel::merger13

#pragma once
// A/B tests: each active test gets a variant once per install (drawn by weight, or forced), kept in
// a data service with the version that assigned it; a later version may draw again when the test
// says so. The variant's analytics event is reported once.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/merger13/framework/IDataService.h"
#include "games/merger13/framework/ServiceInterfaces.h"

namespace skorvel::merger13 {

class AnalyticABTestModule : public IAnalyticABTestService {
public:
    explicit AnalyticABTestModule(IDataService* data) : m_Data(data) {}

    void SetUpTest(const std::vector<std::shared_ptr<ABTestConfig>>* configs, int versionCode,
                   std::function<bool()> funcIsNewInstall) override;
    void SetLogAnalytic(std::function<void(const std::string&)> actionLog) override;
    bool IsActive(const std::string& key) override;
    // -1 without a test of that name.
    int GetValue(const std::string& key) override;
    std::shared_ptr<ABTestConfig> GetConfig(const std::string& key) override;

    // A variant index by weight; a test without variants, or whose weights are all zero, keeps its
    // default value.
    static int DrawVariant(const ABTestConfig& config);

    IDataService* m_Data;
    std::map<std::string, std::shared_ptr<ABTestConfig>> m_Configs;
    std::vector<std::string> m_Order;  // key names in set-up order
    bool m_IsNewInstall = false;

private:
    bool IsExcluded(const ABTestConfig& config) const { return config.IsOnlyNewInstall && !m_IsNewInstall; }
};

}  // namespace skorvel::merger13

#pragma once
// The bridge to an install-attribution service. This app connects to none and sends nothing: what
// is left counts finished games and names the milestones it would report.
#include <string>
#include <vector>

#include "games/coilrun/framework/Game.h"

namespace skorvel::OruTenjin {

// The service keys are settings (assets/Settings/coilrun.json), never compiled into the logic;
// the values below are only the defaults when the file says nothing.
struct TenjinSettings {
    static constexpr const char* kPath = "Settings/coilrun";
    std::string apiKey;
    std::string apiKey_test = "COILRUNTESTKEY0000000000000000AB";
    static const TenjinSettings& Get();
};

class TenjinManager : public GameFramework::GameBehaviour {
public:
    static constexpr const char* gamePlayedCount_keySave = "TenjinManager_GamePlayedCount";

    std::string apiKey = TenjinSettings::Get().apiKey;
    bool useTestKey = false;
    std::string apiKey_test = TenjinSettings::Get().apiKey_test;
    std::vector<int> gamePlayedCountToTrack{2, 10, 100, 1000};
    // The milestone name the last game over formed, for whoever would send it.
    std::string lastEventName;

    const std::string& ApiKey() const { return useTestKey ? apiKey_test : apiKey; }
    static int GamePlayedCount();
    static void SetGamePlayedCount(int count);

    void Connect() {}
    void SendEvent(const std::string& /*name*/) {}
    void OnAdClicked(const std::string& /*adUnitId*/) {}
    void OnInterstitialClicked(const std::string& /*adUnitId*/) {}
    void OnApplicationPause(bool /*paused*/) override {}

    void OnGameOver() override;
    void OnStart() override {}
    void OnStartEnd() override {}
};

}  // namespace skorvel::OruTenjin

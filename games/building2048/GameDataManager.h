#pragma once
// The save-data service: the player record, kept in the preference store as one Base64 text under
// "StageClearState", and a typed getter and setter for each of the game's other keys. Screens
// change the record in place through `_playerStat` and call SaveData afterwards; SaveData(true)
// also hands the record to the cloud backup.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/building2048/Constants.h"
#include "games/building2048/PlayerStatistics.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"

namespace skorvel::building2048 {

class GameDataManager : public engine::Behaviour {
public:
    // Keys of this service.
    static constexpr const char* kStageClearState = "StageClearState";
    static constexpr const char* kUndoData = "UndoData";
    static constexpr const char* kPrevScoreData = "PrevScoreData";
    static constexpr const char* kIsUnlockNewAge = "IsUnlockNewAge";  // + the age index
    static constexpr const char* kReviewVersion = "ReviewVersion";
    static constexpr const char* kReviewDate = "ReviewDate";
    static constexpr const char* kIsFirstPlay = "IsFirstPlay";
    static constexpr const char* kIsUpdateAge = "IsUpdateAge_China";
    static constexpr const char* kIsFirstSanta = "IsFirstSanta";
    static constexpr const char* kBrackwenClicked = "BrackwenClicked_5";
    static constexpr const char* kTarnvaleClicked = "TarnvaleClicked_5";
    static constexpr const char* kQuenmoorClicked = "QuenmoorClicked_5";
    static constexpr const char* kEgyptMission1 = "ClearEgyptMission1";
    static constexpr const char* kEgyptMission3 = "ClearEgyptMission3";
    static constexpr const char* kChinaMission1 = "ClearChinaMission1";
    static constexpr const char* kChinaMission2 = "ClearChinaMission2";
    static constexpr const char* kBalloonClickedCount = "BalloonClickedCount";
    static constexpr const char* kSpecialAdPlay = "SpeicalAgeAdPlay";
    static constexpr const char* kChinaAdPlay = "ChinaAgeAdPlay";
    static constexpr const char* kController = "Controller";
    static constexpr const char* kIsChecked = "IsChecked";
    static constexpr const char* kAdPreviousAge = "AdPreviousAge";
    static constexpr const char* kIsLoadFromCloud = "IsLoadFromCloud";
    static constexpr const char* kIsNoAds = "IsNoAds";
    static constexpr const char* kVersionCode = "VersionCode";
    static constexpr const char* kDefaultReviewDate = "2000/12/31 12:11:11";

    static engine::Ref<GameDataManager> _sharedInstance;
    PlayerStatistics _playerStat;
    std::array<int32_t, Constants::_ageCount> _currentUnlockBuildingCount{};

    static GameDataManager* GetSharedInstance();
    // The age the board, turn loop and HUD play in: 6 with the special-age play flag, else 7 with
    // the China play flag, else the selected age.
    static int PlayAge();

    void LoadData();
    void SaveData(bool isCloud);
    void OverwriteData(std::span<const uint8_t> loadedData);
    static std::vector<uint8_t> ObjectToByteArray(const PlayerStatistics& record);
    static std::optional<PlayerStatistics> ByteArrayToObject(std::span<const uint8_t> bytes, std::string* error);
    // The record a fresh install starts with.
    static PlayerStatistics FreshRecord();

    static void SetUndoData(const std::string& text);
    static std::string GetUndoData();
    static void SetPrevScoreData(const std::string& text);
    static std::string GetPrevScoreData();
    static void SetIsUnlockNewAge(int ageIndex, bool isNew);
    static bool GetIsUnlockNewAge(int ageIndex);
    static void SetReviewVersion(const std::string& version);
    static std::string GetReviewVersion();
    static void SetReviewDate(const engine::DateTime& date);
    static engine::DateTime GetReviewDate();
    static void SetIsFirstPlay(bool first);
    static bool GetIsFirstPlay();
    static void SetIsUpdateAge(bool update);
    static bool GetIsUpdateAge();
    static void SetIsFirstSanta(bool first);
    static bool GetIsFirstSanta();
    static void SetBrackwenClicked(bool clicked);
    static bool GetBrackwenClicked();
    static void SetTarnvaleClicked(bool clicked);
    static bool GetTarnvaleClicked();
    static void SetQuenmoorClicked(bool clicked);
    static bool GetQuenmoorClicked();
    static void SetEgyptMission1Clear(int value);
    static int GetEgyptMission1Clear();
    static void SetEgyptMission3Clear(int value);
    static int GetEgyptMission3Clear();
    static void SetChinaMission1Clear(int value);
    static int GetChinaMission1Clear();
    static void SetChinaMission2Clear(int value);
    static int GetChinaMission2Clear();
    static void SetBalloonClickedCount(int value);
    static int GetBalloonClickedCount();
    static void SetSpeicalAdPlay(bool on);
    static bool GetSpeicalAdPlay();
    static void SetChinaAdPlay(bool on);
    static bool GetChinaAdPlay();
    static void SetController(int type);
    static int GetController();
    static void SetIsChecked(bool checked);
    static bool GetIsChecked();
    static void SetAdPreviousAge(int age);
    static int GetAdPreviousAge();
    static void SetIsLoadFromCloud(bool loaded);
    static bool GetIsLoadFromCloud();
    static void SetIsNoAds(bool noAds);
    static bool GetIsNoAds();
    static void SetUpdateVersion(int version);
    static int GetUpdateVersion();

    void Awake() override;
    void OnDestroy() override;

private:
    // Lists padded to one entry per age (never shortened); progress copied for the collection.
    void Pad();
};

}  // namespace skorvel::building2048

#include "shell/ads/ClassMyAds.h"

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/TextCase.h"
#include "shell/ads/MyAds.h"

namespace skorvel {

namespace {

// A record's field 0 is ignored; the named ones follow it.
constexpr size_t kFields = MyAds::_DES + 1;

// Whole keys the app writes, by owner: the shell, then the games as far as they are known here.
constexpr std::string_view kOwnedKeys[] = {
    // shell
    "RemoveAds1",
    "AdsManager_FirstInterstitial8",
    "FIRSTTIMETOPLAYZZZ",
    // Skorvel
    "rate",
    "lvl",
    "levelCycle",
    "highEnd",
    "customLevel",
    "lastRateLevel",
    "admRights",
    "noAds",
    "vibration",
    // Building2048
    "StageClearState",
    "UndoData",
    "PrevScoreData",
    "LocalizationIndex",
    "IsBgmMute",
    "IsSfxMute",
    "Controller",
    "DailyBonusCount",
    "PlayChinaByAd",
    "ChinaAgeAdPlay",
    "SpeicalAgeAdPlay",
    "IsLoadFromCloud",
    "IsNoAds",
    "IsFirstPlay",
    "VersionCode",
    "IsUpdateAge_China",
    "ClearEgyptMission3",
    "EgyptMission3Count",
    "ReviewVersion",
    // FireBall
    "CurrentLevel",
    "BestScore",
    "Gem",
    "SelectedCannon",
    "Haptic",
    "HapticStatus",
    "FirstDateTime",
    "LastDateTime",
    "PlayDaysInRow",
    "Lives",
    "FirstTimeGameOpen",
    "FirstTimer_Gem",
    "NearMissCounter",
    "GetDestroyedCounter",
    "GameTimes_Intersti",
    // Zib
    "reset",
    "best",
    "rubies",
    "ball",
    "tile",
    "useNightTheme",
    "sound",
    "words",
    "wordsCollected",
    "currentBonusWord",
    "currentBonusWordProgress",
    "giftProgressCounter",
    "NextWordTime",
    "ratedGame",
    // Coilrun
    "Money",
    "AdsManager_FirstInterstitial",
    "RateManager_AlreadyAsked2",
    "RateManager_AlreadyRated2",
    "RateManager_LastVersion2",
    "RateManager_OpportunityCount2",
    // BallDown
    "rateus_is_showed",
    "init_ads_delay",
    "instagram_pressed",
    "quality_test",
};

// Families of keys that carry a number or a name after the prefix.
constexpr std::string_view kOwnedPrefixes[] = {
    "engine.",          "Age_",
    "Unlock_Cannon_",   "LevelCrownCount_",
    "LevelEnterLevel_", "MaxUnLockLevel_",
    "NowSelectLevel_",  "Player_Gold_",
    "Player_IsHave_",   "Option_Sound_",
    "SelectedOnce_",
};

}  // namespace

bool IsAppOwnedPrefKey(std::string_view key) {
    if (key.empty()) return true;
    for (std::string_view owned : kOwnedKeys)
        if (key == owned) return true;
    for (std::string_view prefix : kOwnedPrefixes)
        if (key.starts_with(prefix)) return true;
    return false;
}

std::vector<ClassMyAds> ParseMyAdsList(std::string_view text) {
    std::vector<ClassMyAds> entries;
    const std::vector<std::string> pieces = engine::Split(text, '*');
    for (size_t r = 1; r < pieces.size(); ++r) {
        const std::vector<std::string> f = engine::Split(pieces[r], ',');
        const std::string where = "MyAds: record " + std::to_string(r);
        if (f.size() < kFields) {
            engine::Debug::LogWarning(where + " skipped: " + std::to_string(f.size()) + " fields, 8 needed.");
            continue;
        }
        int32_t bonus = 0;
        if (!engine::Format::TryParseInt(f[MyAds::_BONUS], bonus)) {
            engine::Debug::LogWarning(where + " skipped: the bonus '" + f[MyAds::_BONUS] +
                                      "' is no integer.");
            continue;
        }
        if (IsAppOwnedPrefKey(f[MyAds::_DBNAME])) {
            engine::Debug::LogWarning(where + " refused: its name '" + f[MyAds::_DBNAME] +
                                      "' is a key of the app's own.");
            continue;
        }
        ClassMyAds& e = entries.emplace_back();
        e._dbName = f[MyAds::_DBNAME];
        e._Name = f[MyAds::_NAME];
        e._link = f[MyAds::_LINK];
        e._PackName = f[MyAds::_PACK];
        e.Bonus = bonus;
        e._LinkImage = engine::Replace(engine::Trim(f[MyAds::_LINKIMAGE]), "=s144", "=s256");
        e._des = std::string(engine::Trim(f[MyAds::_DES]));
    }
    return entries;
}

}  // namespace skorvel

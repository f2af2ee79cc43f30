/*
 * Holds the player record in memory and keeps it, with the game's flags, in PlayerPrefs. Saving
 * turns the record into bytes, then Base64 text, which is stored locally and, on request, posted
 * through CloudBackup. Loading runs the same path backwards, checks the selected age and fills
 * short lists. Awake does not load, so LoadData must run before code relies on the record. The
 * flag accessors need no loaded record, as they go straight to PlayerPrefs.
 */
#include "games/building2048/GameDataManager.h"

#include "games/building2048/BinaryRecord.h"
#include "games/building2048/CloudBackup.h"
#include "games/building2048/Utility.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/services/Services.h"
#include "platform/services/Social.h"
#include "platform/store/PlayerPrefs.h"

namespace skorvel::building2048 {

using engine::PlayerPrefs;

engine::Ref<GameDataManager> GameDataManager::_sharedInstance;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { GameDataManager::_sharedInstance = nullptr; });

// The item stock that FreshRecord gives a new player.
constexpr int kFreshRewind = 5;
constexpr int kFreshClear = 2;
constexpr int kFreshLevelUp = 2;
constexpr int kDefaultVersionCode = 4;

// The fallback decides what an unset flag means: with 1, GetIsFirstPlay is true until false is
// stored. Only an exact 1 counts as on, whereas NotZero accepts any other number than 0.
bool IsOne(const char* key, int fallback) { return PlayerPrefs::GetInt(key, fallback) == 1; }
bool NotZero(const char* key) { return PlayerPrefs::GetInt(key, 0) != 0; }
void SetFlag(const char* key, bool on) { PlayerPrefs::SetInt(key, on ? 1 : 0); }
// Inverted keys hold 0 once set, so an absent key reads as not set.
void SetInverted(const char* key, bool on) { PlayerPrefs::SetInt(key, on ? 0 : 1); }
// Setting true stores 0, which differs from 1 and so reads back as true.
bool GetInverted(const char* key) { return PlayerPrefs::GetInt(key, 1) != 1; }

// Each age has its own key, the shared prefix followed by its index.
std::string UnlockKey(int ageIndex) { return std::string(GameDataManager::kIsUnlockNewAge) + std::to_string(ageIndex); }

}  // namespace

// Creates the manager on first use. The new component registers itself in Awake, which is how
// later calls find it; its record has not been loaded at that point.
GameDataManager* GameDataManager::GetSharedInstance() {
    if (GameDataManager* live = _sharedInstance.Get()) return live;
    return engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
}

void GameDataManager::Awake() { _sharedInstance = this; }

void GameDataManager::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

// The two ad-play flags override the selected age without changing it, so clearing them brings the
// player's own choice back. If both are set, Egypt wins.
int GameDataManager::PlayAge() {
    if (GetSpeicalAdPlay()) return Constants::kEgyptAge;
    if (GetChinaAdPlay()) return Constants::kChinaAge;
    return GetSharedInstance()->_playerStat._selectedAgeIndex;
}

// Only age 0 starts unlocked. Both lists get one entry per age, so a fresh record needs no Pad.
PlayerStatistics GameDataManager::FreshRecord() {
    PlayerStatistics record;
    for (int age = 0; age < Constants::_ageCount; ++age) record._isAgeUnlock.push_back(age == 0);
    record._unlockBuildingIndex.assign(Constants::_ageCount, 0);
    record._selectedAgeIndex = 0;
    record._rewindItemCount = kFreshRewind;
    record._clearItemCount = kFreshClear;
    record._levelUpItemCount = kFreshLevelUp;
    record._isAdViewSort = false;
    return record;
}

std::vector<uint8_t> GameDataManager::ObjectToByteArray(const PlayerStatistics& record) {
    return BinaryRecord::Write(record);
}

// A record that parses is still refused when its selected age is outside 0 to 7: an 8 would index
// past the eight-entry tables. The error text is written only if the caller passes a pointer.
std::optional<PlayerStatistics> GameDataManager::ByteArrayToObject(std::span<const uint8_t> bytes,
                                                                   std::string* error) {
    auto record = BinaryRecord::Read(bytes, error);
    // The selected age indexes every per-age table.
    if (record && (record->_selectedAgeIndex < 0 || record->_selectedAgeIndex >= Constants::_ageCount)) {
        if (error) *error = "the selected age is out of range";
        return std::nullopt;
    }
    return record;
}

// Fills up records that hold fewer ages than the game: six entries gain two locked ages with a
// building index of 0. Longer lists are not cut. Code that indexes these lists by age depends on
// this step.
void GameDataManager::Pad() {
    while (_playerStat._isAgeUnlock.size() < static_cast<size_t>(Constants::_ageCount))
        _playerStat._isAgeUnlock.push_back(false);
    while (_playerStat._unlockBuildingIndex.size() < static_cast<size_t>(Constants::_ageCount))
        _playerStat._unlockBuildingIndex.push_back(0);
}

void GameDataManager::LoadData() {
    const std::string stored = PlayerPrefs::GetString(kStageClearState, "");
    if (stored.empty()) {
        engine::Debug::Log("No Data");
        _playerStat = FreshRecord();
    } else {
        engine::Debug::Log("Data Exist");
        // This text stands if Base64 decoding fails, because ByteArrayToObject then does not run
        // to replace it.
        std::string error = "not Base64";
        std::optional<PlayerStatistics> record;
        if (const auto bytes = Base64::Decode(stored)) record = ByteArrayToObject(*bytes, &error);
        if (record) {
            _playerStat = std::move(*record);
            Pad();
        } else {
            // A damaged record must not stop the game: play on from a fresh one.
            engine::Debug::LogError("The stored player record is unreadable (" + error + "); starting afresh.");
            // Only memory is reset here; the unreadable text stays in PlayerPrefs until the next
            // SaveData writes over it.
            _playerStat = FreshRecord();
        }
    }
    // Each path above leaves at least eight entries, by FreshRecord or by Pad, so the index stays
    // in range.
    for (int i = 0; i < Constants::_ageCount; ++i)
        _currentUnlockBuildingCount[static_cast<size_t>(i)] = _playerStat._unlockBuildingIndex[static_cast<size_t>(i)];
}

// The bytes are parsed into a separate record first, so unreadable data leaves the current one
// untouched. An accepted record replaces it and is saved at once.
void GameDataManager::OverwriteData(std::span<const uint8_t> loadedData) {
    std::string error;
    auto record = ByteArrayToObject(loadedData, &error);
    if (!record) {
        engine::Debug::LogError("The restored player record is unreadable (" + error + ").");
        return;
    }
    _playerStat = std::move(*record);
    Pad();
    for (bool unlocked : _playerStat._isAgeUnlock) engine::Debug::Log(unlocked ? "True" : "False");
    SaveData(true);
}

void GameDataManager::SaveData(bool isCloud) {
    const std::string text = Base64::Encode(ObjectToByteArray(_playerStat));
    // The local copy is written before anything concerning the backup, so a signed-out player
    // still keeps the progress.
    PlayerPrefs::SetString(kStageClearState, text);
    if (!isCloud) return;
    // The phone build backs up only a signed-in player's record, under the player's social id.
    const engine::LocalUser& user = engine::Services::social().localUser();
    if (!user.authenticated) return;
    // Posts the same text that was stored locally. No callbacks are passed, so the outcome of the
    // post does not come back here.
    CloudBackup::GetSharedInstance()->PostGameData(Constants::_gameDataServerUrl(),
                                                   Constants::_gameDataServerAppKey(), user.id, text);
}

void GameDataManager::SetUndoData(const std::string& text) { PlayerPrefs::SetString(kUndoData, text); }
std::string GameDataManager::GetUndoData() { return PlayerPrefs::GetString(kUndoData, ""); }
void GameDataManager::SetPrevScoreData(const std::string& text) { PlayerPrefs::SetString(kPrevScoreData, text); }
std::string GameDataManager::GetPrevScoreData() { return PlayerPrefs::GetString(kPrevScoreData, ""); }
// The key is a temporary string, but it lives until the end of the full statement, so the pointer
// from c_str() stays valid throughout the call.
void GameDataManager::SetIsUnlockNewAge(int ageIndex, bool isNew) { SetFlag(UnlockKey(ageIndex).c_str(), isNew); }
bool GameDataManager::GetIsUnlockNewAge(int ageIndex) { return NotZero(UnlockKey(ageIndex).c_str()); }
void GameDataManager::SetReviewVersion(const std::string& version) { PlayerPrefs::SetString(kReviewVersion, version); }
std::string GameDataManager::GetReviewVersion() { return PlayerPrefs::GetString(kReviewVersion, "0"); }
void GameDataManager::SetReviewDate(const engine::DateTime& date) {
    PlayerPrefs::SetString(kReviewDate, Utility::DateTimeToString(date));
}
// Reads back what SetReviewDate wrote, so the two Utility conversions must agree on one text
// format. With nothing stored, the default date is parsed instead.
engine::DateTime GameDataManager::GetReviewDate() {
    return Utility::StringToDateTime(PlayerPrefs::GetString(kReviewDate, kDefaultReviewDate));
}
void GameDataManager::SetIsFirstPlay(bool first) { SetFlag(kIsFirstPlay, first); }
bool GameDataManager::GetIsFirstPlay() { return IsOne(kIsFirstPlay, 1); }
void GameDataManager::SetIsUpdateAge(bool update) { SetFlag(kIsUpdateAge, update); }
// Like the first-play and first-santa flags, this one is on until false has been stored.
bool GameDataManager::GetIsUpdateAge() { return IsOne(kIsUpdateAge, 1); }
void GameDataManager::SetIsFirstSanta(bool first) { SetFlag(kIsFirstSanta, first); }
bool GameDataManager::GetIsFirstSanta() { return IsOne(kIsFirstSanta, 1); }
void GameDataManager::SetBrackwenClicked(bool clicked) { SetInverted(kBrackwenClicked, clicked); }
bool GameDataManager::GetBrackwenClicked() { return GetInverted(kBrackwenClicked); }
void GameDataManager::SetTarnvaleClicked(bool clicked) { SetInverted(kTarnvaleClicked, clicked); }
bool GameDataManager::GetTarnvaleClicked() { return GetInverted(kTarnvaleClicked); }
void GameDataManager::SetQuenmoorClicked(bool clicked) { SetInverted(kQuenmoorClicked, clicked); }
bool GameDataManager::GetQuenmoorClicked() { return GetInverted(kQuenmoorClicked); }
void GameDataManager::SetEgyptMission1Clear(int value) { PlayerPrefs::SetInt(kEgyptMission1, value); }
int GameDataManager::GetEgyptMission1Clear() { return PlayerPrefs::GetInt(kEgyptMission1, 0); }
// DailyBonusUIController stores 1 here on the third counted showing.
void GameDataManager::SetEgyptMission3Clear(int value) { PlayerPrefs::SetInt(kEgyptMission3, value); }
int GameDataManager::GetEgyptMission3Clear() { return PlayerPrefs::GetInt(kEgyptMission3, 0); }
void GameDataManager::SetChinaMission1Clear(int value) { PlayerPrefs::SetInt(kChinaMission1, value); }
int GameDataManager::GetChinaMission1Clear() { return PlayerPrefs::GetInt(kChinaMission1, 0); }
void GameDataManager::SetChinaMission2Clear(int value) { PlayerPrefs::SetInt(kChinaMission2, value); }
int GameDataManager::GetChinaMission2Clear() { return PlayerPrefs::GetInt(kChinaMission2, 0); }
void GameDataManager::SetBalloonClickedCount(int value) { PlayerPrefs::SetInt(kBalloonClickedCount, value); }
int GameDataManager::GetBalloonClickedCount() { return PlayerPrefs::GetInt(kBalloonClickedCount, 0); }
// Turning this on makes PlayAge return the Egypt age, ahead of the China flag and the selected
// age.
void GameDataManager::SetSpeicalAdPlay(bool on) { SetFlag(kSpecialAdPlay, on); }
bool GameDataManager::GetSpeicalAdPlay() { return IsOne(kSpecialAdPlay, 0); }
void GameDataManager::SetChinaAdPlay(bool on) { SetFlag(kChinaAdPlay, on); }
bool GameDataManager::GetChinaAdPlay() { return IsOne(kChinaAdPlay, 0); }
void GameDataManager::SetController(int type) { PlayerPrefs::SetInt(kController, type); }
// 0 means no choice has been stored; SwipeSelectController writes 1 for swipes and 2 for the pad.
int GameDataManager::GetController() { return PlayerPrefs::GetInt(kController, 0); }
// Set when the control chooser closes, whichever control was picked.
void GameDataManager::SetIsChecked(bool checked) { SetFlag(kIsChecked, checked); }
bool GameDataManager::GetIsChecked() { return IsOne(kIsChecked, 0); }
void GameDataManager::SetAdPreviousAge(int age) { PlayerPrefs::SetInt(kAdPreviousAge, age); }
// With nothing stored this gives age 0, the one a fresh record has unlocked.
int GameDataManager::GetAdPreviousAge() { return PlayerPrefs::GetInt(kAdPreviousAge, 0); }
void GameDataManager::SetIsLoadFromCloud(bool loaded) { SetFlag(kIsLoadFromCloud, loaded); }
bool GameDataManager::GetIsLoadFromCloud() { return NotZero(kIsLoadFromCloud); }
void GameDataManager::SetIsNoAds(bool noAds) { SetFlag(kIsNoAds, noAds); }
bool GameDataManager::GetIsNoAds() { return NotZero(kIsNoAds); }
void GameDataManager::SetUpdateVersion(int version) { PlayerPrefs::SetInt(kVersionCode, version); }
int GameDataManager::GetUpdateVersion() { return PlayerPrefs::GetInt(kVersionCode, kDefaultVersionCode); }

}  // namespace skorvel::building2048

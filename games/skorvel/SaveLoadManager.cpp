/*
 * Wraps the preference store in typed getters and setters, one pair for most values. A getter's
 * default doubles as the state of a fresh install, and other code relies on some of them: a cycle
 * of -1 starts the device probe, and a last rated level of 0 reads as never asked.
 */
#include "games/skorvel/SaveLoadManager.h"

#include "platform/core/Random.h"
#include "platform/store/PlayerPrefs.h"

namespace skorvel::game {

using engine::PlayerPrefs;

int SaveLoadManager::getLevel() { return PlayerPrefs::GetInt(kLevelKey, 1); }
// Starts from the getter's default, so the first call on an empty store writes 2.
void SaveLoadManager::increaseLevel() { PlayerPrefs::SetInt(kLevelKey, getLevel() + 1); }

int SaveLoadManager::getLevelCycle() { return PlayerPrefs::GetInt(kLevelCycleKey, -1); }
void SaveLoadManager::setLevelCycle(int cycle) { PlayerPrefs::SetInt(kLevelCycleKey, cycle); }

std::string SaveLoadManager::getLevelOrder() { return PlayerPrefs::GetString(kLevelOrderKey, kDefaultOrder); }
void SaveLoadManager::setLevelOrder(const std::string& order) { PlayerPrefs::SetString(kLevelOrderKey, order); }

int SaveLoadManager::getHighEndDevice() { return PlayerPrefs::GetInt(kHighEndKey, 1); }
void SaveLoadManager::setHighEndDevice(int highEnd) { PlayerPrefs::SetInt(kHighEndKey, highEnd); }

int SaveLoadManager::getRateStatus() { return PlayerPrefs::GetInt(kRateKey, 1); }
void SaveLoadManager::setRateStatus(int status) { PlayerPrefs::SetInt(kRateKey, status); }

int SaveLoadManager::getLastRate() { return PlayerPrefs::GetInt(kLastRateKey, 0); }
void SaveLoadManager::setLastRate(int level) { PlayerPrefs::SetInt(kLastRateKey, level); }
// The number stands in for a real rated level: a 10 holds back the prompt at level 10 while the
// status is 1, and a 0 leaves every prompt level due.
void SaveLoadManager::randomizeDataLevel() { setLastRate(engine::Random::Range(0, 100)); }

// Stored as an int; a value other than 1 counts as off.
bool SaveLoadManager::vibrationActive() { return PlayerPrefs::GetInt(kVibrationKey, 1) == 1; }
void SaveLoadManager::setVibrationStatus(int status) { PlayerPrefs::SetInt(kVibrationKey, status); }

bool SaveLoadManager::hasNoAds() { return PlayerPrefs::GetInt(kNoAdsKey, 0) == 1; }
void SaveLoadManager::setNoAds(int noAds) { PlayerPrefs::SetInt(kNoAdsKey, noAds); }

int SaveLoadManager::getCustomLevel() { return PlayerPrefs::GetInt(kCustomLevelKey, 1); }
void SaveLoadManager::setCustomLevel(int level) { PlayerPrefs::SetInt(kCustomLevelKey, level); }

int SaveLoadManager::getAdminRights() { return PlayerPrefs::GetInt(kAdminRightsKey, 12); }
void SaveLoadManager::setAdminRights(int rights) { PlayerPrefs::SetInt(kAdminRightsKey, rights); }
bool SaveLoadManager::isAdmin() { return getAdminRights() == kAdminCode; }

}  // namespace skorvel::game

#include "games/skorvel/SaveLoadManager.h"

#include "platform/core/Random.h"
#include "platform/store/PlayerPrefs.h"

namespace skorvel::game {

using engine::PlayerPrefs;

int SaveLoadManager::getLevel() { return PlayerPrefs::GetInt("lvl", 1); }
void SaveLoadManager::increaseLevel() { PlayerPrefs::SetInt("lvl", getLevel() + 1); }

int SaveLoadManager::getLevelCycle() { return PlayerPrefs::GetInt("levelCycle", -1); }
void SaveLoadManager::setLevelCycle(int cycle) { PlayerPrefs::SetInt("levelCycle", cycle); }

std::string SaveLoadManager::getLevelOrder() { return PlayerPrefs::GetString("order", kDefaultOrder); }
void SaveLoadManager::setLevelOrder(const std::string& order) { PlayerPrefs::SetString("order", order); }

int SaveLoadManager::getHighEndDevice() { return PlayerPrefs::GetInt("highEnd", 1); }
void SaveLoadManager::setHighEndDevice(int highEnd) { PlayerPrefs::SetInt("highEnd", highEnd); }

int SaveLoadManager::getRateStatus() { return PlayerPrefs::GetInt("rate", 1); }
void SaveLoadManager::setRateStatus(int status) { PlayerPrefs::SetInt("rate", status); }

int SaveLoadManager::getLastRate() { return PlayerPrefs::GetInt("lastRateLevel", 0); }
void SaveLoadManager::setLastRate(int level) { PlayerPrefs::SetInt("lastRateLevel", level); }
void SaveLoadManager::randomizeDataLevel() { setLastRate(engine::Random::Range(0, 100)); }

bool SaveLoadManager::vibrationActive() { return PlayerPrefs::GetInt("vibration", 1) == 1; }
void SaveLoadManager::setVibrationStatus(int status) { PlayerPrefs::SetInt("vibration", status); }

bool SaveLoadManager::hasNoAds() { return PlayerPrefs::GetInt("noAds", 0) == 1; }
void SaveLoadManager::setNoAds(int noAds) { PlayerPrefs::SetInt("noAds", noAds); }

int SaveLoadManager::getCustomLevel() { return PlayerPrefs::GetInt("customLevel", 1); }
void SaveLoadManager::setCustomLevel(int level) { PlayerPrefs::SetInt("customLevel", level); }

int SaveLoadManager::getAdminRights() { return PlayerPrefs::GetInt("admRights", 12); }
void SaveLoadManager::setAdminRights(int rights) { PlayerPrefs::SetInt("admRights", rights); }
bool SaveLoadManager::isAdmin() { return getAdminRights() == kAdminCode; }

}  // namespace skorvel::game

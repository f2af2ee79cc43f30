/*
 * AllKeys joins the hashed names with the plain flag, and its result is what gets registered as
 * owned, so a new key must be added here, hashed if the secure store holds it.
 */
#include "games/merger13/Merger13Keys.h"

#include "games/merger13/framework/SecurityPlayerPrefs.h"
#include "games/merger13/framework/ServicesManager.h"

namespace skorvel::merger13::keys {

std::vector<std::string> HashedStoreKeys() {
    std::vector<std::string> hashed;
    for (const char* name : {kSaveGame, kSaveData, ServicesManager::IsActiveCheat})
        hashed.push_back(SecurityPlayerPrefs::StoreKey(name));
    return hashed;
}

std::vector<std::string> AllKeys() {
    std::vector<std::string> all = HashedStoreKeys();
    all.emplace_back(ServicesManager::SERVICE_FIRST_TIME);
    return all;
}

}  // namespace skorvel::merger13::keys

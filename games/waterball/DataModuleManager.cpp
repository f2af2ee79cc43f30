/*
 * Fills and empties the registry of data modules, keyed by type name, and owns the configuration
 * tables they share. Modules are told when they enter and leave.
 */
#include "games/waterball/DataModuleManager.h"

#include "games/waterball/ItemTempDataModule.h"
#include "games/waterball/LevelDataModule.h"
#include "games/waterball/ShopDataModule.h"
#include "games/waterball/TurntableDataModule.h"

namespace skorvel::waterball {

void DataModuleManager::RegisterDataModule() {
    // Replaced before the modules register, so one that calls tables() in OnRegister gets the new
    // manager.
    localModelManager = std::make_unique<LocalModels::LocalModelManager>();
    Register(std::make_shared<LevelDataModule>());
    Register(std::make_shared<ShopDataModule>());
    Register(std::make_shared<ItemTempDataModule>());
    Register(std::make_shared<TurntableDataModule>());
}

void DataModuleManager::Register(std::shared_ptr<DataModule> dm) {
    const std::string name = dm->GetName();
    // The old module is told before it is replaced, and the new one only once GetDataModule can
    // find it.
    if (auto it = dmDic.find(name); it != dmDic.end()) it->second->OnUnregister();
    dmDic[name] = dm;
    dm->OnRegister();
}

void DataModuleManager::Unregister(const DataModule& dm) {
    auto it = dmDic.find(dm.GetName());
    // An unregistered name is ignored.
    if (it == dmDic.end()) return;
    it->second->OnUnregister();
    dmDic.erase(it);
}

void DataModuleManager::ClearAll() {
    for (auto& [name, dm] : dmDic) dm->OnUnregister();
    dmDic.clear();
}

LocalModels::LocalModelManager& DataModuleManager::tables() {
    if (!localModelManager) localModelManager = std::make_unique<LocalModels::LocalModelManager>();
    return *localModelManager;
}

}  // namespace skorvel::waterball

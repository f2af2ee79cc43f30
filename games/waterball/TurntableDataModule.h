#pragma once
// The prize wheel's rows, read once by the table manager.
#include <memory>
#include <vector>

#include "games/waterball/DataModuleManager.h"

namespace skorvel::waterball {

class TurntableDataModule : public DataModule {
public:
    const std::vector<std::shared_ptr<LocalModels::Bean::Turntable_Award>>& GetAllItems() const {
        return DataModuleManager::Instance()->tables().GetTurntable_AwardModelInstance().GetAllElements();
    }
};

}  // namespace skorvel::waterball

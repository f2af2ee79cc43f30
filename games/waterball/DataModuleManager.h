#pragma once
// WaterBall's run-time data: one module per data area, built from the configuration tables and the
// saved state, looked up by type. The registry lives for the run; its modules are rebuilt at every
// start of the game scene.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "games/waterball/framework/Singleton.h"
#include "games/waterball/framework/TypeName.h"
#include "games/waterball/tables/LocalModelManager.h"

namespace skorvel::waterball {

class DataModule {
public:
    virtual ~DataModule() = default;
    // The module's full type name, also its registry key.
    virtual std::string GetName() const { return FullTypeName(typeid(*this)); }
    virtual void OnRegister() {}
    virtual void OnUnregister() {}
};

class DataItemBase {
public:
    virtual ~DataItemBase() = default;
};

class DataModuleManager : public SingletonClass<DataModuleManager> {
public:
    std::map<std::string, std::shared_ptr<DataModule>, std::less<>> dmDic;
    std::unique_ptr<LocalModels::LocalModelManager> localModelManager;

    // A fresh table manager, then the level, shop, item and wheel modules, in that order.
    void RegisterDataModule();
    void Register(std::shared_ptr<DataModule> dm);
    void Unregister(const DataModule& dm);
    void ClearAll();

    template <class T>
    T* GetDataModule() const {
        auto it = dmDic.find(FullTypeName<T>());
        return it == dmDic.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    LocalModels::LocalModelManager& tables();
};

// The registry's modules, for the many places that read one.
template <class T>
T* Module() {
    return DataModuleManager::Instance()->GetDataModule<T>();
}

}  // namespace skorvel::waterball

#pragma once
// The cosmetic items (flowers, water colours, pens, wheel spins) with their ownership and which one
// of each kind is in use. Both live in the preference store; the flags here are reread on every
// rebuild.
#include <memory>
#include <string>
#include <vector>

#include "games/waterball/DataModuleManager.h"
#include "games/waterball/tables/Tables.h"

namespace skorvel::waterball {

enum class ItemTempType { Flower = 0, Water = 1, Pen = 2, Turntable = 4 };

class ItemTempData {
public:
    explicit ItemTempData(std::shared_ptr<LocalModels::Bean::ItemTemp_Award> row);

    const LocalModels::Bean::ItemTemp_Award& Data() const { return *data; }
    ItemTempType Type() const { return type; }
    void SetType(ItemTempType value) { type = value; }
    bool IsHave() const { return isHave; }
    // Also writes the ownership key.
    void SetIsHave(bool value);
    bool IsSelect() const { return isSelect; }
    // The flag only: the code that selects writes the selection key.
    void SetIsSelect(bool value) { isSelect = value; }

    // The key that remembers which item of a kind is in use; empty for the wheel kind.
    static const char* SelectionKey(ItemTempType type);

    std::shared_ptr<LocalModels::Bean::ItemTemp_Award> data;
    ItemTempType type = ItemTempType::Flower;
    bool isSelect = false;
    bool isHave = false;
    std::string isHaveKey;
};

class ItemTempDataModule : public DataModule {
public:
    ItemTempDataModule();

    std::vector<std::shared_ptr<ItemTempData>> GetDataListByType(ItemTempType type) const;
    ItemTempData* GetDataByID(int id) const;
    ItemTempData* GetDataByType(ItemTempType type) const;
    ItemTempData* GetSelectData(ItemTempType type) const;
    // The first default item of the kind, else the first of that kind, else none.
    ItemTempData* GetNormalData(ItemTempType type) const;

    std::vector<std::shared_ptr<LocalModels::Bean::ItemTemp_Award>> list;
    std::vector<std::shared_ptr<ItemTempData>> listData;
};

}  // namespace skorvel::waterball

#pragma once
// The shop's offers: each row names a cosmetic item, its price and the currency.
#include <memory>
#include <vector>

#include "games/waterball/DataModuleManager.h"
#include "games/waterball/ItemTempDataModule.h"
#include "games/waterball/WaterGameManager.h"
#include "games/waterball/tables/Tables.h"

namespace skorvel::waterball {

class ShopItemData : public DataItemBase {
public:
    explicit ShopItemData(std::shared_ptr<LocalModels::Bean::Shop_Shop> row)
        : data(std::move(row)), type(static_cast<ItemType>(data->Type)) {}
    std::shared_ptr<LocalModels::Bean::Shop_Shop> data;
    ItemType type;
};

class ShopDataModule : public DataModule {
public:
    ShopDataModule();

    ShopItemData* GetDataByID(int id) const;
    ShopItemData* GetDataByIndex(int index) const;
    std::vector<std::shared_ptr<ShopItemData>> GetDataListByType(ItemTempType type) const;
    // Logs "itemID = " and the ID when no offer names the item.
    ShopItemData* GetDataByItemID(int itemID) const;

    std::vector<std::shared_ptr<LocalModels::Bean::Shop_Shop>> list;
    std::vector<std::shared_ptr<ShopItemData>> listData;
};

}  // namespace skorvel::waterball

/*
 * Wraps each row of the shop table in a ShopItemData once, at construction, and answers lookups by
 * scanning that list. The single lookups return plain pointers into objects that listData keeps
 * alive, or null when nothing matches.
 */
#include "games/waterball/ShopDataModule.h"

#include "platform/core/Debug.h"

namespace skorvel::waterball {

ShopDataModule::ShopDataModule() {
    list = DataModuleManager::Instance()->tables().GetShop_ShopModelInstance().GetAllElements();
    for (const auto& row : list) listData.push_back(std::make_shared<ShopItemData>(row));
}

ShopItemData* ShopDataModule::GetDataByID(int id) const {
    // A linear scan in table order, so the first of any duplicate IDs wins.
    for (const auto& item : listData)
        if (item->data->ID == id) return item.get();
    return nullptr;
}

ShopItemData* ShopDataModule::GetDataByIndex(int index) const {
    // The negative test comes before the cast, which would turn -1 into a huge size_t. With 5
    // offers, indexes 0 to 4 are valid and 5 gives null.
    return index >= 0 && static_cast<size_t>(index) < listData.size() ? listData[static_cast<size_t>(index)].get()
                                                                       : nullptr;
}

std::vector<std::shared_ptr<ShopItemData>> ShopDataModule::GetDataListByType(ItemTempType type) const {
    std::vector<std::shared_ptr<ShopItemData>> out;
    const auto* items = Module<ItemTempDataModule>();
    for (const auto& offer : listData) {
        // The offer row holds only an item ID, so the type comes from the item module. Offers with
        // an unknown item are skipped, and without the module the result is empty.
        const ItemTempData* item = items ? items->GetDataByID(offer->data->ItemId) : nullptr;
        if (item && item->type == type) out.push_back(offer);
    }
    return out;
}

ShopItemData* ShopDataModule::GetDataByItemID(int itemID) const {
    for (const auto& item : listData)
        if (item->data->ItemId == itemID) return item.get();
    engine::Debug::Log("itemID = " + std::to_string(itemID));
    return nullptr;
}

}  // namespace skorvel::waterball

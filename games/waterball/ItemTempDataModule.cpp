/*
 * Wraps each table row in an item whose ownership and selection come from the preference store,
 * filling in defaults on a first run. Lookups then scan the items in table order and return the
 * first match. The pointers they return belong to listData, so they last only as long as the
 * module keeps those entries.
 */
#include "games/waterball/ItemTempDataModule.h"

#include "games/waterball/framework/PlayerPrefsTools.h"

namespace skorvel::waterball {

using P = PlayerPrefsTools;

const char* ItemTempData::SelectionKey(ItemTempType type) {
    switch (type) {
        case ItemTempType::Flower:
            return P::Player_Select_Flower_ID;
        case ItemTempType::Water:
            return P::Player_Select_Water_ID;
        case ItemTempType::Pen:
            return P::Player_Select_Pen_ID;
        default:
            return "";
    }
}

ItemTempData::ItemTempData(std::shared_ptr<LocalModels::Bean::ItemTemp_Award> row) : data(std::move(row)) {
    type = static_cast<ItemTempType>(data->Type);
    isHaveKey = std::string(P::Player_IsHave) + std::to_string(data->ID);
    const std::string selectKey = SelectionKey(type);
    isHave = P::GetBool(isHaveKey, false);
    P::SetData(isHaveKey, isHave);
    // A stored choice wins over the table's default. On a first run the first default item becomes
    // owned and selected and writes its ID; if that is 7, a later item 8 of the kind finds the key
    // and compares 7 with 8, so it stays unselected.
    if (P::HasKey(selectKey)) {
        isSelect = P::GetInt(selectKey) == data->ID;
    } else if (data->IsNormar == 1) {
        SetIsHave(true);
        isSelect = true;
        P::SetData(selectKey, data->ID);
    }
}

void ItemTempData::SetIsHave(bool value) {
    isHave = value;
    P::SetData(isHaveKey, value);
}

ItemTempDataModule::ItemTempDataModule() {
    list = DataModuleManager::Instance()->tables().GetItemTemp_AwardModelInstance().GetAllElements();
    for (const auto& row : list) listData.push_back(std::make_shared<ItemTempData>(row));
}

std::vector<std::shared_ptr<ItemTempData>> ItemTempDataModule::GetDataListByType(ItemTempType type) const {
    std::vector<std::shared_ptr<ItemTempData>> out;
    for (const auto& item : listData)
        if (item->type == type) out.push_back(item);
    return out;
}

ItemTempData* ItemTempDataModule::GetDataByID(int id) const {
    for (const auto& item : listData)
        if (item->data->ID == id) return item.get();
    return nullptr;
}

ItemTempData* ItemTempDataModule::GetDataByType(ItemTempType type) const {
    for (const auto& item : listData)
        if (item->type == type) return item.get();
    return nullptr;
}

// If the stored ID matches no row, no item is flagged, and the default is returned with its own
// flag still false. The result is null only when the table has no item of this kind.
ItemTempData* ItemTempDataModule::GetSelectData(ItemTempType type) const {
    for (const auto& item : listData)
        if (item->type == type && item->isSelect) return item.get();
    return GetNormalData(type);
}

ItemTempData* ItemTempDataModule::GetNormalData(ItemTempType type) const {
    for (const auto& item : listData)
        if (item->type == type && item->data->IsNormar == 1) return item.get();
    return GetDataByType(type);
}

}  // namespace skorvel::waterball

/*
 * Gives each table's model a slot that stays empty until its getter is first called, so a table
 * nobody asks for is not loaded.
 */
#include "games/waterball/tables/LocalModelManager.h"

namespace skorvel::waterball::LocalModels {

namespace {
// Building the model runs the table's load inside this call, so the first caller bears its cost.
// Later calls return the same object, and the reference stays good until the manager is destroyed.
template <class T>
T& Lazily(std::unique_ptr<T>& slot) {
    if (!slot) slot = std::make_unique<T>();
    return *slot;
}
}  // namespace

Model::Shop_ShopModel& LocalModelManager::GetShop_ShopModelInstance() { return Lazily(Shop_ShopModelInstance); }
Model::Turntable_AwardModel& LocalModelManager::GetTurntable_AwardModelInstance() {
    return Lazily(Turntable_AwardModelInstance);
}
Model::VideoReward_ItemModel& LocalModelManager::GetVideoReward_ItemModelInstance() {
    return Lazily(VideoReward_ItemModelInstance);
}
Model::Level_ItemModel& LocalModelManager::GetLevel_ItemModelInstance() { return Lazily(Level_ItemModelInstance); }
Model::ItemTemp_AwardModel& LocalModelManager::GetItemTemp_AwardModelInstance() {
    return Lazily(ItemTemp_AwardModelInstance);
}
Model::VideoReward_GoldModel& LocalModelManager::GetVideoReward_GoldModelInstance() {
    return Lazily(VideoReward_GoldModelInstance);
}

}  // namespace skorvel::waterball::LocalModels

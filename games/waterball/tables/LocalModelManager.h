#pragma once
// The tables the game loads, each read on the first call of its getter and kept while the manager
// lives. The data-module registry makes a new manager at every start of the game scene.
#include <memory>

#include "games/waterball/tables/Tables.h"

namespace skorvel::waterball::LocalModels {

class LocalModelManager {
public:
    Model::Shop_ShopModel& GetShop_ShopModelInstance();
    Model::Turntable_AwardModel& GetTurntable_AwardModelInstance();
    Model::VideoReward_ItemModel& GetVideoReward_ItemModelInstance();
    Model::Level_ItemModel& GetLevel_ItemModelInstance();
    Model::ItemTemp_AwardModel& GetItemTemp_AwardModelInstance();
    Model::VideoReward_GoldModel& GetVideoReward_GoldModelInstance();

private:
    std::unique_ptr<Model::Shop_ShopModel> Shop_ShopModelInstance;
    std::unique_ptr<Model::Turntable_AwardModel> Turntable_AwardModelInstance;
    std::unique_ptr<Model::VideoReward_ItemModel> VideoReward_ItemModelInstance;
    std::unique_ptr<Model::Level_ItemModel> Level_ItemModelInstance;
    std::unique_ptr<Model::ItemTemp_AwardModel> ItemTemp_AwardModelInstance;
    std::unique_ptr<Model::VideoReward_GoldModel> VideoReward_GoldModelInstance;
};

}  // namespace skorvel::waterball::LocalModels

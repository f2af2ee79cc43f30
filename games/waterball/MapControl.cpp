/*
 * Creates level maps from their templates and keeps the live ones by map number, and fits each
 * map's cups with flowers. LoadMap copies a template and replaces an earlier map of the same
 * number; the copy's MapElement then finds its cups in Start. ClearAll destroys the maps still
 * alive and empties the table.
 */
#include "games/waterball/MapControl.h"

#include "games/waterball/ItemTempDataModule.h"
#include "games/waterball/LevelDataModule.h"
#include "games/waterball/framework/ResourceManager.h"
#include "platform/core/Prefabs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/kit/KitTween.h"

namespace skorvel::waterball {

void MapElement::Start() {
    for (ObsCup* cup : GetComponentsInChildren<ObsCup>()) listCup.emplace_back(cup);
    const auto* items = Module<ItemTempDataModule>();
    const ItemTempData* flowerItem = items ? items->GetSelectData(ItemTempType::Flower) : nullptr;
    engine::GameObject* original = ResourceManager::Load<engine::GameObject>(FlowerInfo::kTemplate);
    for (const auto& ref : listCup) {
        ObsCup* cup = ref.Get();
        // The flower is made even without a template, so the cup gets one in either case. flowers
        // owns it and the cup holds a bare pointer; the heap object stays put when the vector
        // grows.
        auto flower = std::make_unique<FlowerInfo>();
        flower->own = cup;
        if (original) {
            engine::GameObject* go = engine::Instantiate(*original, &cup->transform());
            go->transform().SetLocalPosition(engine::Vector3::zero());
            go->transform().SetLocalRotation(engine::Quaternion::identity());
            flower->go = go;
            for (engine::Transform* t : go->GetComponentsInChildren<engine::Transform>(true))
                if (t->gameObject().name() == FlowerInfo::kIconNode) {
                    flower->picFlowerIcon = t->gameObject().GetComponent<engine::SpriteRenderer>();
                    break;
                }
            for (engine::KitTween* tween : go->GetComponentsInChildren<engine::KitTween>(true)) {
                // Switched off so they do not play by themselves, and sorted by tweenGroup so that
                // a group can be started together.
                tween->SetEnabled(false);
                flower->tws[tween->tweenGroup].emplace_back(tween);
            }
        }
        cup->SetFlower(flower.get());
        if (flowerItem) cup->SetFlowerIcon(flowerItem->data->Icon);
        flowers.push_back(std::move(flower));
    }
}

void MapElement::DestorySelf() { engine::Object::Destroy(&gameObject()); }

int MapControl::MapID() {
    auto* levels = Module<LevelDataModule>();
    return levels ? levels->NowSelectLevelMapID() : 0;
}

// Number 3 asks for "Prefabs/Map/map3". If that template does not load, the result is null and the
// current map stays.
MapElement* MapControl::LoadMap(int mapID) {
    engine::GameObject* original = ResourceManager::Load<engine::GameObject>(kTemplate + std::to_string(mapID));
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*original);
    auto* map = copy->GetComponent<MapElement>();
    // Maps under other numbers are left alone; ClearAll removes those.
    if (auto it = mapDic.find(mapID); it != mapDic.end() && it->second) it->second->DestorySelf();
    mapDic[mapID] = map;
    copy->transform().SetLocalScale(engine::Vector3::one());
    return map;
}

void MapControl::ClearAll() {
    for (auto& [id, map] : mapDic)
        if (map) map->DestorySelf();
    mapDic.clear();
}

}  // namespace skorvel::waterball

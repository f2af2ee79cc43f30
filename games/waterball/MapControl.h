#pragma once
// Level maps: one template per map number, built and destroyed here, each with a MapElement at
// its root that holds the emitters and collects the cups with their flowers.
#include <map>
#include <memory>
#include <vector>

#include "games/waterball/FlowObject.h"
#include "games/waterball/ObsBase.h"
#include "games/waterball/framework/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace skorvel::waterball {

class LevelDataItem;

class MapElement : public engine::Behaviour {
public:
    FlowEmissionInfo emission;
    std::vector<FlowEmissionInfo> emissList;
    std::vector<engine::Ref<ObsCup>> listCup;
    std::vector<std::unique_ptr<FlowerInfo>> flowers;

    MapElement() = default;
    // A copy starts without cups and flowers: the clone collects its own.
    MapElement(const MapElement& other)
        : engine::Behaviour(other), emission(other.emission), emissList(other.emissList), levelData(nullptr) {}

    void Start() override;
    void SetData(LevelDataItem* data) { levelData = data; }
    LevelDataItem* LevelData() const { return levelData; }
    void DestorySelf();

private:
    LevelDataItem* levelData = nullptr;
};

class MapControl : public Singleton<MapControl> {
public:
    static constexpr const char* kTemplate = "Prefabs/Map/map";

    std::map<int, engine::Ref<MapElement>> mapDic;

    // The selected level's map number.
    static int MapID();
    MapElement* LoadMap(int mapID);
    void ClearAll();
};

}  // namespace skorvel::waterball

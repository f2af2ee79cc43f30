#include "games/merger13/Components.h"

#include "platform/core/StaticState.h"

namespace skorvel::merger13 {

std::vector<std::shared_ptr<IComponentMap>> Components::s_ListMap;
std::shared_ptr<ComponentMap<Tile>> Components::MapTile = Components::NewMap(Components::MapTile);
std::shared_ptr<ComponentMap<TileFill>> Components::MapTileFill = Components::NewMap(Components::MapTileFill);
Board Components::GameBoard;
Game Components::GameData;
TempData Components::Temp;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    Components::s_ListMap.clear();
    Components::MapTile = Components::NewMap(Components::MapTile);
    Components::MapTileFill = Components::NewMap(Components::MapTileFill);
    Components::GameBoard = {};
    Components::GameData = {};
    Components::Temp = {};
});
}

void Components::Remove(int objID) {
    for (const auto& map : s_ListMap) map->Remove(objID);
}

void Components::ResetALl() {
    MapTile = NewMap(MapTile);
    MapTileFill = NewMap(MapTileFill);
    Temp = TempData{};
}

}  // namespace skorvel::merger13

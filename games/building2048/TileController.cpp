/*
 * Links a board tile to its neighbours and its building, and picks its ground picture by age.
 */
#include "games/building2048/TileController.h"

#include "games/building2048/BuildingController.h"
#include "games/building2048/Utility.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace skorvel::building2048 {

void TileController::Awake() {
    if (!_tileSprite) _tileSprite = GetComponent<SpriteRendererChangeController>();
}

void TileController::SetAgeIndex(int ageIndex) {
    if (!_tileSprite) return;
    // Traced: age 2 gives picture 0, age 4 gives 1, age 5 gives 2, age 6 gives 3, and 7 or more
    // gives 4.
    const int picture = ageIndex <= 2 ? 0 : ageIndex <= 4 ? 1 : ageIndex == 5 ? 2 : ageIndex == 6 ? 3 : 4;
    _tileSprite->SetSprite(picture);
}

void TileController::SetBuilding(BuildingController* building, bool isSetPos) {
    _building = building;
    if (!building) return;
    // Both sides are set together so that tile and building agree; a null building clears this
    // tile's side only.
    building->_tile = this;
    if (isSetPos) building->transform().SetLocalPosition(transform().localPosition());
}

BuildingController* TileController::GetBuilding() const { return _building.Get(); }

void TileController::SetNearbyTile(Direction dir, TileController* tile) {
    // None is 4, one past the last of the four entries, so it must be turned away before indexing.
    if (dir == Direction::None) return;
    _nearbyTile[static_cast<size_t>(dir)] = tile;
}

TileController* TileController::GetNearbyTile(Direction dir) const {
    if (dir == Direction::None) return nullptr;
    return _nearbyTile[static_cast<size_t>(dir)].Get();
}

void TileController::SetTileColor(engine::Color color) {
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetColor(color);
}

}  // namespace skorvel::building2048

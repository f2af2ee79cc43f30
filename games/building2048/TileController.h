#pragma once
// One tile of the isometric board: its picture, its four neighbours and the building on it.
#include <array>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace skorvel::building2048 {

class BuildingController;
class SpriteRendererChangeController;

enum class Direction { Upper = 0, Left = 1, Right = 2, Lower = 3, None = 4 };

class TileController : public engine::Behaviour {
public:
    engine::Ref<SpriteRendererChangeController> _tileSprite;
    std::array<engine::Ref<TileController>, 4> _nearbyTile{};
    engine::Ref<BuildingController> _building;

    void Awake() override;
    // Tile pictures: 0 for ages 0-2, 1 for 3 and 4, 2 for space, 3 for Egypt, 4 for China.
    void SetAgeIndex(int ageIndex);
    void SetBuilding(BuildingController* building, bool isSetPos);
    BuildingController* GetBuilding() const;
    void SetNearbyTile(Direction dir, TileController* tile);
    TileController* GetNearbyTile(Direction dir) const;
    void SetTileColor(engine::Color color);
};

}  // namespace skorvel::building2048

#pragma once
// One building object of the board's pool: a level (0 = none), a picture per age, the merge
// bookkeeping of the current move and the wonder effects.
#include <vector>

#include "games/building2048/Constants.h"
#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace skorvel::building2048 {

class TileController;

class BuildingController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> _buildingSprite;
    int _ageIndex = 0;
    int _level = 0;
    bool _isMerged = false;
    engine::Ref<TileController> _tile;
    engine::Ref<TileController> _targetTile;
    engine::Ref<engine::ParticleSystem> _wonderEffect;
    bool _isBlackhole = false;
    bool _isPyramid = false;

    void Awake() override;

    void SetLevelImmediate(int level);
    void SetLevel(int level) { _level = level; }
    void ApplyLevel() { SetLevelImmediate(_level); }
    int GetLevel() const { return _level; }
    void SetIsMerged(bool merged) { _isMerged = merged; }
    bool GetIsMerged() const { return _isMerged; }
    // Chooses the age's picture; the next level shown uses it.
    void SetAge(int ageIndex);
    void SetOnOffWonderEffect(bool isOn);
    void SetOnOffBlackhole(bool isOn);
    void SetOnOffPyramidEffect(bool isOn);
    engine::GameObject* CheckPyramid() const;
    void SetBuildingColor(engine::Color color);

    static constexpr const char* kBlackhole = "Blackhole";
    static constexpr const char* kPyramid = "Pyramid";
};

}  // namespace skorvel::building2048

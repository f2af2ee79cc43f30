#pragma once
// The board's effects: fireworks over the board, and the black hole and pyramid that the space
// and Egypt wonders carry.
#include "platform/core/Component.h"

namespace skorvel::building2048 {

class BuildingController;

class EffectManager : public engine::Behaviour {
public:
    static constexpr const char* kFireworks = "Prefabs/Effects/Fireworks";
    static constexpr const char* kBlackholeInGame = "Prefabs/Effects/SpaceAge_Tear_InGame";
    static constexpr const char* kPyramidInGame = "Prefabs/Effects/EgyptAge_Tear_16";
    static constexpr const char* kBlackholeUI = "Prefabs/Effects/SpaceAge_Tear_UI";

    static engine::Ref<EffectManager> _sharedInstance;

    void Awake() override;
    void OnDestroy() override;

    void PlayFireWork();
    void PlayBlackhole(BuildingController* building);
    void PlayPyramid(BuildingController* building);
};

// Sits on the fireworks; the effect takes itself away 7 s after it starts.
class FireworkController : public engine::Behaviour {
public:
    static constexpr float kLifetime = 7.0f;
    void Start() override;
};

}  // namespace skorvel::building2048

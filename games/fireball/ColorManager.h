#pragma once
// Palettes and worlds. A palette chosen by the level tints the scene's shared materials, the light,
// the fog and the sky; the fever swaps two of its colours. A world switches terrain, water and rocks.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class Light;
class Material;
class Transform;
}  // namespace engine

namespace skorvel::fireball {

class Base;

struct ColorClass {
    engine::Color32 FogColor{255, 255, 255, 255};
    engine::Color32 BaseColor{255, 255, 255, 255};
    engine::Color32 PillarColor{255, 255, 255, 255};
    engine::Color32 StoneColor{255, 255, 255, 255};
    engine::Color32 WaterColor{255, 255, 255, 255};
    engine::Color32 GroundColor{255, 255, 255, 255};
    engine::Color32 LightColor{255, 255, 255, 255};
    engine::Color32 ColliderParentColor{255, 255, 255, 255};
    engine::Color32 PlayerColor{255, 255, 255, 255};
    engine::Color32 PlayerBallColor{255, 255, 255, 255};
    engine::Color32 UIColor1{255, 255, 255, 255};
    std::vector<engine::Color32> StackArray;
};

class ColorManager : public engine::Behaviour {
public:
    static engine::Ref<ColorManager> instance;
    // Every enabled ColorAssigner listens and re-applies the palette in force.
    static engine::Event<> changeColor;

    std::vector<ColorClass> AllColors;
    std::vector<int> ColorIndexes;
    int counter = 0;
    ColorClass CurrentColorObj;
    ColorClass BoostTheme;

    void Awake() override;
    void SetColor();
    void ActivateBoostMode();
    void DeactivateBoostMode();
};

class ColorAssigner : public engine::Behaviour {
public:
    // Barriers are always this red.
    static constexpr engine::Color32 kBarrierRed{240, 44, 44, 255};

    std::shared_ptr<engine::Material> BaseMat, PillarMat, StoneMat, WaterMat, GroundMat, ColliderMat,
        ColliderParentMat, PlayerMat, PlayerBallMat, MaskMat;
    engine::Ref<engine::Light> DirectionalLight;
    engine::Ref<engine::Camera> gameplayCamera;

    void OnEnable() override;
    void OnDisable() override;
    void SelectType();
};

class ThemeManager : public engine::Behaviour {
public:
    static engine::Ref<ThemeManager> instance;

    bool isIceTheme = false;
    bool isDesertTheme = false;
    bool isForestTheme = false;
    bool isSuperBowl = false;
    bool isGreenTheme = false;
    bool isChocolateTheme = false;
    engine::Ref<engine::GameObject> SeaTerrain, IceTerrain, DesertTerrain, ForestTerrain, SuperBowlTerrain,
        GreenThemeTerrain, ChocolateThemeTerrain, SeaWater, ChocolateWater;

    void Awake() override;
    void SetTheme();
    void ClearWorldFlags();
};

class RockParentElement : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> SeaTheme, IceTheme, DesertTheme, ForestTheme, ChocolateTheme;
    void OnEnable() override;
};

class RockManager : public engine::Behaviour {
public:
    static engine::Ref<RockManager> instance;
    static constexpr engine::Vector3 kRockSpot{0.0f, -1.99f, 7.99f};
    static constexpr float kBackdropDistance = 20.0f;

    std::vector<engine::Ref<engine::GameObject>> RockSmallArray;
    std::vector<engine::Ref<engine::GameObject>> EnvironmentRockArray;
    std::vector<engine::Ref<engine::GameObject>> RockList;

    void Awake() override;
    void ResetRocks();
    void SetEnvironmentRocks();
    void PickAndSetRock(engine::Transform& _base);
};

// Widens an orthographic UI camera until a marker at the top of its content is in view.
class ScaleCamera : public engine::Behaviour {
public:
    static constexpr float kStep = 0.0042f;
    static constexpr float kEdge = 0.005f;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Transform> GridTopPoint;
    void Awake() override;
};

}  // namespace skorvel::fireball

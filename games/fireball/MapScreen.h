#pragma once
// The world map: worlds of seven bases laid one after another along the map's depth, each base a
// standing tower with spinning rings (ahead) or a raised flag (done). Six world models are reused in
// turn, so the map scrolls without end: level L is in part floor((L - 1) / 7), shown with world
// model part mod 6, at base (L - 1) mod 7. It is dragged with the finger and can play a clear effect
// on the base of the level just cleared.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class Light;
class Text;
class Transform;
}  // namespace engine

namespace skorvel::fireball {

class Menu;

class MapScreen_BaseElement : public engine::Behaviour {
public:
    static constexpr float kFlagDown = -1.0f;
    static constexpr float kFlagUp = 1.8f;
    static constexpr float kTowerDown = -4.0f;
    static constexpr float kTowerUp = 0.64f;
    static constexpr float kRingDown = 0.62f;
    static constexpr float kRingUp = 0.85f;

    engine::Ref<engine::GameObject> TowerObj;
    std::vector<engine::Ref<engine::GameObject>> RingsObjsArray;
    engine::Ref<engine::GameObject> Flag;
    engine::Ref<engine::GameObject> GreenCircle;
    int levelNumber = 0;

    void SetLevel(int currentLevel);
    // The clear effect: the tower sinks (then the sound and confetti), the rings lower, the flag rises
    // after a second and, once up, calls done.
    void ClearLevelEffect(std::function<void()> done);
    void DoKillEverything();

private:
    void RaiseFlag(float delay, std::function<void()> done);
    void SinkTower(std::function<void()> done);
    void LowerRings();
};

class MapScreen_World : public engine::Behaviour {
public:
    std::vector<engine::Ref<MapScreen_BaseElement>> AllBase;
    int myNumber = 0;
    float myDifferenceInZ = 0.0f;
    std::string themeName;
    int LevelThemeNumber = 0;

    void SetTheme(int currentLevel);
    void ClearLevelEffect(int baseIndex, std::function<void()> done);
    void KillEverythingInWorld();
};

class MapScreen : public engine::Behaviour {
public:
    static engine::Ref<MapScreen> instance;
    static constexpr int kWorldModels = 6;
    static constexpr int kBasesPerWorld = 7;
    static constexpr int kWindowBefore = 3;
    static constexpr float kFirstWorldDifference = -56.0f;
    static constexpr engine::Vector3 kCameraOffset{499.0f, 21.0f, -10.0f};
    static constexpr float kTallFov = 70.0f;
    static constexpr float kFov = 60.0f;
    static constexpr float kCloudDistance = 20.0f;
    static constexpr float kDesertCloudDistance = 27.0f;
    static constexpr float kClearEffectDelay = 1.0f;
    static constexpr float kCameraGlide = 1.0f;
    static constexpr float kMarkerDrop = 0.05f;
    static constexpr float kFogDelay = 0.05f;

    std::vector<engine::Ref<MapScreen_World>> AllWorldsArray;
    std::vector<engine::Ref<MapScreen_World>> RepositionedWorldsArray;
    int currentPartNumber = 0;
    int scrollingPartNumber = 0;
    engine::Ref<MapScreen_World> currentMap;
    engine::Ref<engine::GameObject> prevTouchBG;
    engine::Ref<engine::Transform> CloudObj;
    engine::Ref<engine::Transform> CurrentLevelParticleObj;
    engine::Ref<engine::Text> CurrentLevelText;
    engine::Ref<engine::GameObject> MapScreen_HomeBtnObj;
    engine::Ref<engine::GameObject> MapScreen_MainMenuObj;
    engine::Ref<engine::Light> MapLight, DefaultLight;
    engine::Color32 MapFogColor{200, 230, 255, 255};
    engine::Color32 prevFogColor{255, 255, 255, 255};
    bool isThemeChanged = false;
    int levelNumberOnEffect = 0;
    // The screen's own objects: the map root, its camera and the gameplay camera object to hide.
    engine::Ref<engine::GameObject> mapRoot;
    engine::Ref<engine::GameObject> mapUi;
    engine::Ref<engine::Camera> mapCamera;
    engine::Ref<engine::GameObject> gameplayCameraObj;

    static int GetThemeNumber(int level);
    static int PartOf(int level) { return (level - 1) / kBasesPerWorld; }

    void Awake() override;
    void Start() override;
    void EnableScreen(int level);
    void ActivateLevelClearEffect(int level);
    void DeactivateMapScreen();
    void BackBtnClick();
    void ChangeMap(engine::GameObject& touchedBackground);
    MapScreen_World* RepositionedObject(int part) const;
    void MoveCamera();
    void EnableMenu();
    void SetCloud();
    void RemoveCloud();
    void ActivateCurrentLevelParticle();
    void ChangeFogColor();
    void DelayLevelClearEffect();

    bool isOpen() const;
    // The camera spot for a level's base.
    engine::Vector3 CameraSpotFor(int level) const;

private:
    float CloudZ(int model) const;
    engine::Transform* GreenCircleOf(int level) const;
};

class MapCamera : public engine::Behaviour {
public:
    static engine::Ref<MapCamera> instance;
    static constexpr engine::Vector3 kMissPoint{0.0f, 5000.0f, 0.0f};
    static constexpr float kDragFactor = 80.0f;

    engine::Ref<engine::Camera> thisCamera;
    engine::Vector3 CurrentPoint = kMissPoint;
    engine::Vector3 PrevCurrentPoint = kMissPoint;
    engine::Vector3 targetPosition;
    float smoothTime = 0.3f;
    engine::Vector3 velocity;

    void Awake() override;
    void Update() override;

private:
    engine::Vector3 Sample(engine::Vector2 screen);
    void ApplyLimits();
};

}  // namespace skorvel::fireball

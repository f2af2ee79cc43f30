#pragma once
// The controller of scene "GamePlay": the start-up (device probe, variant flags, the one-time skin
// key migration, the first-run gems) and the level flow. A level is two to four sub-levels, each a
// base with a tower inside rotating barrier rings; a cleared sub-level drives the tank on, the last
// one shows the level-clear screen, a barrier hit offers the continue popup. Its start-up runs
// before every other FireBall component's, which read its instance and flags.
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Transform;
}

namespace skorvel::fireball {

class FireBallGameManager : public engine::Behaviour {
public:
    static engine::Ref<FireBallGameManager> instance;

    static constexpr int kFrameRate = 60;
    static constexpr int kProbeSamples = 30;
    static constexpr float kProbeDelay = 3.0f;
    static constexpr float kProbeInterval = 0.1f;
    // A mean sampled frame rate at or below this marks a slow device.
    static constexpr float kSlowDeviceFps = 50.0f;
    static constexpr float kInitiateDelay = 0.1f;
    static constexpr float kLevelClearDelay = 1.0f;
    static constexpr float kSecondHapticDelay = 0.4f;
    static constexpr float kContinueDelay = 2.0f;
    static constexpr float kTallScreenRatio = 1.9f;
    static constexpr float kTallScreenFov = 65.0f;
    static constexpr int kLevelsPerWorld = 7;
    static constexpr int kFirstGems = 100;
    // Shots and the ball holder fly at this height.
    static constexpr float kBallHeight = -1.75f;

    bool canAcceptCall = false;
    int64_t score = 0;
    engine::Ref<engine::Transform> CameraParent;
    bool isLevelCleared = false;
    int prevTheme = 0;
    int currentTheme = 0;

    // Variant flags: the start-up writes these on every start.
    bool isV15_NearMiss = false;
    bool isV15_FireRate = false;
    bool isV15_RedBarrier = false;
    bool isV15_ExplodeCannon = false;
    bool isV17_FruitShapes = false;
    bool isV17_OtherShapes = false;
    bool isV17_SharpShapes = false;
    bool isV17_AnimalSkins = false;
    bool isV17_Splash_StayLonger = false;
    bool isV17_FeverMode_Trigger = false;
    bool isV17_IAPLives = false;
    bool isV17_TNT = false;
    bool isV110_BiggerBalls = false;
    bool isV110_DiffTowerLength = false;
    bool isV110_MovementFaster = false;
    bool isV110_NoBuyLivesCountinue = false;
    bool isV110_PositionsOfButton = false;
    bool isV110_ShowPath = false;
    bool isV110_TowerDifferentDir = false;
    // Alternatives the system does not carry; kept false.
    bool isV15_Progression = false;
    bool isV15_3DShapes = false;
    bool isV15_NoBarrier_Boss = false;
    bool isV15_RedoTapStart = false;
    bool isV17_FSAds = false;
    bool isV17_Splash = false;
    bool isV17_FeverMode_Auto = false;
    bool isV17_FeverMode_AutoExtended = false;
    bool isV18_SingleFireTrigger_Tap_Btn = false;
    bool isV18_SingleFireTrigger_Instant = false;
    bool isV18_SingleFireTrigger_Tap = false;
    bool isV18_SingleFireTrigger_Instant_Auto = false;
    bool isV110_FeverMode_GoldenBall = false;
    bool isV110_FeverMode_GoldenBallFixedCount = false;
    bool isV110_CameraSmoothMovement = false;
    // Settings from scene data.
    bool isV16_FeverMode = false;
    bool isV18_SnowFallEveryLevel = false;
    bool isV110_CharacterMove = false;
    bool isV110_RandomTowerSize = false;
    bool isV110_NoFeverChest = false;
    bool isV112_ReduceObstacle = false;
    bool isV112_NoFever = false;
    bool isV112_SwallowFever = false;
    bool isV112_NewSkins = false;
    bool isV113_Skins = false;
    bool isV112_MapScreen_HomeBtn = false;
    bool isV112_MapScreen_AsMainMenu = false;
    bool isV112_MapScreen_WorldOver_CloundAnimation = false;
    bool isV112_MapScreen_CompleteFirstWorld = false;

    std::array<float, kProbeSamples> FPS{};
    int FPSCheckCounter = 0;

    void Awake() override;
    void Start() override;

    void InitiateGame();
    void StartNewLevel();
    void StartSubLevel();
    void StartGameFromMenu();
    void StartInput();
    void SubLevelClear();
    void LevelFail();
    void ContinueGame();
    void StopRings();
    void StartCameraRotation();
    void ShowInterstitial();

    // The fever rules apply to fire balls on the tower and the chest.
    bool FeverRules() const { return isV16_FeverMode || isV17_FeverMode_Trigger; }
    bool AnyMapFlag() const {
        return isV112_MapScreen_HomeBtn || isV112_MapScreen_AsMainMenu || isV112_MapScreen_CompleteFirstWorld ||
               isV112_MapScreen_WorldOver_CloundAnimation;
    }

private:
    void WriteFixedFlags();
    void MigrateSkinKeys();
    void ApplyFirstWorldRule();
    void CheckFPS();
    void LevelClearStep();
};

}  // namespace skorvel::fireball

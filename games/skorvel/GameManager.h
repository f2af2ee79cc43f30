#pragma once
// The play loop of scene "Game": a level waits, built, behind the touch panel; the first touch
// starts the run and the rising camera; a fatal contact ends it (continue offer or restart panel);
// the finish advances the saved level. Run flags are class-wide and outlive reloads of the scene.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"

namespace skorvel::game {

class LevelGenerator;
class UIManager;
class CameraController;
class RateManager;

class GameManager : public engine::Behaviour {
public:
    static engine::Ref<GameManager> instance;
    static bool isRunning;
    static bool isContinueUsed;

    // Level-cycle length, then the camera speeds in hundredths.
    static constexpr const char* kSpeedTable = "100,150,160,170,180";
    // Levels 1 to 3 run a little slower than the first cycle.
    static constexpr float kFirstLevelsFactor = 0.0085f;
    static constexpr int kFirstFastLevel = 4;
    static constexpr float kNextLevelDelay = 1.5f;
    static constexpr float kGlowAlpha = 0.33f;

    engine::Ref<LevelGenerator> levelGenerator;
    engine::Ref<UIManager> uiManager;
    engine::Ref<CameraController> cameraController;
    engine::Ref<RateManager> rateManager;
    engine::Ref<engine::ParticleSystem> endLevelParticle;
    std::vector<int> speedList;
    float buildModeCamSpeed = 1.0f;
    bool laserCanDestroy = false;

    void Awake() override;

    void startGame();
    void gameOver(bool collision);
    void onGameOverAnimCompleted();
    void OnContinueButtonClick();
    void resetGame(bool isContinue);
    void nextLevel();
    void RestartButtonOnClick();
    void FirstLaunchProcess();
    void SubmitAfterEndGame();

    // The camera speed a run starts with, from the build mode, the saved level and the level cycle.
    float chooseCameraSpeed() const;

private:
    engine::Routine nextLevelInit();
};

}  // namespace skorvel::game

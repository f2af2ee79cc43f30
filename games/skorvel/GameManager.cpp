/*
 * Runs the course of a game and joins the ball, camera, level, interface, sound and ads. startGame
 * sets things moving; a run then ends in gameOver, which leads to the continue or restart panel,
 * or in nextLevel, which saves progress after a pause. resetGame clears the old run and brings
 * back the menu for the next start. The static isRunning is the shared signal that a run is live:
 * the finish line and the camera both test it. Most references are checked before use, so a scene
 * lacking some of them still works.
 */
#include "games/skorvel/GameManager.h"

#include "games/skorvel/BuildManager.h"
#include "games/skorvel/CameraController.h"
#include "games/skorvel/ExtensionMethods.h"
#include "games/skorvel/LevelGenerator.h"
#include "games/skorvel/PlayerController.h"
#include "games/skorvel/RateManager.h"
#include "games/skorvel/SaveLoadManager.h"
#include "games/skorvel/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/CameraShake.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routine/Waits.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextMesh.h"
#include "shell/Sound.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/MyAds.h"

namespace skorvel::game {

engine::Ref<GameManager> GameManager::instance;
bool GameManager::isRunning = false;
bool GameManager::isContinueUsed = false;

namespace {

// The variable exists only for its initializer, which registers the reset at program start.
// Statics outlive a scene, so they need a way back to their first values.
[[maybe_unused]] const bool kStaticsRegistered = engine::StaticState::Register([] {
    GameManager::instance = nullptr;
    GameManager::isRunning = false;
    GameManager::isContinueUsed = false;
});

// House-ad widget positions.
constexpr int kShowTopRight = 0;
constexpr int kShowMiddleRight = 1;

void ShowHouseAd(int position) {
    if (MyAds::instance) MyAds::instance->Show(position);
}

}  // namespace

void GameManager::Awake() {
    // Set first, because other components reach the manager through this static.
    instance = this;
    if (uiManager) uiManager->speedUpTimer();
    // Cleared first so that a repeated call does not append the table twice. The first entry is
    // later used as the number of levels in a cycle, the following ones as camera speeds in
    // percent.
    speedList.clear();
    for (const std::string& piece : ExtensionMethods::TrimSplit(kSpeedTable, ','))
        speedList.push_back(ExtensionMethods::ToInt(piece, "no additional info"));
    if (levelGenerator) {
        levelGenerator->laserActive = true;
        levelGenerator->holeActive = true;
        levelGenerator->wallActive = true;
    }
}

// The order of the tests matters: build mode overrides everything, then the early levels share one
// reduced speed, then the cycle picks an entry. The table needs at least two entries, or at(1)
// throws.
float GameManager::chooseCameraSpeed() const {
    if (BuildManager::isBuildModeActive) return buildModeCamSpeed > 0.1f ? buildModeCamSpeed : 1.0f;
    if (SaveLoadManager::getLevel() < kFirstFastLevel) return static_cast<float>(speedList.at(1)) * kFirstLevelsFactor;
    const int count = static_cast<int>(speedList.size());
    const int cycle = SaveLoadManager::getLevelCycle();
    // Cycle 0 takes entry 1, skipping the cycle length at entry 0, and late cycles stay at the
    // last entry. With five entries, cycles 3 and above all use entry 4; an entry of 120 gives a
    // speed of 1.2.
    const int k = cycle < count - 1 ? cycle + 1 : count - 1;
    return static_cast<float>(speedList.at(static_cast<size_t>(k < 0 ? 0 : k))) / 100.0f;
}

void GameManager::startGame() {
    if (uiManager && uiManager->panels.pnl_touch) uiManager->panels.pnl_touch->SetActive(false);
    // Lifts all constraints from the ball's body so that physics can move it.
    if (levelGenerator && levelGenerator->playerController && levelGenerator->playerController->rb)
        levelGenerator->playerController->rb->SetConstraints(engine::RigidbodyConstraints::None);
    if (cameraController) cameraController->setSpeed(chooseCameraSpeed());
    if (uiManager) uiManager->startGameAnim();
    isRunning = true;
    if (Sound::Instance) Sound::Instance->PlaySoundBG(0);
}

void GameManager::gameOver(bool collision) {
    // Cleared before anything else, so a ball that still rolls over the finish line cannot win.
    isRunning = false;
    // The callback captures this, so the manager must still exist when the animation ends.
    if (uiManager) uiManager->gamOverAnimation([this] { onGameOverAnimCompleted(); });
    PlayerController* player = levelGenerator ? levelGenerator->playerController.Get() : nullptr;
    if (!player) return;
    player->setActive(false);
    // A collision breaks the ball; any other loss plays the drop animation, which resetGame later
    // stops.
    if (collision) {
        player->fractureAnimation();
    } else {
        player->startDropAnimation();
    }
}

void GameManager::onGameOverAnimCompleted() {
    if (Sound::Instance) Sound::Instance->SoundStop();
    if (!uiManager) return;
    // Continuing is paid for with a video, so it is offered only when one is ready.
    if (AdsAll::Instance && AdsAll::Instance->CheckVideoAvailable()) {
        uiManager->openContinuePanel();
    } else {
        uiManager->openRestartPanel();
    }
}

void GameManager::OnContinueButtonClick() {
    // Tested again because the video may have become unavailable while the panel was open.
    if (AdsAll::Instance && AdsAll::Instance->CheckVideoAvailable()) AdsAll::Instance->ShowVideo();
}

// With isContinue true the ball's colour index and the progress already made are kept; otherwise
// both go back to zero. The camera and level are reset either way.
void GameManager::resetGame(bool isContinue) {
    if (RateManager::isCooledDown()) {
        ShowHouseAd(kShowTopRight);
        if (rateManager) rateManager->Rate();
    } else {
        ShowHouseAd(kShowMiddleRight);
    }
    if (uiManager) {
        if (isContinue) {
            // The progress reached so far becomes the base for the continued run.
            uiManager->alreadyFilled = uiManager->fillRate;
        } else {
            uiManager->alreadyFilled = 0.0f;
        }
    }
    if (!isContinue && levelGenerator) levelGenerator->playerColorIndex = 0;
    isContinueUsed = isContinue;

    PlayerController* player = levelGenerator ? levelGenerator->playerController.Get() : nullptr;
    // Stopped before the ball is made active again below, so the old animation does not go on into
    // the new run.
    if (player) player->stopDropAnimation();
    if (uiManager) {
        if (uiManager->txts.successRate) uiManager->txts.successRate->gameObject().SetActive(false);
        if (uiManager->panels.pnl_touch) uiManager->panels.pnl_touch->SetActive(true);
        uiManager->speedUpTimer();
        uiManager->closePercentageTexts();
    }
    if (engine::CameraShaker::Instance) engine::CameraShaker::Instance->StopAll();
    if (cameraController) cameraController->resetCamera();

    if (levelGenerator) levelGenerator->destroyLevel();

    if (player) player->setActive(true);
    if (uiManager) {
        if (uiManager->handAnimation) uiManager->handAnimation->SetActive(true);
        uiManager->setActivePanel(uiManager->panels.pnl_menu.Get(), true, 1.0f);
        uiManager->resetFillAmount();
    }
}

void GameManager::nextLevel() {
    if (endLevelParticle) endLevelParticle->Play();
    PlayerController* player = levelGenerator ? levelGenerator->playerController.Get() : nullptr;
    if (player && player->glowMaterial && player->ballRenderer) {
        // The colour is read before the glow material is assigned, as afterwards the renderer
        // would return the glow material itself. Without a material, white is used.
        const auto current = player->ballRenderer->sharedMaterial();
        const engine::Color color = current ? current->color() : engine::Color::white();
        player->glowMaterial->SetColor(ExtensionMethods::WithAlpha(color, kGlowAlpha));
        player->ballRenderer->SetSharedMaterial(player->glowMaterial);
    }
    // The level is won, so its best height must not carry over to the next.
    if (levelGenerator) levelGenerator->bestHeight = 0;
    if (uiManager && uiManager->imgs.img_bar) uiManager->imgs.img_bar->SetFillAmount(1.0f);
    StartRoutine(nextLevelInit());
}

engine::Routine GameManager::nextLevelInit() {
    // Ended before the wait, so crossing the finish again during the delay does not count as
    // another win.
    isRunning = false;
    if (levelGenerator && levelGenerator->playerController) levelGenerator->playerController->setActive(false);
    co_await engine::WaitForSeconds(kNextLevelDelay);
    if (endLevelParticle) endLevelParticle->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // Must come before the cycle calculation below, which reads the new level.
    SaveLoadManager::increaseLevel();
    if (AdsAll::Instance) AdsAll::Instance->ShowInterstitial();
    const int n = speedList.empty() ? 100 : speedList.front();
    // Levels count from 1, hence the minus one. With n = 100, level 100 gives 0 and level 101
    // gives 1. The first table entry must not be 0.
    const int cycleReached = (SaveLoadManager::getLevel() - 1) / n;
    if (SaveLoadManager::getLevelCycle() < cycleReached && uiManager && uiManager->isEndGameShown) {
        // Saving the cycle first means this panel opens once per cycle, as the next level finds
        // the stored value equal. This path does not call resetGame.
        SaveLoadManager::setLevelCycle(cycleReached);
        uiManager->openEndGamePanel();
    } else {
        resetGame(false);
    }
}

void GameManager::RestartButtonOnClick() {
    // Loading a scene does not clear a static, so the flag is reset by hand.
    isRunning = false;
    if (levelGenerator && levelGenerator->playerController) levelGenerator->playerController->setActive(false);
    if (cameraController) cameraController->resetCamera();
    engine::SceneManager::LoadScene("Game");
}

void GameManager::FirstLaunchProcess() {
    // A stored cycle of -1 marks a first launch. Writing 0 at the end makes sure the level data is
    // shuffled only once.
    if (SaveLoadManager::getLevelCycle() != -1) return;
    SaveLoadManager::randomizeDataLevel();
    SaveLoadManager::setLevelCycle(0);
}

void GameManager::SubmitAfterEndGame() {}

}  // namespace skorvel::game

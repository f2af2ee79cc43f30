// Frame cost of FireBall's scene "GamePlay" during play with the fullest ring set: the pool's
// design with the most barrier colliders on a sub-level of level 60, every ring turning, the tower
// live and a held finger firing. Each timed iteration is one 60 Hz frame; a failed shot is
// continued and a spent pool or tower is rebuilt untimed, so the figures always cover live play.
#include <benchmark/benchmark.h>

#include "games/fireball/BallsManager.h"
#include "games/fireball/FireBallGameManager.h"
#include "games/fireball/HUD_Manager.h"
#include "games/fireball/Keys.h"
#include "games/fireball/LevelManager.h"
#include "games/fireball/Menu.h"
#include "games/fireball/Register.h"
#include "games/fireball/RingsManager.h"
#include "games/fireball/StackManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"
#include "platform/physics3d/Collider.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using namespace skorvel::fireball;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 60;
constexpr int kTowerPieces = 40;
const engine::Vector2 kFinger{270.0f, 400.0f};

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(kFrame);
}

int BarrierCells(const PresetPattern& p) {
    int n = 0;
    for (const Parts& ring : p.RingList)
        for (int cell : ring.partArray) n += cell;
    return n + 100 * static_cast<int>(p.RingList.size());
}

// The design with the most rings, then the most barrier cells, as the current sub-level.
void UseFullestRings() {
    LevelManager& levels = *LevelManager::instance;
    const PresetPattern* fullest = nullptr;
    for (const auto* pool : {&levels.EasyPatterns, &levels.MediumPatterns, &levels.HardPatterns, &levels.ExpertPatterns})
        for (const auto& p : *pool)
            if (!fullest || BarrierCells(*p) > BarrierCells(*fullest)) fullest = p.Get();
    PresetPattern& current = *levels.CurrentPattern();
    current.RingList = fullest->RingList;
    for (Parts& ring : current.RingList) ring.rotationType = 4;
    RingsManager::instance->GenerateRings();
}

void RebuildTowerAndPool() {
    LevelManager& levels = *LevelManager::instance;
    levels.HitValuesArray[static_cast<size_t>(levels.currentPatternNo)] = kTowerPieces;
    StackManager::instance->ClearStack();
    StackManager::instance->AssignCurrentTower(0, kTowerPieces);
    BallsManager::instance->GenerateBalls();
    HUD_Manager::instance->SetHitCountValues();
    Frames(100);  // the rise
    FireBallGameManager::instance->canAcceptCall = true;
    BallsManager::instance->StartInput();
}

void LoadPlay() {
    static const bool registered = [] {
        RegisterFireBall();
        return true;
    }();
    (void)registered;
    engine::Engine::Reset();
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetInt(keys::CurrentLevel, kLevel);
    engine::Screen::SetInitialResolution(540, 960);
    engine::SceneManager::LoadScene("GamePlay");
    Frames(20);
    Menu::instance->PlayBtn();
    Frames(150);
    UseFullestRings();
    RebuildTowerAndPool();
    engine::InputInjector::FingerDown(0, kFinger);
    Frames(1);
}

void BM_PlayFrameFullestRings(benchmark::State& state) {
    LoadPlay();
    int colliders = 0;
    for (auto* c : RingsManager::instance->GetComponentsInChildren<engine::Collider>()) colliders += c != nullptr;
    state.counters["rings"] = RingsManager::instance->transform().childCount();
    state.counters["ringColliders"] = colliders;
    state.counters["pieces"] = static_cast<double>(StackManager::instance->stackList.size());
    for (auto _ : state) {
        engine::Engine::Frame(kFrame);
        FireBallGameManager& gm = *FireBallGameManager::instance;
        BallsManager& balls = *BallsManager::instance;
        if (!gm.canAcceptCall || balls.counter >= balls.poolSize() ||
            StackManager::instance->stackList.size() < kTowerPieces / 2) {
            state.PauseTiming();
            if (!gm.canAcceptCall) {
                RingsManager::instance->UnpauseRingsRotation();
                UseFullestRings();
            }
            RebuildTowerAndPool();
            state.ResumeTiming();
        }
    }
    engine::InputInjector::FingerUp(0, kFinger);
    engine::Engine::Reset();
}
BENCHMARK(BM_PlayFrameFullestRings)->Unit(benchmark::kMicrosecond);

// What a sub-level's set-up pays: the rings of the fullest design built with their colliders.
void BM_BuildFullestRings(benchmark::State& state) {
    LoadPlay();
    for (auto _ : state) {
        UseFullestRings();
        engine::Engine::Frame(kFrame);
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_BuildFullestRings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

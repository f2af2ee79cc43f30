// Frame cost of Skorvel's scene "Game" during play on the largest shipped level: every obstacle
// built and live, physics on, the ball steered by a held finger and the camera rising. Each timed
// iteration is one 60 Hz frame; the run is started afresh (untimed) every three seconds or when it
// ends, so the figures always cover the start of a run with the whole level alive.
#include <benchmark/benchmark.h>

#include "FrameParts.h"

#include "games/skorvel/GameManager.h"
#include "games/skorvel/LevelGenerator.h"
#include "games/skorvel/Register.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using skorvel::game::GameManager;
using skorvel::game::LevelGenerator;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRunFrames = 180;
// The level with the most obstacles: id 739, the 46th of the default order.
constexpr int kLargestLevel = 46;
const engine::Vector2 kFinger{270.0f, 300.0f};

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(kFrame);
}

void LoadLargestLevel() {
    static const bool registered = [] {
        skorvel::game::RegisterSkorvel();
        return true;
    }();
    (void)registered;
    engine::Engine::Reset();
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetInt("levelCycle", 0);
    engine::PlayerPrefs::SetInt("lvl", kLargestLevel);
    engine::Screen::SetInitialResolution(540, 960);
    engine::SceneManager::LoadScene("Game");
    Frames(2);
}

void StartRun() {
    engine::InputInjector::FingerDown(0, kFinger);
    Frames(1);
}

void RestartRun() {
    engine::InputInjector::FingerUp(0, kFinger);
    Frames(1);
    GameManager::instance->resetGame(false);
    Frames(30);  // the menu's fade
    StartRun();
}

void BM_GameFrameDuringPlay(benchmark::State& state) {
    LoadLargestLevel();
    LevelGenerator& level = *GameManager::instance->levelGenerator;
    state.counters["obstacles"] = static_cast<double>(level.allObstacles.size());
    StartRun();
    int frames = 0;
    bench::FrameParts parts(state);
    for (auto _ : state) {
        engine::Engine::Frame(kFrame);
        if (++frames >= kRunFrames || !GameManager::isRunning) {
            parts.Pause();
            RestartRun();
            frames = 0;
            parts.Resume();
        }
    }
    parts.Report();
    engine::Engine::Reset();
}
BENCHMARK(BM_GameFrameDuringPlay)->Unit(benchmark::kMicrosecond);

// The build a reset or a continuation pays: the old level destroyed, the largest one built anew.
void BM_RebuildLargestLevel(benchmark::State& state) {
    LoadLargestLevel();
    LevelGenerator& level = *GameManager::instance->levelGenerator;
    for (auto _ : state) {
        level.destroyLevel();
        state.PauseTiming();
        Frames(1);
        state.ResumeTiming();
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_RebuildLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Frame cost of BallDown's scene "gameBallDown" on its longest tower (200 rings, 30 of them shown)
// with the ball held down in fire mode, so every frame breaks rings and the broken parts of the
// last three seconds are flying. Each timed iteration is one 60 Hz frame; the run is started
// afresh (untimed) when the ball reaches the finish.
#include <benchmark/benchmark.h>

#include "FrameParts.h"

#include "games/balldown/BallDownGame.h"
#include "games/balldown/BallMover.h"
#include "games/balldown/FireBallProc.h"
#include "games/balldown/Register.h"
#include "games/balldown/Stats.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/ShellScenes.h"

namespace {

using skorvel::balldown::BallDownGame;

constexpr float kFrame = 1.0f / 60.0f;
// Four entries serve levels 1 to 7; the loop levels reach 200 rings 50 levels later.
constexpr int kLongestLevel = 58;
const engine::Vector2 kFinger{270.0f, 420.0f};

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(kFrame);
}

// The meter fills on the first ring and drains so slowly that the fire lasts the whole run.
void HoldOnFire() {
    BallDownGame& game = *BallDownGame::Instance();
    skorvel::balldown::FireBallProc& fire = *game.fire();
    fire.m_killsToStart = 0;
    fire.m_fillSpeed = 1.0f;
    fire.m_fireSpeed = 0.01f;
    engine::InputInjector::FingerDown(0, kFinger);
    Frames(20);
}

void StartRun() {
    BallDownGame::Instance()->Restart();
    engine::InputInjector::FingerUp(0, kFinger);
    Frames(40);
    HoldOnFire();
}

void LoadLongestLevel() {
    static const bool registered = [] {
        skorvel::RegisterShell();
        skorvel::balldown::RegisterBallDown();
        return true;
    }();
    (void)registered;
    engine::Engine::Reset();
    engine::PlayerPrefs::DeleteAll();
    engine::Services::Start();
    engine::PlayerPrefs::SetInt(skorvel::balldown::Stats::kLevelKey, kLongestLevel);
    engine::Screen::SetInitialResolution(540, 960);
    engine::SceneManager::LoadScene("gameBallDown");
    Frames(2);
}

void BM_FrameOfPlayOnFireOnTheLongestTower(benchmark::State& state) {
    LoadLongestLevel();
    BallDownGame& game = *BallDownGame::Instance();
    state.counters["rings"] = static_cast<double>(game.numBricks());
    HoldOnFire();
    bench::FrameParts parts(state);
    for (auto _ : state) {
        engine::Engine::Frame(kFrame);
        if (game.finished() || game.m_ballMover->isKilled()) {
            parts.Pause();
            StartRun();
            parts.Resume();
        }
    }
    parts.Report();
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameOfPlayOnFireOnTheLongestTower)->Unit(benchmark::kMicrosecond);

// What a restart or the next level costs: the old tower destroyed, the longest one built anew.
void BM_BuildTheLongestTower(benchmark::State& state) {
    LoadLongestLevel();
    BallDownGame& game = *BallDownGame::Instance();
    for (auto _ : state) {
        game.Restart();
        engine::Engine::Frame(kFrame);
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_BuildTheLongestTower)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

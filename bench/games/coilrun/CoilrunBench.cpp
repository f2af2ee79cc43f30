// Frame cost of Coilrun's scene during play with a long snake on a full track: a hundred balls laid
// along the trail every frame, the view filled with lines of blocks, pickups and walls, physics
// on and the head steered by a held finger. Each timed iteration is one 60 Hz frame; between
// iterations (untimed) the snake is topped up to its length, and a finished game starts again.
#include <benchmark/benchmark.h>

#include "games/coilrun/BallSnake.h"
#include "games/coilrun/CoilrunHooks.h"
#include "games/coilrun/Scenes.h"
#include "games/coilrun/framework/Game.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using skorvel::GameFramework::Game;
using skorvel::coilrun::BallSnake;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSnakeLength = 100;
const engine::Vector2 kFinger{200.0f, 300.0f};

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(kFrame);
}

void StartGame() {
    engine::InputInjector::FingerUp(0, kFinger);
    Frames(1);
    engine::SceneManager::LoadScene(skorvel::coilrun::kSceneName);
    Frames(2);
    engine::InputInjector::FingerDown(0, kFinger);
    Frames(1);
    // Climb until the view is full of track.
    Frames(240);
}

void TopUp() {
    BallSnake* snake = BallSnake::Instance();
    if (snake->BallCount() < kSnakeLength) snake->CreateBalls(kSnakeLength - snake->BallCount());
}

void BM_CoilrunFrameWithALongSnake(benchmark::State& state) {
    static const bool registered = [] {
        skorvel::coilrun::RegisterCoilrun();
        return true;
    }();
    (void)registered;
    engine::Engine::Reset();
    engine::PlayerPrefs::DeleteAll();
    engine::Screen::SetInitialResolution(540, 960);
    StartGame();
    for (auto _ : state) {
        state.PauseTiming();
        if (Game::Instance()->IsGameOver()) StartGame();
        TopUp();
        state.ResumeTiming();
        engine::Engine::Frame(kFrame);
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_CoilrunFrameWithALongSnake)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

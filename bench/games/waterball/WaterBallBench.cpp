// Frame cost of WaterBall's heaviest scene: a level in play with 300 drops pouring and piling on
// drawn lines and in two cups. The level is the two-cup one, its emitter set to pour 300 drops four
// at a time; its hint lines are made real by a stroke, as a player does. Each timed iteration is one
// 60 Hz frame; the level restarts (untimed) every four seconds of pouring, so the figures cover
// drops falling, running along the lines and filling the cups.
#include <benchmark/benchmark.h>

#include <memory>

#include "games/waterball/DrawLineManager.h"
#include "games/waterball/FlowObjectGenerator.h"
#include "games/waterball/GameControl.h"
#include "games/waterball/GameLine.h"
#include "games/waterball/LevelDataModule.h"
#include "games/waterball/MapControl.h"
#include "games/waterball/ObsBase.h"
#include "games/waterball/Register.h"
#include "games/waterball/framework/EventDispatcher.h"
#include "games/waterball/framework/WaterUIManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"
#include "platform/net/ServedTransport.h"
#include "platform/net/WebRequest.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using namespace skorvel::waterball;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kDrops = 300;
constexpr int kTwoCupLevel = 4;
constexpr int kPourFrames = 240;

void Frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine::Engine::Frame(kFrame);
        engine::Clock::Advance(kFrame);
    }
}

GameState State() { return GameControl::Live() ? GameControl::Live()->gameSte : GameState::Unload; }

void Enter() {
    static const bool registered = [] {
        RegisterWaterBall();
        return true;
    }();
    (void)registered;
    engine::Engine::Reset();
    engine::PlayerPrefs::DeleteAll();
    engine::Screen::SetInitialResolution(540, 960);
    engine::Web::SetTransport(std::make_unique<engine::ServedTransport>());
    EventDispatcher::Instance = std::make_shared<EventDispatcher>();
    engine::SceneManager::LoadScene("main");
    Frames(180);
}

// The level from the fade, its emitter made to pour kDrops, the hint made real by a stroke.
void StartPour() {
    Module<LevelDataModule>()->SetNowSelectLevel(kTwoCupLevel);
    GameControl::RaiseState(GameState::Load);
    for (int i = 0; i < 120 && State() != GameState::Start; ++i) Frames(1);
    Frames(30);
    MapElement* map = GameControl::Live()->curMap.Get();
    map->emission.spawnNum = kDrops;
    map->emission.minNumPer = 4;
    map->emission.maxNumPer = 4;
    // Cups that never fill: the level keeps flowing instead of clearing for the result screen.
    for (auto& cup : map->listCup) cup->succeedNum = 100000;
    DrawLineManager* draw = DrawLineManager::Instance.Get();
    draw->StartPrompt();
    const GameLine& hint = *draw->listPromptLine.front();
    const engine::Vector2 at = DrawLineManager::LineToScreen(hint.listPoint[hint.listPoint.size() / 2]);
    engine::InputInjector::FingerDown(0, at + engine::Vector2(0.0f, 10.0f));
    Frames(1);
    engine::InputInjector::FingerMove(0, at - engine::Vector2(0.0f, 10.0f));
    Frames(1);
    engine::InputInjector::FingerUp(0, at - engine::Vector2(0.0f, 10.0f));
    Frames(1);
    // Pouring until every drop is out.
    Frames(kDrops / 4 + 5);

}

void BM_LevelFrameWith300Drops(benchmark::State& state) {
    Enter();
    StartPour();
    int frames = 0;
    int particles = 0;
    for (auto _ : state) {
        engine::Engine::Frame(kFrame);
        engine::Clock::Advance(kFrame);
        if (++frames < kPourFrames) continue;
        state.PauseTiming();
        particles = FlowObjectGenerator::Instance()->LiveParticles();
        GameControl::Instance()->RestartGame();
        StartPour();
        frames = 0;
        state.ResumeTiming();
    }
    state.counters["drops"] = particles ? particles : FlowObjectGenerator::Instance()->LiveParticles();
}
BENCHMARK(BM_LevelFrameWith300Drops)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();

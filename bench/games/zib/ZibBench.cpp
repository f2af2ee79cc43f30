// Frame cost of Zib's scene "GameScene" at its busiest: a run well past a hundred points, every
// tile of the pool swinging sideways, a perfect landing at every hop (combo rings and the tiles'
// growth) and the track colour tween running. Each timed iteration is one 60 Hz frame; what keeps
// the run in that state (the ball put over its tile, a moving tween for a recycled tile, the streak
// kept from maxing out) is set up untimed between frames.
#include <benchmark/benchmark.h>

#include "games/zib/GameScript.h"
#include "games/zib/ZibHooks.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputInjector.h"
#include "platform/input/Screen.h"
#include "platform/net/ServedTransport.h"
#include "platform/net/WebRequest.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "shell/ShellScenes.h"

namespace {

using skorvel::zib::GameScript;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBusyScore = 150;
const engine::Vector2 kTap{270.0f, 330.0f};

void Frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine::Engine::Frame(kFrame);
        engine::Clock::Advance(kFrame);
    }
}

void StartBusyRun() {
    static const bool registered = [] {
        skorvel::RegisterShell();
        skorvel::zib::RegisterZibHooks();
        return true;
    }();
    (void)registered;
    engine::Engine::Reset();
    engine::PlayerPrefs::DeleteAll();
    engine::Web::SetTransport(std::make_unique<engine::ServedTransport>());
    engine::Services::Start();
    engine::Clock::UseSimulated(engine::DateTime(2026, 12, 26, 9, 0, 0, engine::DateTimeKind::Utc), {});
    engine::Screen::SetInitialResolution(540, 960);
    engine::Engine::Boot();
    engine::SceneManager::LoadScene("GameScene");
    Frames(30);
    engine::InputInjector::FingerDown(0, kTap);
    Frames(1);
    engine::InputInjector::FingerUp(0, kTap);
    Frames(1);
    GameScript::_current->score = kBusyScore;
}

// Keeps the state the frame is measured in: every tile swinging, the ball over the next tile (a
// perfect landing), the streak short of full size so each landing grows the tiles again.
void KeepBusy(GameScript& gs) {
    for (const auto& tile : gs.tilesPool)
        if (!engine::Tweens::IsTweening(tile.Get())) {
            const float z = tile->position().z;
            engine::MoveZTween(*tile, z + 2.0f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        }
    engine::Transform& next = *gs.tilesPool[gs.score == 0 ? 1 : 2];
    engine::Vector3 p = gs.ballTransform->position();
    p.z = next.position().z;
    gs.ballTransform->SetPosition(p);
    gs.targetX = p.z;
    gs.tileSizeMaxed = false;
    if (gs.scaleMultipler > 3.2f) gs.scaleMultipler = 2.6f;
}

void BM_BusiestFrameOfPlay(benchmark::State& state) {
    StartBusyRun();
    GameScript& gs = *GameScript::_current;
    int lastScore = -1;
    for (auto _ : state) {
        if (gs.score != lastScore || gs.gameOver) {
            state.PauseTiming();
            if (gs.gameOver) {
                StartBusyRun();
            }
            KeepBusy(*GameScript::_current);
            lastScore = GameScript::_current->score;
            state.ResumeTiming();
        }
        engine::Engine::Frame(kFrame);
    }
    state.counters["score"] = static_cast<double>(GameScript::_current->score - kBusyScore);
    state.counters["tweens"] = static_cast<double>(engine::Tweens::TotalActive());
    engine::Engine::Reset();
}
BENCHMARK(BM_BusiestFrameOfPlay)->Unit(benchmark::kMicrosecond);

// What a visit costs before its first frame: the scene built from scratch.
void BM_BuildTheScene(benchmark::State& state) {
    StartBusyRun();
    for (auto _ : state) {
        engine::SceneManager::LoadScene("GameScene");
        engine::Engine::Frame(kFrame);
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_BuildTheScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

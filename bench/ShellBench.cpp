// Start-up cost of the shell, headless: building the hub scene, and the whole simulated start-up
// (splash 4 s, loading bar 5 s, the hub's first frame) from a cold engine.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/net/ServedTransport.h"
#include "platform/net/WebRequest.h"
#include "platform/services/Services.h"
#include "shell/ShellScenes.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

void FreshApp() {
    Engine::Reset();
    // Nothing is served: the house-ad list fails as it would offline, without touching the network.
    Web::SetTransport(std::make_unique<ServedTransport>());
    Services::Start();
    Clock::UseSimulated(DateTime(2026, 12, 26, 9, 0, 0, DateTimeKind::Utc), {});
    skorvel::RegisterShell();
}

void Frame() {
    Engine::Frame(kFrame);
    Clock::Advance(kFrame);
}

// Frames until the hub is up and has run its first frame (its Starts), the player's first touch.
int RunToHub() {
    Engine::Boot();
    int frames = 0;
    while (SceneManager::GetActiveScene().name() != "MainMenuGame") {
        Frame();
        ++frames;
    }
    Frame();
    return frames + 1;
}

void BM_BuildHubScene(benchmark::State& state) {
    FreshApp();
    RunToHub();
    for (auto _ : state) {
        SceneManager::LoadScene("MainMenuGame");
        Frame();
    }
    Engine::Reset();
}
BENCHMARK(BM_BuildHubScene)->Unit(benchmark::kMillisecond);

void BM_ColdStartToInteractiveHub(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshApp();
        state.ResumeTiming();
        frames = RunToHub();
    }
    state.counters["frames"] = frames;
    state.counters["simulated_s"] = frames * kFrame;
    Engine::Reset();
}
BENCHMARK(BM_ColdStartToInteractiveHub)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Frame cost of the object model: an empty frame, and 10,000 active components with an Update.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

using namespace engine;

class Spinner : public Behaviour {
public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

// The baseline: what a frame costs with no objects created, to set against the figure with
// components.
void BM_EmptyFrame(benchmark::State& state) {
    Engine::Reset();
    for (auto _ : state) Engine::Frame(1.0f / 60.0f);
    Engine::Reset();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameWithUpdates(benchmark::State& state) {
    // The library may call this function several times while it settles on an iteration count, so
    // each call builds its objects from a clean engine.
    Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("S")->AddComponent<Spinner>();
    // Run before timing so that first-frame work stays out of the mean.
    Engine::Frame(1.0f / 60.0f);  // Starts
    for (auto _ : state) Engine::Frame(1.0f / 60.0f);
    state.counters["components"] = count;
    Engine::Reset();
}
BENCHMARK(BM_FrameWithUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

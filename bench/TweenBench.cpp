// Frame cost of the tween step: 5,000 transforms each moved by an endless Yoyo MoveTween.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace engine;

constexpr float kFrameTime = 1.0f / 60.0f;

void BM_FrameWithYoyoMoves(benchmark::State& state) {
    Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Transform& t = GameObject::Create("Mover")->transform();
        t.SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        MoveTween(t, {static_cast<float>(i), 5.0f, 1.0f}, 1.0f + static_cast<float>(i % 7) * 0.1f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    Engine::Frame(kFrameTime);  // first step: every tween starts
    for (auto _ : state) Engine::Frame(kFrameTime);
    state.counters["tweens"] = Tweens::TotalPlaying();
    Engine::Reset();
}
BENCHMARK(BM_FrameWithYoyoMoves)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The same frame with no tweens, to read the tween step's share.
void BM_EmptyFrame(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < 5000; ++i) GameObject::Create("Still");
    for (auto _ : state) Engine::Frame(kFrameTime);
    Engine::Reset();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Per-frame cost of the routine step with 1,000 live routines. Each benchmark iteration is one
// engine frame: SetTime, then StepFrame.
#include <benchmark/benchmark.h>

#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/Waits.h"

namespace {

using namespace engine;

constexpr int kRoutines = 1000;
constexpr double kFrameSeconds = 1.0 / 60.0;
// At 60 frames a second 0.1 s spans about six frames, so most frames of that benchmark resume
// nothing; the routines all start on the same clock and come due together.
constexpr float kWaitSeconds = 0.1f;

Routine EveryFrame() {
    for (;;) co_await NextFrame();
}

Routine EveryTenthOfASecond() {
    for (;;) co_await WaitForSeconds(kWaitSeconds);
}

template <typename Make>
void StepFrames(benchmark::State& state, Make make) {
    RoutineScheduler scheduler;
    // Each call of make builds a separate routine, and neither kind ever returns, so the number
    // live stays at kRoutines throughout the timing.
    for (int i = 0; i < kRoutines; ++i) scheduler.Start(static_cast<uint64_t>(i), make());
    RoutineTime time;
    for (auto _ : state) {
        ++time.frameCount;
        time.time += kFrameSeconds;
        time.unscaledTime += kFrameSeconds;
        // The clock moves on before the step, so waits are judged against the new frame's time.
        scheduler.SetTime(time);
        scheduler.StepFrame();
    }
    state.counters["routines"] = static_cast<double>(scheduler.Count());
}

void BM_NextFrame1000(benchmark::State& state) { StepFrames(state, EveryFrame); }
void BM_WaitForSeconds1000(benchmark::State& state) { StepFrames(state, EveryTenthOfASecond); }

BENCHMARK(BM_NextFrame1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaitForSeconds1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

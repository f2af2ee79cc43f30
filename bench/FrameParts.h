#pragma once
// Reports where a benchmark's frames spend their time: the frame profile is on while frames are
// timed, and each part's mean microseconds per timed frame becomes a counter ("layout_us", ...).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/FrameProfile.h"

namespace bench {

class FrameParts {
public:
    explicit FrameParts(benchmark::State& state) : _state(state) {
        engine::FrameProfile::Clear();
        engine::FrameProfile::Enable(true);
    }
    ~FrameParts() { engine::FrameProfile::Enable(false); }

    // Untimed frames (a restart between runs) stay out of the figures.
    void Pause() {
        _state.PauseTiming();
        engine::FrameProfile::Enable(false);
    }
    void Resume() {
        engine::FrameProfile::Enable(true);
        _state.ResumeTiming();
    }

    void Report() {
        engine::FrameProfile::Enable(false);
        const double frames = static_cast<double>(_state.iterations());
        if (frames <= 0) return;
        const auto& ns = engine::FrameProfile::nanoseconds();
        for (size_t i = 0; i < engine::FrameProfile::kParts; ++i) {
            const double us = static_cast<double>(ns[i]) / 1000.0 / frames;
            if (us >= 0.05)
                _state.counters[std::string(engine::FrameProfile::Name(static_cast<engine::FramePart>(i))) + "_us"] = us;
        }
    }

private:
    benchmark::State& _state;
};

}  // namespace bench

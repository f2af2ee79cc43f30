#pragma once
// The clock the engine hands the scheduler before each step. Doubles, so long sessions keep
// sub-frame precision when waits compare elapsed time.
#include <cstdint>

namespace engine {

struct RoutineTime {
    double time = 0.0;          // scaled game time
    double unscaledTime = 0.0;  // keeps growing at time scale 0
    uint64_t frameCount = 0;    // must grow by one each frame: frame waits compare against it
};

}  // namespace engine

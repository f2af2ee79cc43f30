#pragma once
// A frame loop in miniature, calling the scheduler in the engine's order:
//   SetTime -> fixed steps -> (Update: the test body) -> StepFrame -> StepEndOfFrame.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/Waits.h"

namespace engine::test {

using Lines = std::vector<std::string>;

// Records what routines did, stamped with the frame it happened in: "name@frame".
struct Trace {
    const RoutineTime* clock = nullptr;
    Lines lines;

    void operator()(std::string_view what) {
        lines.push_back(std::string(what) + "@" + std::to_string(clock->frameCount));
    }
};

// Counts live frames that hold one, so tests can see a stopped frame was really destroyed.
class Alive {
public:
    explicit Alive(int& count) : _count(count) { ++_count; }
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;
    ~Alive() { --_count; }

private:
    int& _count;
};

class RoutineFixture : public ::testing::Test {
protected:
    // A quarter second is exact in binary, so time comparisons in tests are exact.
    static constexpr double kFrameSeconds = 0.25;
    static constexpr uint64_t kOwner = 7;
    static constexpr uint64_t kOtherOwner = 8;

    RoutineFixture() {
        trace.clock = &time;
        scheduler.SetErrorHandler([this](std::string_view message) { errors.emplace_back(message); });
    }

    void BeginFrame(double timeScale = 1.0, int fixedSteps = 0) {
        ++time.frameCount;
        time.time += kFrameSeconds * timeScale;
        time.unscaledTime += kFrameSeconds;
        scheduler.SetTime(time);
        for (int i = 0; i < fixedSteps; ++i) scheduler.StepFixed();
    }

    void EndFrame() {
        scheduler.StepFrame();
        scheduler.StepEndOfFrame();
    }

    void Frame(double timeScale = 1.0, int fixedSteps = 0) {
        BeginFrame(timeScale, fixedSteps);
        EndFrame();
    }

    void Frames(int count, double timeScale = 1.0) {
        for (int i = 0; i < count; ++i) Frame(timeScale);
    }

    // Declared before the scheduler: frames destroyed with it may still write here.
    RoutineTime time;
    Trace trace;
    Lines errors;
    int alive = 0;
    RoutineScheduler scheduler;
};

}  // namespace engine::test

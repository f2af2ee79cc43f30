/*
 * Awake decides whether this launch is measured, the probe routine follows GameManager::isRunning
 * from run to run, and Update gathers samples. Two switches gate Update: the enabled flag keeps
 * the warm-up run out, and isCalculating keeps out the time between runs. The totals span both
 * measured runs and are never reset between them.
 */
#include "games/skorvel/QualityController.h"

#include <algorithm>

#include "games/skorvel/GameManager.h"
#include "games/skorvel/SaveLoadManager.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/render/QualitySettings.h"
#include "platform/routine/Waits.h"

namespace skorvel::game {

engine::Ref<QualityController> QualityController::instance;

namespace {

[[maybe_unused]] const bool kStaticsRegistered =
    engine::StaticState::Register([] { QualityController::instance = nullptr; });

}  // namespace

void QualityController::Awake() {
    if (instance) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::Object::DontDestroyOnLoad(&gameObject());
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    SetEnabled(false);
    // The stored cycle reads as -1 until one is set, so a device that has a cycle skips the probe.
    if (SaveLoadManager::getLevelCycle() >= 0) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    // Stored before measuring, so a probe cut short leaves 0 behind, although the getter's default
    // is 1.
    SaveLoadManager::setHighEndDevice(0);
    engine::QualitySettings::SetQualityLevel(kProbeQuality);
    StartRoutine(probe());
}

float QualityController::average() const {
    // A mean of per-frame rates: one frame at 60 and one at 30 give 45.
    return totalUpdate > 0 ? fpsTotal / static_cast<float>(totalUpdate) : 0.0f;
}

engine::Routine QualityController::probe() {
    for (int run = 0;;) {
        co_await engine::WaitUntil([] { return GameManager::isRunning; });
        isCalculating = true;
        co_await engine::WaitUntil([] { return !GameManager::isRunning; });
        isCalculating = false;
        engine::Debug::Log("Average fps: " + engine::Format::Float(average()));
        // The first run only warms up; the second and third are measured together.
        if (run == 0) {
            minFps = kNoMinimumYet;
            SetEnabled(true);
        }
        // A minimum of exactly 45 passes here but fails the strict test below.
        if (minFps < kLowestFps) break;
        if (++run >= kRuns) break;
    }
    if (average() > kHighAverage && minFps > kLowestFps) {
        engine::QualitySettings::SetQualityLevel(kHighQuality);
        SaveLoadManager::setHighEndDevice(1);
    }
    SetEnabled(false);
}

void QualityController::Update() {
    if (!isCalculating) return;
    const float frame = engine::Time::unscaledDeltaTime();
    if (frame <= 0.0f) return;
    totalUpdate += 1;
    fpsTotal += 1.0f / frame;
    minFps = std::min(minFps, 1.0f / frame);
}

}  // namespace skorvel::game

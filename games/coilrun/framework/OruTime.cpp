/*
 * Keeps a single clock object that the static calls build on demand and forward to. Pausing pushes
 * a name on the stack and sets the engine's time scale to 0; resuming takes a name off, and the
 * scale returns to 1 once the stack is empty. Update works out a clamped delta, from real time
 * while paused, which DeltaTime hands out when the engine's own delta is zero.
 */
#include "games/coilrun/framework/OruTime.h"

#include <algorithm>

#include "games/coilrun/framework/ComponentBuilder.h"
#include "games/coilrun/framework/SingletonSlot.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"

namespace skorvel::OruTime {

engine::Ref<OruTime> OruTime::ms_oInstance;
engine::Event<bool> OruTime::onPause;
bool OruTime::ms_bApplicationEnd = false;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    OruTime::onPause.Clear();
    OruTime::ms_bApplicationEnd = false;
});
}

// The slot is read again after building because Awake is what claims it. Once the application is
// quitting no clock is built, so callers must cope with null.
OruTime* OruTime::TryCreateInstanceIfNeeded() {
    if (OruTime* existing = ms_oInstance.Get()) return existing;
    if (ms_bApplicationEnd) return nullptr;
    OruEditor::ComponentBuilderUtility::BuildComponent<OruTime>();
    return ms_oInstance.Get();
}

float OruTime::DeltaTime() {
    const float engineDelta = engine::Time::deltaTime();
    if (engineDelta != 0.0f) return engineDelta;
    const OruTime* time = TryCreateInstanceIfNeeded();
    return time ? time->deltaTime : engineDelta;
}

bool OruTime::Paused() {
    const OruTime* time = TryCreateInstanceIfNeeded();
    return time && time->paused;
}

void OruTime::Pause(const std::string& name, bool pause, bool stackUpSamePause) {
    if (OruTime* time = TryCreateInstanceIfNeeded()) time->_Pause(name, pause, stackUpSamePause);
}

bool OruTime::ContainsTheCurrentPauseName(const std::vector<std::string>& names) {
    const OruTime* time = TryCreateInstanceIfNeeded();
    return time && time->_ContainsTheCurrentPauseName(names);
}

bool OruTime::IsTheCurrentPauseName(const std::string& name) {
    const OruTime* time = TryCreateInstanceIfNeeded();
    return time && time->_IsTheCurrentPauseName(name);
}

bool OruTime::_ContainsTheCurrentPauseName(const std::vector<std::string>& names) const {
    // Testing paused first keeps GetCurrentPauseName from calling back() on an empty stack.
    return paused && std::find(names.begin(), names.end(), GetCurrentPauseName()) != names.end();
}

bool OruTime::_IsTheCurrentPauseName(const std::string& name) const { return paused && GetCurrentPauseName() == name; }

namespace {

// Searches from the top, so of {a, b, a} the last a goes and {a, b} stays.
bool RemoveLast(std::vector<std::string>& stack, const std::string& name) {
    auto it = std::find(stack.rbegin(), stack.rend(), name);
    if (it == stack.rend()) return false;
    stack.erase(std::next(it).base());
    return true;
}

}  // namespace

void OruTime::_Pause(const std::string& name, bool pause, bool stackUpSamePause) {
    if (pause) {
        // Without stacking, a repeated pause moves the name's latest hold to the top instead of
        // adding another one to release.
        if (!stackUpSamePause) RemoveLast(pauseNamesStack, name);
        pauseNamesStack.push_back(name);
        paused = true;
        OnPause(true);
        return;
    }
    const bool found = RemoveLast(pauseNamesStack, name);
    // Other holds keep the game frozen; listeners are still told, since the current name may have
    // changed.
    if (!pauseNamesStack.empty()) {
        if (found) OnPause(paused);
        return;
    }
    paused = false;
    if (found) OnPause(false);
}

void OruTime::OnPause(bool pause) {
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    onPause(pause);
}

void OruTime::Awake() { oru::ClaimInstance(ms_oInstance, this); }

void OruTime::Update() {
    float elapsed;
    if (paused) {
        engine::Time::SetTimeScale(0.0f);
        elapsed = engine::Time::realtimeSinceStartup() - lastUpdateRealTime;
    } else {
        elapsed = engine::Time::deltaTime();
    }
    deltaTime = std::min(elapsed, maxDeltaTime);
    // Recorded in unpaused frames too, so the first paused frame measures one frame and not the
    // whole time since the last pause.
    lastUpdateRealTime = engine::Time::realtimeSinceStartup();
}

// Time runs again once the clock is gone, also when its scene unloads.
void OruTime::OnDestroy() {
    if (ms_oInstance.Get() == this) engine::Time::SetTimeScale(1.0f);
}

void OruTime::OnApplicationQuit() { ms_bApplicationEnd = true; }

}  // namespace skorvel::OruTime

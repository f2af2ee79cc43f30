/*
 * Drives the engine one frame at a time: Frame advances the clocks, then runs world callbacks,
 * routines and registered systems in a fixed order, and finishes with destroys, a pending scene
 * switch and the AfterFrame systems. Modules join in through AddSystem, which keeps one list
 * sorted by phase and order that RunSystems scans for each phase. Time lives in TimeState and
 * reaches the routine scheduler through SyncRoutineTime, so a clock change must be followed by
 * that call. Quit tears the world down once per run, and Reset does so to let a new run start.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <unordered_map>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/FrameProfile.h"
#include "platform/core/SceneSwitch.h"
#include "platform/core/StaticState.h"
#include "platform/core/TimeState.h"
#include "platform/core/World.h"
#include "platform/routine/RoutineScheduler.h"

namespace engine {

Event<Component&> Engine::componentDestroyed;
Event<GameObject&> Engine::gameObjectDestroyed;
Event<Component&> Engine::componentAdded;
Event<GameObject&> Engine::activeChanged;
Event<> Engine::quitting;
Event<bool> Engine::pauseChanged;
Event<bool> Engine::focusChanged;

namespace {

struct System {
    int token;
    Phase phase;
    int order;
    std::function<void()> step;
};

struct EngineState {
    std::vector<System> systems;
    int nextToken = 1;
    bool quitRequested = false;
    bool quitDone = false;
    std::unordered_map<std::type_index, int> executionOrder;
};

EngineState& State() {
    static EngineState state;
    return state;
}

void RunSystems(Phase phase) {
    // Index loop over a snapshot of tokens: a system may add or remove systems.
    auto& systems = State().systems;
    for (size_t i = 0; i < systems.size(); ++i) {
        if (systems[i].phase != phase) continue;
        // Copied so that the callable outlives its list entry if the step removes its own system
        // or an insert moves the vector.
        auto step = systems[i].step;
        try {
            step();
        } catch (const std::exception& e) {
            // An exception derived from std::exception ends just this step; the scan goes on with
            // the next system.
            Debug::LogException(e.what());
        }
    }
}

void SyncRoutineTime() {
    const auto& t = detail::TimeState::Get();
    Routines().SetTime({t.inFixedStep ? t.fixedTime : t.time, t.unscaledTime, static_cast<uint64_t>(t.frameCount)});
}

const bool kRoutineErrors = [] {
    Routines().SetErrorHandler([](std::string_view message) { Debug::LogException(message); });
    return true;
}();

}  // namespace

int Engine::AddSystem(Phase phase, std::function<void()> step, int order) {
    auto& s = State();
    const int token = s.nextToken++;
    System system{token, phase, order, std::move(step)};
    // upper_bound puts a new system after those of equal phase and order, so ties run in
    // registration order: with orders 0, 0 and 5 in a phase, a new 0 becomes the third.
    auto at = std::upper_bound(s.systems.begin(), s.systems.end(), system, [](const System& a, const System& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    s.systems.insert(at, std::move(system));
    return token;
}

void Engine::RemoveSystem(int token) {
    std::erase_if(State().systems, [token](const System& s) { return s.token == token; });
}

void Engine::SetExecutionOrder(std::type_index type, int order) { State().executionOrder[type] = order; }

int Engine::ExecutionOrderOf(std::type_index type) {
    auto& map = State().executionOrder;
    auto it = map.find(type);
    return it == map.end() ? 0 : it->second;
}

Object* Engine::currentComponent() { return CurrentComponent(); }

Object* CurrentComponent() {
    if (Object* current = detail::currentBehaviour.Get()) return current;
    const uint64_t owner = Routines().currentOwner();
    if (owner == 0) return nullptr;
    // Undoes Behaviour::ownerKey: registry slot in the high 32 bits, generation in the low 32.
    return detail::Registry::Lookup(static_cast<uint32_t>(owner >> 32), static_cast<uint32_t>(owner));
}

void Engine::Boot() {
    (void)kRoutineErrors;
    if (World::Get().activeScene()->buildIndex < 0 && SceneSwitch::Count() > 0) World::Get().SwitchScene(0);
}

void Engine::Frame(float frameTime) {
    auto& t = detail::TimeState::Get();
    World& world = World::Get();
    frameTime = std::max(0.0f, frameTime);
    // Only scaled time is capped: with a maximum of 0.1 and time scale 2, a frame of 0.5 s adds
    // 0.5 to unscaledTime and 0.2 to time.
    const float capped = std::min(frameTime, t.maximumDeltaTime);
    t.unscaledDeltaTime = frameTime;
    t.unscaledTime += frameTime;
    t.realtime += frameTime;
    t.deltaTime = capped * t.timeScale;
    t.time += t.deltaTime;
    t.recent[static_cast<size_t>(t.frameCount) % t.recent.size()] = t.deltaTime;
    t.recentCount = std::min<int>(t.recentCount + 1, static_cast<int>(t.recent.size()));
    ++t.frameCount;
    SyncRoutineTime();

    const bool profiled = FrameProfile::enabled();
    auto mark = [profiled](FramePart part) {
        if (profiled) FrameProfile::Mark(part);
    };
    if (profiled) FrameProfile::Begin();

    RunSystems(Phase::Input);
    mark(FramePart::Input);
    world.RunPendingStarts();
    mark(FramePart::Starts);

    // Fixed steps from accumulated scaled time; none at time scale 0, whatever the accumulator
    // holds (fixedDeltaTime may have been lowered since it filled).
    t.accumulator += t.deltaTime;
    // At most this many fixed steps run per frame: a maximum of 0.1 and a step of 0.03 give
    // ceil(3.33) = 4.
    const int cap = std::max(1, static_cast<int>(std::ceil(t.maximumDeltaTime / t.fixedDeltaTime)));
    // Lets a step run when rounding has left the accumulator a hair short; the small negative rest
    // is set to zero after the loop.
    constexpr double kSlack = 1e-7;
    int steps = 0;
    while (t.timeScale > 0.0f && t.accumulator + kSlack >= t.fixedDeltaTime && steps < cap) {
        t.accumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.fixedUnscaledTime = t.unscaledTime;
        t.inFixedStep = true;
        // Routines resumed in this step must read fixedTime, which SyncRoutineTime picks while
        // inFixedStep is set.
        SyncRoutineTime();
        world.RunFixedUpdate();
        mark(FramePart::FixedUpdate);
        RunSystems(Phase::FixedStep);
        Routines().StepFixed();
        mark(FramePart::Physics);
        t.inFixedStep = false;
        ++steps;
    }
    // At the cap, no more than one step of backlog is carried over, so a slow frame cannot pile up
    // debt for later ones.
    if (steps == cap) t.accumulator = std::min<double>(t.accumulator, t.fixedDeltaTime);
    t.accumulator = std::max(0.0, t.accumulator);
    SyncRoutineTime();

    world.RunUpdate();
    mark(FramePart::Update);
    Routines().StepFrame();
    mark(FramePart::Routines);
    RunSystems(Phase::Tweens);
    mark(FramePart::Tweens);
    RunSystems(Phase::Animators);
    mark(FramePart::Animators);
    world.RunLateUpdate();
    mark(FramePart::LateUpdate);
    RunSystems(Phase::Layout);
    mark(FramePart::Layout);
    RunSystems(Phase::Render);
    mark(FramePart::Render);
    world.RunOnGUI();
    mark(FramePart::OnGUI);

    Routines().StepEndOfFrame();
    world.ProcessDelayedDestroys(t.time);
    world.ProcessDestroys();
    SceneSwitch::ApplyPending();
    mark(FramePart::EndOfFrame);
    RunSystems(Phase::AfterFrame);
    mark(FramePart::AfterFrame);
}

void Engine::Quit() {
    auto& state = State();
    if (state.quitDone) return;
    // Set before any callback runs, so a handler that calls Quit again returns at once.
    state.quitDone = true;
    World& world = World::Get();
    quitting.Invoke();
    world.CallAll(&Behaviour::OnApplicationQuit);
    world.Unload(*world.activeScene());
    world.Unload(*world.persistentScene());
    world.DropTemplates();
    RunSystems(Phase::AfterFrame);
    State().quitRequested = true;
}

bool Engine::quitRequested() { return State().quitRequested; }
void Engine::RequestQuit() { State().quitRequested = true; }

void Engine::SendPause(bool paused) {
    World::Get().CallAll(&Behaviour::OnApplicationPause, paused);
    pauseChanged.Invoke(paused);
}

void Engine::SendFocus(bool focused) {
    World::Get().CallAll(&Behaviour::OnApplicationFocus, focused);
    focusChanged.Invoke(focused);
}

void Engine::Reset() {
    World::Get().DestroyEverything();
    Routines().Reset();
    SceneSwitch::ClearPending();
    // Of EngineState, Reset itself clears just the two quit flags; it does not touch systems or
    // executionOrder.
    State().quitRequested = false;
    State().quitDone = false;
    StaticState::ResetAll();
    SyncRoutineTime();
}

}  // namespace engine

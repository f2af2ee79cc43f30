/*
 * Runs a controller's state machines, with one run record per layer. Public calls resolve a name
 * or hash to an index, then write a parameter or record a pending state change, and the step in
 * Update acts on both. In a step, each layer applies its pending change, enters its state,
 * advances time, samples, fires events and looks for a transition. User code runs in between and
 * may destroy the animator, swap the controller or rebuild the layer records, so the step checks
 * for that before it goes on.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimWorld.h"
#include "platform/anim/ClipPlayback.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace {

using Type = AnimatorControllerParameterType;
using detail::NameHash;

// A state whose clip has no length is over as soon as it starts.
constexpr double kShortestState = 1e-4;

// The lower bound keeps divisions by this length defined: 0.02 s into a zero-length clip is
// normalized time 200.
double LengthOf(const AnimatorState& state) { return std::max<double>(state.motion.length, kShortestState); }

// A looping state with an exit time below 1 reaches it once per loop, in the step that passes it;
// otherwise it is reached from then on. Normalized times; fresh: the step begins the state.
bool ExitTimeReached(double exitTime, double nt0, double nt1, bool fresh, bool loop) {
    constexpr double eps = detail::kClipTimeEpsilon;
    if (loop && exitTime < 1.0) {
        // Counts passes of the exit time up to each end of the step. With exit time 0.25, a step
        // from 0.9 to 1.3 gives floors 0 and 1, so it is reached; from 0.3 to 0.9 both are 0. A
        // fresh step subtracts the epsilon so that starting exactly on the exit time counts; later
        // steps add it so that a point where the previous step ended is not counted twice.
        const double lo = std::floor((fresh ? nt0 - eps : nt0 + eps) - exitTime);
        const double hi = std::floor(nt1 + eps - exitTime);
        return hi >= 0 && hi > lo;
    }
    // Stays true afterwards, so a transition whose conditions come to hold later can still be
    // taken.
    return nt1 + eps >= exitTime;
}

const char* KindName(Type type) {
    switch (type) {
        case Type::Float:
            return "float";
        case Type::Int:
            return "int";
        case Type::Bool:
            return "bool";
        case Type::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

Animator::Animator() { detail::AnimWorld::Get().Register(this); }

Animator::Animator(const Animator& other)
    : Behaviour(other),
      _controller(other._controller),
      _speed(other._speed),
      _updateMode(other._updateMode) {
    Bind();
    detail::AnimWorld::Get().Register(this);
}

Animator::~Animator() { detail::AnimWorld::Get().Unregister(this); }

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    Bind();
}

void Animator::Bind() {
    // The map is keyed by the addresses of the old controller's states, so it must go with that
    // controller.
    _behaviours.clear();
    ResetParams();
    ResetLayers();
}

void Animator::ResetParams() {
    _params.clear();
    _paramHashes.clear();
    Sync();
}

// Drops each layer's state, time and pending change without an exit callback; Sync then recreates
// the records at the default states.
void Animator::ResetLayers() {
    _layers.clear();
    Sync();
}

// A controller can still grow after it was bound; the runtime follows it.
void Animator::Sync() {
    if (!_controller) {
        _params.clear();
        _paramHashes.clear();
        _layers.clear();
        return;
    }
    const auto& parameters = _controller->parameters;
    // Only appends, so existing parameters keep their values: with 2 held and 3 declared, just the
    // third gets its default. Values match the controller by index, not by name.
    while (_params.size() < parameters.size()) {
        const AnimatorControllerParameter& p = parameters[_params.size()];
        _params.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
        _paramHashes.push_back(NameHash(p.name));
    }
    while (_layers.size() < _controller->layers.size()) {
        LayerRun run;
        run.state = _controller->layers[_layers.size()].stateMachine.defaultStateIndex();
        _layers.push_back(run);
    }
}

int Animator::layerCount() const { return _controller ? static_cast<int>(_controller->layers.size()) : 0; }

std::string Animator::GetLayerName(int layer) const {
    return layer >= 0 && layer < layerCount() ? _controller->layers[static_cast<size_t>(layer)].name
                                              : std::string();
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (_controller->layers[static_cast<size_t>(i)].name == name) return i;
    // Play reads layer -1 as any layer, so passing on this result for an unknown name widens the
    // search.
    return -1;
}

int Animator::StringToHash(std::string_view name) { return NameHash(name); }

// ---- parameters

bool Animator::Fits(int index, ParamKind kind) const {
    const Type type = _controller->parameters[static_cast<size_t>(index)].type;
    switch (kind) {
        case ParamKind::Float:
            return type == Type::Float;
        case ParamKind::Int:
            return type == Type::Int;
        case ParamKind::BoolLike:
            // Both kinds live in the same bool field, so SetBool and GetBool also work on
            // triggers.
            return type == Type::Bool || type == Type::Trigger;
    }
    return false;
}

// The index serves both the controller's parameters and _params. Callers pass a failed -1 straight
// on, because Write ignores it and ValueOf reads it as zero.
int Animator::Resolve(std::string_view name, ParamKind kind) const {
    if (!_controller) {
        Debug::LogWarning("Animator is not playing an AnimatorController");
        return -1;
    }
    const int index = _controller->FindParameter(name);
    if (index < 0) {
        Debug::LogWarning("Parameter '" + std::string(name) + "' does not exist.");
        return -1;
    }
    if (!Fits(index, kind)) {
        Debug::LogWarning("Parameter '" + std::string(name) + "' is a " +
                          KindName(_controller->parameters[static_cast<size_t>(index)].type) + " parameter.");
        return -1;
    }
    return index;
}

int Animator::Resolve(int id, ParamKind kind) const {
    if (!_controller) {
        Debug::LogWarning("Animator is not playing an AnimatorController");
        return -1;
    }
    for (size_t i = 0; i < _controller->parameters.size(); ++i) {
        // A parameter added since the last Sync has no cached hash yet, so it is computed here.
        const int hash =
            i < _paramHashes.size() ? _paramHashes[i] : NameHash(_controller->parameters[i].name);
        if (hash == id) return Resolve(_controller->parameters[i].name, kind);
    }
    Debug::LogWarning("Parameter '" + std::to_string(id) + "' does not exist.");
    return -1;
}

// -1 (unknown) reads as zero.
Animator::Param Animator::ValueOf(int index) const {
    if (index < 0) return {};
    if (static_cast<size_t>(index) < _params.size()) return _params[static_cast<size_t>(index)];
    // The getters are const and cannot Sync, so a parameter added since then reads as its default.
    const AnimatorControllerParameter& p = _controller->parameters[static_cast<size_t>(index)];
    return {p.defaultFloat, p.defaultInt, p.defaultBool};
}

void Animator::Write(int index, const Param& value) {
    if (index < 0) return;
    // The index may belong to a parameter just added to the controller; without this the
    // assignment would write past the end.
    Sync();
    _params[static_cast<size_t>(index)] = value;
}

void Animator::SetBoolAt(int index, bool value) {
    Param p = ValueOf(index);
    p.b = value;
    Write(index, p);
}

void Animator::SetIntAt(int index, int value) {
    Param p = ValueOf(index);
    p.i = value;
    Write(index, p);
}

void Animator::SetFloatAt(int index, float value) {
    Param p = ValueOf(index);
    p.f = value;
    Write(index, p);
}

// Only raises a flag, so setting a trigger twice before a transition uses it counts once.
void Animator::SetTrigger(std::string_view name) { SetBoolAt(Resolve(name, ParamKind::BoolLike), true); }
void Animator::SetTrigger(int id) { SetBoolAt(Resolve(id, ParamKind::BoolLike), true); }
void Animator::ResetTrigger(std::string_view name) { SetBoolAt(Resolve(name, ParamKind::BoolLike), false); }
void Animator::ResetTrigger(int id) { SetBoolAt(Resolve(id, ParamKind::BoolLike), false); }
void Animator::SetBool(std::string_view name, bool value) {
    SetBoolAt(Resolve(name, ParamKind::BoolLike), value);
}
void Animator::SetBool(int id, bool value) { SetBoolAt(Resolve(id, ParamKind::BoolLike), value); }
bool Animator::GetBool(std::string_view name) const { return ValueOf(Resolve(name, ParamKind::BoolLike)).b; }
bool Animator::GetBool(int id) const { return ValueOf(Resolve(id, ParamKind::BoolLike)).b; }
void Animator::SetInteger(std::string_view name, int value) {
    SetIntAt(Resolve(name, ParamKind::Int), value);
}
void Animator::SetInteger(int id, int value) { SetIntAt(Resolve(id, ParamKind::Int), value); }
int Animator::GetInteger(std::string_view name) const { return ValueOf(Resolve(name, ParamKind::Int)).i; }
int Animator::GetInteger(int id) const { return ValueOf(Resolve(id, ParamKind::Int)).i; }
void Animator::SetFloat(std::string_view name, float value) {
    SetFloatAt(Resolve(name, ParamKind::Float), value);
}
void Animator::SetFloat(int id, float value) { SetFloatAt(Resolve(id, ParamKind::Float), value); }
float Animator::GetFloat(std::string_view name) const { return ValueOf(Resolve(name, ParamKind::Float)).f; }
float Animator::GetFloat(int id) const { return ValueOf(Resolve(id, ParamKind::Float)).f; }

// ---- states

int Animator::FindStateByHash(int layer, int hash) const {
    const AnimatorControllerLayer& l = _controller->layers[static_cast<size_t>(layer)];
    for (size_t i = 0; i < l.stateMachine.states.size(); ++i) {
        const std::string& name = l.stateMachine.states[i].name;
        if (NameHash(name) == hash || NameHash(l.name + "." + name) == hash) return static_cast<int>(i);
    }
    return -1;
}

bool Animator::HasState(int layer, int stateHash) const {
    return layer >= 0 && layer < layerCount() && FindStateByHash(layer, stateHash) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    GoTo(NameHash(stateName), layer, normalizedTime, 0, 0);
}
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    GoTo(stateHash, layer, normalizedTime, 0, 0);
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTime) {
    GoTo(NameHash(stateName), layer, normalizedTime, 0, normalizedDuration);
}
void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer,
                                    float normalizedTime) {
    GoTo(NameHash(stateName), layer, normalizedTime, seconds, 0);
}

// Only records the request; StepLayer applies it. Until then the current state reads unchanged,
// and a second call for the same layer replaces the first.
void Animator::GoTo(int stateHash, int layer, float normalizedTime, double fadeSeconds,
                    float normalizedFade) {
    if (!_controller) {
        Debug::LogWarning("Animator is not playing an AnimatorController");
        return;
    }
    if (layer >= layerCount() || layer < -1) {
        Debug::LogError("Invalid Layer Index '" + std::to_string(layer) + "'");
        return;
    }
    Sync();
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? layerCount() - 1 : layer;
    for (int l = first; l <= last; ++l) {
        const int state = FindStateByHash(l, stateHash);
        if (state < 0) continue;
        LayerRun& run = _layers[static_cast<size_t>(l)];
        const auto& states = _controller->layers[static_cast<size_t>(l)].stateMachine.states;
        const double leaving = run.state >= 0 ? LengthOf(states[static_cast<size_t>(run.state)]) : 0.0;
        run.pendingState = state;
        run.pendingTime = normalizedTime;
        // The callers above leave at least one of the two fade terms at zero. A normalized 0.25 on
        // leaving a 2 s clip gives 0.5 s; negative results become zero.
        run.pendingFade = std::max(0.0, fadeSeconds + normalizedFade * leaving);
        return;
    }
    Debug::LogWarning("Animator.GotoState: State could not be found");
}

// The parameter multiplies the state's own speed: 2 with a parameter of 0.5 plays at 1. A missing
// or non-float parameter is passed over without a warning.
double Animator::StateSpeed(const AnimatorState& state) const {
    if (!state.speedParameterActive) return state.speed;
    const int index = _controller->FindParameter(state.speedParameter);
    if (index < 0 || !Fits(index, ParamKind::Float)) return state.speed;
    return state.speed * ValueOf(index).f;
}

AnimatorStateInfo Animator::StateInfo(int layer, int state, double time) const {
    const AnimatorControllerLayer& l = _controller->layers[static_cast<size_t>(layer)];
    const AnimatorState& s = l.stateMachine.states[static_cast<size_t>(state)];
    AnimatorStateInfo info;
    info.shortNameHash = NameHash(s.name);
    info.fullPathHash = NameHash(l.name + "." + s.name);
    info.tagHash = NameHash(s.tag);
    // Not wrapped: 3 s into a 2 s loop is 1.5. The length reported next is the clip's own and may
    // be zero, unlike the divisor here.
    info.normalizedTime = static_cast<float>(time / LengthOf(s));
    info.length = s.motion.length;
    info.speed = s.speed;
    // Divides the multiplier back out of the combined speed, with 1 standing in where the state's
    // speed is zero.
    info.speedMultiplier = s.speed != 0 ? static_cast<float>(StateSpeed(s) / s.speed) : 1.0f;
    info.loop = s.motion.isLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        if (_controller) Debug::LogError("Invalid Layer Index '" + std::to_string(layer) + "'");
        return {};
    }
    const auto& machine = _controller->layers[static_cast<size_t>(layer)].stateMachine;
    int state = -1;
    double time = 0;
    if (static_cast<size_t>(layer) < _layers.size()) {
        state = _layers[static_cast<size_t>(layer)].state;
        time = _layers[static_cast<size_t>(layer)].time;
    }
    // Covers a layer added since the last Sync and an index the machine no longer has; both report
    // the default state at time 0.
    if (state < 0 || static_cast<size_t>(state) >= machine.states.size()) {
        state = machine.defaultStateIndex();
        time = 0;
    }
    return state < 0 ? AnimatorStateInfo{} : StateInfo(layer, state, time);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && static_cast<size_t>(layer) < _layers.size() &&
           _layers[static_cast<size_t>(layer)].transitionLeft > 0;
}

// Makes a state's behaviours on first use and keeps them, so their fields last from one visit to
// the state to the next.
Animator::Behaviours& Animator::BehavioursOf(const AnimatorState& state) {
    auto it = _behaviours.find(&state);
    if (it != _behaviours.end()) return it->second;
    Behaviours made;
    for (const auto& make : state.behaviours) made.push_back(make());
    return _behaviours.emplace(&state, std::move(made)).first->second;
}

// Also makes the behaviours of states not yet entered, so GetBehaviour finds them before the first
// step. The raw pointers are borrowed from _behaviours and must not be kept past a controller
// change.
std::vector<StateMachineBehaviour*> Animator::AllBehaviours() {
    std::vector<StateMachineBehaviour*> out;
    if (!_controller) return out;
    for (const AnimatorControllerLayer& layer : _controller->layers)
        for (const AnimatorState& state : layer.stateMachine.states)
            for (const auto& b : BehavioursOf(state)) out.push_back(b.get());
    return out;
}

// ---- the step

bool Animator::Notify(int layer, Callback callback, const AnimatorController* controller) {
    Ref<Animator> self(this);
    const LayerRun& run = _layers[static_cast<size_t>(layer)];
    const AnimatorState& state =
        controller->layers[static_cast<size_t>(layer)].stateMachine.states[static_cast<size_t>(run.state)];
    // Taken once before the callbacks, so all receivers get the same snapshot even if one changes
    // a parameter.
    const AnimatorStateInfo info = StateInfo(layer, run.state, run.time);
    // A copy keeps each behaviour alive through its own call, whatever that call rebinds.
    const Behaviours behaviours = BehavioursOf(state);
    for (const auto& b : behaviours) {
        detail::Guarded([&] {
            switch (callback) {
                case Callback::Enter:
                    b->OnStateEnter(*this, info, layer);
                    break;
                case Callback::Update:
                    b->OnStateUpdate(*this, info, layer);
                    break;
                case Callback::Exit:
                    b->OnStateExit(*this, info, layer);
                    break;
            }
        });
        // Only destruction ends the loop early; after a controller swap the remaining behaviours
        // still get this call, and the final check stops the step.
        if (!self) return false;
    }
    if (callback == Callback::Enter) detail::Guarded([&] { onStateEnter.Invoke(info, layer); });
    if (callback == Callback::Exit) detail::Guarded([&] { onStateExit.Invoke(info, layer); });
    // Comparing addresses works because Update holds the stepped controller, so a new one cannot
    // take its address. A Rebind in a callback still yields true, which is why StepLayer fetches
    // its LayerRun again after each call.
    return self && _controller.get() == controller && static_cast<size_t>(layer) < _layers.size();
}

int Animator::Destination(int layer, const AnimatorStateTransition& t) const {
    const auto& machine = _controller->layers[static_cast<size_t>(layer)].stateMachine;
    return t.isExit ? machine.defaultStateIndex() : machine.FindState(t.destinationState);
}

bool Animator::ConditionHolds(const AnimatorCondition& condition) const {
    const int index = _controller->FindParameter(condition.parameter);
    // A missing parameter fails the condition in every mode, IfNot and NotEqual included.
    if (index < 0) return false;
    const Type type = _controller->parameters[static_cast<size_t>(index)].type;
    const Param value = ValueOf(index);
    const float number = type == Type::Int ? static_cast<float>(value.i) : value.f;
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return value.b;
        case AnimatorConditionMode::IfNot:
            return !value.b;
        case AnimatorConditionMode::Greater:
            return number > condition.threshold;
        case AnimatorConditionMode::Less:
            return number < condition.threshold;
        case AnimatorConditionMode::Equals:
            return number == condition.threshold;
        case AnimatorConditionMode::NotEqual:
            return number != condition.threshold;
    }
    return false;
}

// Any-state transitions come before the state's own, and in each list the first that passes wins.
const AnimatorStateTransition* Animator::FindTransition(int layer, double nt0, double nt1, bool fresh) const {
    const auto& machine = _controller->layers[static_cast<size_t>(layer)].stateMachine;
    const int current = _layers[static_cast<size_t>(layer)].state;
    const AnimatorState& state = machine.states[static_cast<size_t>(current)];
    const bool loop = state.motion.isLooping();
    auto passes = [&](const AnimatorStateTransition& t) {
        // With neither conditions nor an exit time, a transition is never taken, rather than taken
        // at once.
        if (t.conditions.empty() && !t.hasExitTime) return false;
        if (t.hasExitTime && !ExitTimeReached(t.exitTime, nt0, nt1, fresh, loop)) return false;
        for (const AnimatorCondition& c : t.conditions)
            if (!ConditionHolds(c)) return false;
        // Tested last, so the error is logged only for a transition that would otherwise be taken
        // now.
        if (Destination(layer, t) < 0) {
            Debug::LogError("Animator: transition from '" + state.name + "' to unknown state '" +
                            t.destinationState + "'");
            return false;
        }
        return true;
    };
    for (const AnimatorStateTransition& t : machine.anyStateTransitions) {
        // Otherwise an any-state transition whose condition stays true would restart its own
        // target at each step.
        if (!t.canTransitionToSelf && Destination(layer, t) == current) continue;
        if (passes(t)) return &t;
    }
    for (const AnimatorStateTransition& t : state.transitions)
        if (passes(t)) return &t;
    return nullptr;
}

// Returns false once the step must stop: the animator is gone or a callback swapped its controller.
bool Animator::StepLayer(int layer, double dt, const AnimatorController* controller) {
    const auto index = static_cast<size_t>(layer);
    const AnimatorStateMachine& machine = controller->layers[index].stateMachine;
    if (machine.states.empty()) return true;
    if (_layers[index].state < 0 || static_cast<size_t>(_layers[index].state) >= machine.states.size()) {
        _layers[index] = LayerRun{};
        _layers[index].state = machine.defaultStateIndex();
    }

    if (_layers[index].pendingState >= 0) {
        // Copied and cleared before the exit callback, so a Play made there survives as a new
        // request for the next step.
        const LayerRun pending = _layers[index];
        _layers[index].pendingState = -1;
        // A state that was never entered gets no exit callback: a Play before the first step goes
        // straight to the requested state.
        if (pending.entered && !Notify(layer, Callback::Exit, controller)) return false;
        LayerRun& run = _layers[index];
        run.state = pending.pendingState;
        // The start is a fraction of the new clip: 0.5 of 2 s starts at 1 s.
        run.time = pending.pendingTime * LengthOf(machine.states[static_cast<size_t>(run.state)]);
        run.entered = false;
        run.fresh = true;
        run.transitionLeft = pending.pendingFade;
    }

    bool justEntered = false;
    if (!_layers[index].entered) {
        // Set before the callback, because a Rebind made there creates a new record that has yet
        // to be entered.
        _layers[index].entered = true;
        if (!Notify(layer, Callback::Enter, controller)) return false;
        justEntered = true;
    }

    Ref<Animator> self(this);
    auto stillHere = [&] { return self && _controller.get() == controller && index < _layers.size(); };
    LayerRun& run = _layers[index];
    const AnimatorState& state = machine.states[static_cast<size_t>(run.state)];
    const double length = LengthOf(state);
    // The step's ends and the fresh flag go into locals, because run may dangle once the sampler
    // or an event handler has run.
    const double t0 = run.time;
    run.time += dt * StateSpeed(state);
    const double t1 = run.time;
    const bool fresh = run.fresh;
    run.fresh = false;
    // Counts down by magnitude, so a negative speed still ends the fade. The state's own speed
    // plays no part.
    run.transitionLeft = std::max(0.0, run.transitionLeft - std::abs(dt));

    GameObject& target = gameObject();
    if (state.motion.sampler) {
        const float at = detail::SamplerTime(t1, length, state.motion.wrapMode);
        detail::Guarded([&] { state.motion.sampler(target, at); });
        if (!stillHere()) return false;
    }
    if (!detail::FireEvents(state.motion, target, t0, t1, fresh, state.motion.isLooping()) || !stillHere())
        return false;

    // Runs after the events, so a parameter set by an event handler can cause a transition in this
    // same step.
    const AnimatorStateTransition* transition = FindTransition(layer, t0 / length, t1 / length, fresh);
    // The step that enters a state sends no update callback; updates start with the next one.
    if (!transition) return justEntered || Notify(layer, Callback::Update, controller);

    // Uses up the triggers this transition tests, and leaves those of other transitions set. Doing
    // it before the callbacks lets a trigger set again in OnStateExit or OnStateEnter last until a
    // later step.
    for (const AnimatorCondition& c : transition->conditions) {
        const int p = controller->FindParameter(c.parameter);
        if (p >= 0 && controller->parameters[static_cast<size_t>(p)].type == Type::Trigger)
            SetBoolAt(p, false);
    }
    // Copied out now, because an exit callback that edits the controller could invalidate the
    // transition pointer.
    const int destination = Destination(layer, *transition);
    const float offset = transition->offset;
    const double duration = transition->duration;
    if (!Notify(layer, Callback::Exit, controller)) return false;
    LayerRun& next = _layers[index];
    next.state = destination;
    // An offset of 0.25 into a 2 s clip starts at 0.5 s; time left over from this step is not
    // carried across.
    next.time = offset * LengthOf(machine.states[static_cast<size_t>(destination)]);
    next.fresh = true;
    // The enter callback follows below, so the next step must not repeat it. That step is also the
    // first to sample the new clip.
    next.entered = true;
    next.transitionLeft = duration;
    return Notify(layer, Callback::Enter, controller);
}

void Animator::Update(float deltaTime) {
    // Without the _stepping test, a callback calling Update would step layers that are already in
    // mid-step.
    if (_stepping || !_controller) return;
    Sync();
    // Held here so a callback that swaps the controller cannot free the one being stepped.
    const std::shared_ptr<AnimatorController> controller = _controller;
    Ref<Animator> self(this);
    _stepping = true;
    // Read once, so a SetSpeed from a callback counts from the next step.
    const double dt = static_cast<double>(deltaTime) * _speed;
    for (size_t layer = 0; layer < controller->layers.size(); ++layer)
        if (!StepLayer(static_cast<int>(layer), dt, controller.get())) break;
    // The flag is a member, so it is written only if the animator survived; left set, it would
    // block later steps.
    if (self) _stepping = false;
}

// Unlike Bind, keeps the behaviour instances. No exit callback is sent, and the next step enters
// the default states.
void Animator::Rebind() {
    ResetParams();
    ResetLayers();
}

// The first enable keeps what was set since binding (a Play or a parameter from an earlier Awake).
void Animator::OnEnable() {
    // This also discards a Play or parameter set while disabled.
    if (_wasDisabled) {
        ResetParams();
        ResetLayers();
    }
    _wasDisabled = false;
    _running = true;
}

// Leaves the run data in place, so state and parameters can still be read while disabled; the
// reset waits for the next enable.
void Animator::OnDisable() {
    _running = false;
    _wasDisabled = true;
}

}  // namespace engine

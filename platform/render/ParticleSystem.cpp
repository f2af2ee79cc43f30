/*
 * Simulates particles on the CPU: Advance moves and expires the live ones, then emits new ones for
 * the time that passed, by rate and by bursts. State and _emitting are separate, so a system that
 * has stopped emitting keeps playing until its last particle dies, when FinishIfDone stops it and
 * queues its stop action for RunParticleStopActions. Play on awake is settled lazily: the public
 * controls and state queries call ResolveAwake before they touch the state. Random values come
 * from the system's own generator, seeded when it starts from stopped.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/RenderStep.h"

namespace engine {

namespace {

// Gravity as the physics worlds start with it; the model does not ask physics.
constexpr float kGravity = 9.81f;
// Keeps burst times moving forward: with an interval of 0 and unlimited cycles, the loop in
// EmitSpan would not end.
constexpr float kMinRepeatInterval = 0.01f;
// Keeps a rate that should give a whole number of particles from losing one to rounding.
constexpr double kRateSlack = 1e-6;

std::vector<Ref<ParticleSystem>>& PendingStopActions() {
    static std::vector<Ref<ParticleSystem>> pending;
    return pending;
}

[[maybe_unused]] const bool kPendingReset = StaticState::Register([] { PendingStopActions().clear(); });

}  // namespace

namespace detail {

void RunParticleStopActions() {
    std::vector<Ref<ParticleSystem>> pending;
    // The queue is emptied before the loop, so entries added by the actions themselves wait for
    // the next call instead of changing the list being walked.
    pending.swap(PendingStopActions());
    for (const Ref<ParticleSystem>& handle : pending) {
        ParticleSystem* system = handle.Get();
        // The system may have been destroyed between queueing and now.
        if (!system || system->IsMarkedForDestroy()) continue;
        if (system->_main.stopAction == ParticleSystemStopAction::Disable) system->gameObject().SetActive(false);
        if (system->_main.stopAction == ParticleSystemStopAction::Destroy) Object::Destroy(&system->gameObject());
    }
}

}  // namespace detail

void ParticleSystem::ListenForDeactivation() {
    // The static's initializer runs once, so the handler is added a single time however many
    // systems are built.
    static const bool listening = [] {
        // Going inactive stops and clears a system; coming back plays it on awake again.
        Engine::activeChanged.Add([](GameObject& go) {
            if (go.activeInHierarchy()) return;
            for (ParticleSystem* system : go.GetComponents<ParticleSystem>()) {
                system->_particles.clear();
                // Set directly, not through FinishIfDone, so deactivation queues no stop action.
                system->_state = State::Stopped;
                system->_emitting = false;
                system->_awakeResolved = false;
            }
        });
        return true;
    }();
    (void)listening;
}

ParticleSystem::ParticleSystem() {
    ListenForDeactivation();
    SetSharedMaterial(Material::particleDefault());
}

// Settings are copied but particles, playback state and time are not, so a copy starts its own
// run.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other), _main(other._main), _emission(other._emission),
      _velocityOverLifetime(other._velocityOverLifetime), _useAutoRandomSeed(other._useAutoRandomSeed),
      _randomSeed(other._randomSeed) {}

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) fn(*system);
}

float ParticleSystem::Duration() const { return std::max(kMinDuration, _main.duration); }

// While the object is inactive nothing is settled and the play stays pending. Stop and Pause rely
// on this running first; otherwise the pending play would start the system after they returned.
void ParticleSystem::ResolveAwake() const {
    if (_awakeResolved || !gameObject().activeInHierarchy()) return;
    _awakeResolved = true;
    // Pending play on awake is state the first reader settles, hence the cast.
    if (_main.playOnAwake) const_cast<ParticleSystem*>(this)->PlaySelf();
}

// A paused system resumes where it was, and one already emitting is left alone, so Play right
// after play on awake does not restart it. A system whose particles are dying out starts a new
// cycle and keeps them.
void ParticleSystem::PlaySelf() {
    if (_state == State::Paused) {
        _state = State::Playing;
        return;
    }
    if (_state == State::Playing && _emitting) return;
    // Seeding must come before the start delay below, which takes the first draw.
    if (_state == State::Stopped)
        _random.InitState(_useAutoRandomSeed ? GetInstanceID() : static_cast<int>(_randomSeed));
    _state = State::Playing;
    _emitting = true;
    _time = 0.0f;
    _rateCarry = 0.0;
    _delayLeft = std::max(0.0f, _main.startDelay.Evaluate(_random.value()));
}

// The action is queued because callers are still using the system here. A paused system does not
// finish.
void ParticleSystem::FinishIfDone() {
    if (_state != State::Playing || _emitting || !_particles.empty()) return;
    _state = State::Stopped;
    if (_main.stopAction != ParticleSystemStopAction::None) PendingStopActions().emplace_back(this);
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    _emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        _particles.clear();
        // FinishIfDone ignores paused systems, so without this a cleared one would stay paused.
        if (_state == State::Paused) _state = State::Playing;
    }
    FinishIfDone();
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        s.ResolveAwake();
        s.PlaySelf();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& s) {
        s.ResolveAwake();
        s.StopSelf(behavior);
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        s.ResolveAwake();
        if (s._state == State::Playing) s._state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        s.ResolveAwake();
        s._particles.clear();
        // An emitting system carries on; one that was only waiting for its particles to die stops
        // now.
        s.FinishIfDone();
    });
}

// Works on a stopped system too: the state stays stopped, yet Advance still moves and ages the
// particles.
void ParticleSystem::Emit(int count) {
    ResolveAwake();
    Spawn(count);
}

bool ParticleSystem::isPlaying() const {
    ResolveAwake();
    return _state == State::Playing;
}

bool ParticleSystem::isPaused() const {
    ResolveAwake();
    return _state == State::Paused;
}

bool ParticleSystem::isStopped() const {
    ResolveAwake();
    return _state == State::Stopped;
}

bool ParticleSystem::isEmitting() const {
    ResolveAwake();
    return _state == State::Playing && _emitting;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    const auto alive = [](const ParticleSystem& s) {
        s.ResolveAwake();
        // A paused system that would go on emitting counts as alive even with no particles.
        return !s._particles.empty() || (s._state != State::Stopped && s._emitting);
    };
    if (!withChildren) return alive(*this);
    const auto systems = GetComponentsInChildren<ParticleSystem>(true);
    return std::any_of(systems.begin(), systems.end(), [&](const ParticleSystem* s) { return alive(*s); });
}

int ParticleSystem::particleCount() const {
    ResolveAwake();
    return static_cast<int>(_particles.size());
}

float ParticleSystem::time() const {
    ResolveAwake();
    return _time;
}

void ParticleSystem::Spawn(int count) {
    // With a maximum of 100 and 95 alive, a request for 20 spawns 5; the rest are dropped, not
    // postponed.
    count = std::min(count, std::max(0, _main.maxParticles - static_cast<int>(_particles.size())));
    if (count <= 0) return;
    const bool world = _main.simulationSpace == ParticleSystemSimulationSpace::World;
    const Transform& t = transform();
    // Local particles are stored relative to the transform and follow it; world particles take its
    // position and direction once, at birth.
    const Vector3 origin = world ? t.position() : Vector3::zero();
    const Vector3 forward = world ? t.forward() : Vector3::forward();
    for (int i = 0; i < count; ++i) {
        Particle p{};
        // A random value is drawn for constants too, so switching one setting between modes does
        // not shift the draws of the others.
        p.lifetime = _main.startLifetime.Evaluate(_random.value());
        p.position = origin;
        p.velocity = forward * _main.startSpeed.Evaluate(_random.value());
        p.startSize = _main.startSize.Evaluate(_random.value());
        p.rotation = _main.startRotation.Evaluate(_random.value());
        p.startColor = _main.startColor.Evaluate(_random.value());
        if (_velocityOverLifetime.enabled) {
            const auto& v = _velocityOverLifetime;
            Vector3 extra(v.x.Evaluate(_random.value()), v.y.Evaluate(_random.value()), v.z.Evaluate(_random.value()));
            const bool extraWorld = v.space == ParticleSystemSimulationSpace::World;
            // Turned into the simulation space once, at birth, so it can be added directly to the
            // velocity later.
            if (extraWorld != world) extra = world ? t.TransformDirection(extra) : t.InverseTransformDirection(extra);
            p.extraVelocity = extra;
        }
        _particles.push_back(p);
    }
}

void ParticleSystem::EmitSpan(float from, float to) {
    if (!_emission.enabled || to <= from) return;
    // The fraction is carried over: at rate 10, a span of 0.25 s gives 2.5, so 2 spawn and 0.5
    // stays; the next such span reaches 3.
    _rateCarry += static_cast<double>(std::max(0.0f, _emission.rateOverTime.Evaluate(_random.value()))) * (to - from);
    const int due = static_cast<int>(std::floor(_rateCarry + kRateSlack));
    // The slack can round up to a particle not quite earned, which would leave the carry slightly
    // below zero.
    _rateCarry = std::max(0.0, _rateCarry - due);
    Spawn(due);

    const float duration = Duration();
    for (const Burst& burst : _emission.bursts) {
        const float interval = std::max(kMinRepeatInterval, burst.repeatInterval);
        for (int cycle = 0; burst.cycleCount <= 0 || cycle < burst.cycleCount; ++cycle) {
            const float at = burst.time + static_cast<float>(cycle) * interval;
            // Spans include their start but not their end, so a burst on the boundary of two spans
            // fires once, in the later one. With time 0, interval 0.5, duration 2 and unlimited
            // cycles, bursts come at 0, 0.5, 1 and 1.5.
            if (at >= duration || at >= to) break;
            if (at < from) continue;
            if (burst.probability < 1.0f && _random.value() > burst.probability) continue;
            Spawn(static_cast<int>(std::lround(burst.count.Evaluate(_random.value()))));
        }
    }
}

// Existing particles move and expire before emission, so new ones start at age 0 and can take the
// places just freed under the maximum.
void ParticleSystem::Advance(float deltaTime, float unscaledDeltaTime) {
    ResolveAwake();
    if (_state == State::Paused) return;
    const float step = (_main.useUnscaledTime ? unscaledDeltaTime : deltaTime) * _main.simulationSpeed;
    if (step <= 0.0f) return;

    Vector3 gravity(0.0f, -kGravity * _main.gravityModifier.constant(), 0.0f);
    // Redone at each step, so local particles keep falling towards world down after the object
    // turns.
    if (_main.simulationSpace == ParticleSystemSimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : _particles) {
        p.age += step;
        // Velocity changes before position: from rest at modifier 1, a step of 0.1 gives a speed
        // of 0.981 and a drop of 0.0981.
        p.velocity += gravity * step;
        p.position += (p.velocity + p.extraVelocity) * step;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (_state == State::Playing && _emitting) {
        float left = step;
        // A step of 0.5 with 0.2 of delay left emits over the remaining 0.3.
        const float delay = std::min(_delayLeft, left);
        _delayLeft -= delay;
        left -= delay;
        const float duration = Duration();
        // Splits the step at cycle ends: with duration 1, time 0.9 and 0.3 left, a looping system
        // emits over 0.9 to 1 and then 0 to 0.2.
        while (left > 0.0f && _emitting) {
            const float room = std::max(0.0f, duration - _time);
            const float span = std::min(left, room);
            EmitSpan(_time, _time + span);
            left -= span;
            // Assigning duration itself avoids a sum that rounds to just below it, which would
            // miss the end of the cycle.
            _time = span == room ? duration : _time + span;
            if (_time < duration) continue;
            if (_main.loop) {
                _time = 0.0f;
            } else {
                _emitting = false;
            }
        }
    }
    FinishIfDone();
}

// Uses centres in world space plus the largest start size; with no particles, the object's
// position stands in.
Bounds ParticleSystem::bounds() const {
    std::vector<Vector3> points;
    float size = 0.0f;
    const bool local = _main.simulationSpace == ParticleSystemSimulationSpace::Local;
    for (const Particle& p : _particles) {
        points.push_back(local ? transform().TransformPoint(p.position) : p.position);
        size = std::max(size, p.startSize);
    }
    if (points.empty()) points.push_back(transform().position());
    return PointBounds(points, size);
}

}  // namespace engine

#pragma once
// Particles with the main, emission and velocity-over-lifetime settings. The model simulates them
// deterministically in the render step (counts, ages, motion); drawing settings sit on the same
// component, which is also the renderer. Stop ends emission and lets live particles finish; a system
// stays playing until its last particle is gone.
#include <cstdint>
#include <vector>

#include "platform/core/Random.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/MinMaxCurve.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace detail {
void RunParticleStopActions();
}

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
// What happens to the object once the system has stopped and its particles are gone.
enum class ParticleSystemStopAction { None, Disable, Destroy };

class ParticleSystem : public Renderer {
public:
    static constexpr float kMinDuration = 0.05f;

    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool prewarm = false;  // accepted; systems start empty
        MinMaxCurve startDelay = 0.0f;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        MinMaxCurve startRotation = 0.0f;  // radians
        MinMaxGradient startColor = Color::white();
        MinMaxCurve gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };

    struct Burst {
        float time = 0.0f;
        MinMaxCurve count = 30.0f;
        int cycleCount = 1;  // 0 repeats for the whole cycle
        float repeatInterval = 0.01f;
        float probability = 1.0f;

        Burst() = default;
        Burst(float time, float count) : time(time), count(count) {}
        Burst(float time, float minCount, float maxCount) : time(time), count(minCount, maxCount) {}
        Burst(float time, float count, int cycleCount, float repeatInterval)
            : time(time), count(count), cycleCount(cycleCount), repeatInterval(repeatInterval) {}
    };

    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 10.0f;  // particles per second
        MinMaxCurve rateOverDistance = 0.0f;  // accepted
        std::vector<Burst> bursts;
    };

    struct VelocityOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve x = 0.0f;
        MinMaxCurve y = 0.0f;
        MinMaxCurve z = 0.0f;
        ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
    };

    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        Vector3 extraVelocity;  // velocity over lifetime, in the simulation space
        float startSize;
        float rotation;
        Color startColor;
        float age;
        float lifetime;
    };

    ParticleSystem();
    // A copy has the settings and starts afresh: no particles, stopped until its own play on awake.
    ParticleSystem(const ParticleSystem& other);

    // Settings, read and written in place: ps->main().duration = 2.
    MainModule& main() { return _main; }
    const MainModule& main() const { return _main; }
    EmissionModule& emission() { return _emission; }
    const EmissionModule& emission() const { return _emission; }
    VelocityOverLifetimeModule& velocityOverLifetime() { return _velocityOverLifetime; }
    const VelocityOverLifetimeModule& velocityOverLifetime() const { return _velocityOverLifetime; }
    // Each play from the start reseeds the system's own generator (never the shared one): from
    // randomSeed when the automatic seed is off, else from the instance id.
    bool useAutoRandomSeed() const { return _useAutoRandomSeed; }
    void SetUseAutoRandomSeed(bool automatic) { _useAutoRandomSeed = automatic; }
    uint32_t randomSeed() const { return _randomSeed; }
    void SetRandomSeed(uint32_t seed) { _randomSeed = seed; }

    // The systems on this object and, with children, on every object below it.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds count particles now, playing or not (up to maxParticles).
    void Emit(int count);

    bool isPlaying() const;
    bool isPaused() const;
    bool isStopped() const;
    bool isEmitting() const;
    // Live particles, or emission still to come.
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const;
    // Seconds into the current cycle.
    float time() const;
    void SetTime(float seconds) { _time = seconds; }

    const std::vector<Particle>& particles() const { return _particles; }

    // The particles' box in the world; a system with none has nothing to draw.
    Bounds bounds() const override;
    bool hasGeometry() const override { return !_particles.empty(); }

protected:
    void Advance(float deltaTime, float unscaledDeltaTime) override;

private:
    enum class State { Stopped, Playing, Paused };

    // Stop actions change the hierarchy, so the render step runs them once it is done with it.
    friend void detail::RunParticleStopActions();
    static void ListenForDeactivation();

    template <class Fn>
    void ForEach(bool withChildren, Fn fn);
    // Play on awake happens on first use once the object is active, so settings made right after
    // AddComponent still count, and again after each reactivation.
    void ResolveAwake() const;
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Spawn(int count);
    void EmitSpan(float from, float to);
    void FinishIfDone();
    float Duration() const;

    MainModule _main;
    EmissionModule _emission;
    VelocityOverLifetimeModule _velocityOverLifetime;
    bool _useAutoRandomSeed = true;
    uint32_t _randomSeed = 0;

    mutable bool _awakeResolved = false;
    State _state = State::Stopped;
    bool _emitting = false;
    float _time = 0.0f;
    float _delayLeft = 0.0f;
    double _rateCarry = 0.0;
    std::vector<Particle> _particles;
    RandomGenerator _random{0};
};

// Drawing settings live on ParticleSystem itself.
using ParticleSystemRenderer = ParticleSystem;

}  // namespace engine

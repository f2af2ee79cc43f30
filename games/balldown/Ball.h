#pragma once
// The ball's look: colour, trail, splash bursts, fire-mode flames and the shatter on death. In
// fire mode its collider is a trigger, so it passes through every ring part and breaks them all.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace engine {
class ParticleSystem;
}

namespace skorvel::balldown {

class Ball : public engine::Behaviour {
public:
    static constexpr float kSplashDrop = 0.1f;
    static constexpr float kTrailAlpha = 0.8f;
    static constexpr float kFireLoopDelay = 0.2f;

    // Scene data.
    engine::Ref<engine::GameObject> m_prefBallParts;
    engine::Ref<engine::GameObject> m_coreSphere;
    engine::Ref<engine::ParticleSystem> m_particles;
    engine::Ref<engine::ParticleSystem> m_partsFire;
    engine::Ref<engine::ParticleSystem> m_partsFireStart;
    engine::Ref<engine::GameObject> m_trail;

    // Rings broken since the current press began.
    int KillCounter() const { return _killCounter; }
    void SetKillCounter(int value) { _killCounter = value; }

    void SetFireMode(bool fm);
    void Reset();
    void SetColor(engine::Color c);
    engine::Color GetColor() const { return m_color; }
    // A splash burst under the ball, removed once it has played.
    void RunParticles();
    void Kill();
    bool IsKilled() const { return static_cast<bool>(m_ballParts); }
    bool IsFireMode() const { return m_fireMode; }

private:
    int _killCounter = 0;
    engine::Ref<engine::GameObject> m_ballParts;
    engine::Color m_color = engine::Color::white();
    bool m_fireMode = false;
};

}  // namespace skorvel::balldown

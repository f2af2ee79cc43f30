#pragma once
// The ball's motion: held, it falls at a constant speed through the rings below; released, it
// glides back to just under the lowest ring it broke and bounces there; landing on a wall while
// falling either stops it for a short grace time (after a ring of this press) or kills it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace engine {
class Rigidbody;
}

namespace skorvel::balldown {

class Ball;
class EffectProc;

class BallMover : public engine::Behaviour {
public:
    static constexpr float kReleaseGlide = 0.1f;
    static constexpr float kWallGlide = 0.02f;
    static constexpr float kBounceHeight = 1.1f;
    static constexpr float kBounceRate = 6.0f;  // |sin(6 t)|: a bounce every pi / 6 s
    static constexpr float kSquash = 0.15f;
    static constexpr float kBottomOfBounce = 0.1f;
    static constexpr float kBounceSoundGap = 0.2f;

    float m_stepSize = 0.3f;
    float m_accSpeed = 3.0f;
    float m_speedUp = 6.0f;
    float m_velocity = 6.0f;

    void Awake() override;
    void Update() override;

    void Reset() { Reset(engine::Vector3::zero()); }
    void Reset(engine::Vector3 vPos);
    void MoveUp(bool move);
    void BallWall();
    void Kill();
    // A ring broke under the falling ball. The step that found it may also have pushed the ball
    // back off a wall of that same ring, which is gone now: the fall goes on at its speed.
    void ResumeFall();

    bool isMoved() const { return m_moveUp; }
    bool isStopped() const { return m_stopped; }
    bool isPressed() const { return m_pressed; }
    bool isKilled() const { return m_kill; }
    // The lowest of the rest position, the glide target and the body itself.
    engine::Vector3 Pos() const;
    float MoveTime() const;
    float AntiWallTime() const;
    engine::Vector3 LastKillPos() const { return _lastKillPos; }
    void SetLastKillPos(engine::Vector3 pos) { _lastKillPos = pos; }
    engine::Vector3 RestPos() const { return _lastKillPos - engine::Vector3::up() * m_stepSize; }

private:
    void Glide(engine::Vector3 to, float seconds);
    Ball* ball() const;

    engine::Vector3 _lastKillPos;
    bool m_moveUp = false;
    bool m_stopped = false;
    bool m_pressed = false;
    bool m_kill = false;
    float m_moveTimeStart = -1.0f;
    float m_wallTime = -1.0f;
    engine::Ref<engine::Rigidbody> m_rigBody;
    engine::Ref<EffectProc> m_fxProc;
    float m_jumpTime = 0.0f;
    float m_lastJump = 0.0f;
    engine::Vector3 m_minPos;
};

}  // namespace skorvel::balldown

/*
 * Moves the ball by three means that must not overlap: a body velocity while falling, a queued
 * glide after a release or wall, and a computed bounce at rest. The flags for moving, stopped and
 * killed pick which one Update allows, and m_jumpTime holds the bounce back until a glide is over.
 * Heights derive from the last broken ring through RestPos.
 */
#include "games/balldown/BallMover.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "games/balldown/Ball.h"
#include "games/balldown/BallDownAudio_PaintSplat.h"
#include "games/balldown/BallDownGame.h"
#include "games/balldown/Effects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics3d/Rigidbody.h"

namespace skorvel::balldown {

using engine::Vector3;

namespace {

float Now() { return engine::Time::time(); }

Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }

}  // namespace

void BallMover::Awake() {
    m_rigBody = GetComponent<engine::Rigidbody>();
    m_fxProc = GetComponent<EffectProc>();
}

Ball* BallMover::ball() const { return GetComponent<Ball>(); }

// Taken per component, so a bouncing body above the rest position does not raise the result, while
// a falling one lowers it.
Vector3 BallMover::Pos() const {
    Vector3 p = Min(RestPos(), m_minPos);
    if (m_rigBody) p = Min(p, m_rigBody->position());
    return p;
}

// Gives -1 when no press is timed, which AntiWallTime clamps to its lower limit.
float BallMover::MoveTime() const { return m_moveTimeStart >= 0.0f ? Now() - m_moveTimeStart : -1.0f; }

// 0.1 s for presses up to a second old, rising to 0.12 s for presses of 1.2 s and more.
float BallMover::AntiWallTime() const { return std::clamp(MoveTime() / 10.0f, 0.1f, 0.12f); }

void BallMover::Reset(Vector3 vPos) {
    // A glide or a bounce's squash left from the last tower would carry the ball, or its widened
    // collider, into the new tower's top rings before the first touch.
    if (m_fxProc) m_fxProc->ClearEffects();
    transform().SetLocalScale(Vector3::one());
    m_moveUp = m_stopped = m_pressed = m_kill = false;
    m_moveTimeStart = m_wallTime = -1.0f;
    m_jumpTime = Now();
    m_minPos = vPos;
    // RestPos subtracts the same step, so it gives back vPos: for a height of -12 and a step of
    // 0.3 this stores -11.7. The body itself goes to the origin, and the bounce in Update then
    // sets its height from RestPos.
    _lastKillPos = vPos + Vector3::up() * m_stepSize;
    m_lastJump = 0.0f;
    if (m_rigBody) {
        m_rigBody->SetPosition(Vector3::zero());
        // The last glide step's move is still queued for the next physics step: this one replaces it.
        m_rigBody->MovePosition(Vector3::zero());
        m_rigBody->SetVelocity(Vector3::zero());
    }
}

void BallMover::Glide(Vector3 to, float seconds) {
    // A new glide is dropped while any effect is queued, so two moves never compete for the body.
    if (m_fxProc && !m_fxProc->HasEffects()) m_fxProc->AddEffect(std::make_unique<FxMoveRigidTo>(to, seconds, false));
}

void BallMover::MoveUp(bool move) {
    m_pressed = move;
    // Must come before the early return: after BallWall m_moveUp is already false, so a release
    // ends there, with the stop cleared and BallWall's glide still in force.
    m_stopped = false;
    if (move == m_moveUp) return;
    m_moveUp = move;
    if (move) {
        m_moveTimeStart = Now();
        if (m_rigBody) m_rigBody->SetVelocity(Vector3::down() * m_velocity);
        if (Ball* b = ball()) b->SetKillCounter(0);
        return;
    }
    m_moveTimeStart = -1.0f;
    if (m_rigBody) m_rigBody->SetVelocity(Vector3::zero());
    const Vector3 t = RestPos();
    Glide(t, kReleaseGlide);
    m_minPos = t;
    // The bounce starts from its lowest point once the glide has arrived.
    m_jumpTime = Now() + kReleaseGlide;
}

void BallMover::BallWall() {
    if (m_rigBody) m_rigBody->SetVelocity(Vector3::zero());
    const Vector3 t = RestPos();
    m_minPos = t;
    Glide(t, kWallGlide);
    Ball* b = ball();
    // MoveUp zeroes the counter at each press, so rings from an earlier press earn no grace.
    if (b && b->KillCounter() > 0) {
        m_moveUp = false;
        m_stopped = true;
        m_wallTime = Now();
        m_jumpTime = Now() + kWallGlide;
        return;
    }
    Kill();
}

void BallMover::ResumeFall() {
    if (m_moveUp && !m_kill && m_rigBody) m_rigBody->SetVelocity(Vector3::down() * m_velocity);
}

void BallMover::Kill() {
    // Update does nothing from here on until Reset clears the flag.
    m_kill = true;
    if (BallDownGame* game = BallDownGame::Instance()) game->onCrash();
    if (Ball* b = ball()) b->Kill();
    if (m_rigBody) m_rigBody->SetVelocity(Vector3::zero());
}

void BallMover::Update() {
    if (m_kill) return;
    const float now = Now();
    if (m_stopped) {
        // Releasing within the grace time saves the ball: MoveUp(false) clears the stop.
        if (m_pressed && now - m_wallTime > AntiWallTime()) Kill();
        return;
    }
    if (m_moveUp) return;
    const float dt = now - m_jumpTime;
    if (dt < 0.0f) return;
    const float s = std::fabs(std::sin(kBounceRate * dt));
    if (m_rigBody) {
        Vector3 p = m_rigBody->position();
        p.y = RestPos().y + kBounceHeight * s;
        m_rigBody->SetPosition(p);
    }
    // The squash runs at twice the bounce's rate, so it is zero both at the bottom and at the top.
    // At 0.13 s the ball is 1.15 wide and 0.85 high; at 0.39 s it is the reverse.
    const float q = kSquash * std::sin(2.0f * kBounceRate * dt);
    transform().SetLocalScale({1.0f + q, 1.0f - q, 1.0f + q});
    // Several frames near one touch can pass the height test. The 0.2 s gap lets one of them
    // through, and the next touch comes 0.52 s later.
    if (s < kBottomOfBounce && now - m_lastJump > kBounceSoundGap) {
        m_lastJump = now;
        if (BallDownAudio_PaintSplat* audio = BallDownAudio_PaintSplat::_current.Get()) audio->PlayFire();
        if (Ball* b = ball()) b->RunParticles();
    }
}

}  // namespace skorvel::balldown

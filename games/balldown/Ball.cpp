/*
 * Runs the ball's visible states: fire mode, tint, splashes and breaking apart. Kill hides the
 * core and trail and spawns loose pieces, which Reset destroys before showing the ball again. The
 * pieces take the colour last stored by SetColor, so that must be set before Kill.
 */
#include "games/balldown/Ball.h"

#include "games/balldown/SoundsMan.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Random.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace skorvel::balldown {

using engine::GameObject;
using engine::Vector3;

namespace {

void SetActive(const engine::Ref<GameObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

}  // namespace

void Ball::SetFireMode(bool fm) {
    m_fireMode = fm;
    SetActive(m_trail, !fm);
    if (fm) {
        SoundsMan::Play("fire_start", 0.0f);
        SoundsMan::Play("fire_loop", kFireLoopDelay);
        if (m_partsFire) m_partsFire->Play();
        if (m_partsFireStart) m_partsFireStart->Play();
    } else {
        SoundsMan::Stop("fire_loop");
        if (m_partsFire) m_partsFire->Stop();
    }
    // As a trigger the collider still reports overlaps but no longer bounces the ball off what it
    // meets.
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetIsTrigger(fm);
}

void Ball::Reset() {
    if (m_ballParts) {
        Destroy(m_ballParts.Get());
        // Cleared at once, so a later Reset does not destroy the same pieces again.
        m_ballParts = nullptr;
    }
    SetActive(m_coreSphere, true);
    SetActive(m_trail, true);
    _killCounter = 0;
    m_fireMode = false;
}

void Ball::SetColor(engine::Color c) {
    m_color = c;
    if (auto* mesh = GetComponentInChildren<engine::MeshRenderer>(true)) mesh->material()->SetColor(c);
    if (m_particles) m_particles->material()->SetColor(c);
    // The trail takes only the red, green and blue of the colour; its alpha is fixed by
    // kTrailAlpha.
    if (m_trail)
        if (auto* trail = m_trail->GetComponent<engine::TrailRenderer>())
            trail->SetStartColor(engine::Color(c.r, c.g, c.b, kTrailAlpha));
}

// Each clone removes itself when its burst has played: the ball bounces for as long as the
// player waits, and clones kept would pile up without end.
void Ball::RunParticles() {
    if (!m_particles) return;
    // Parented beside the ball, not under it, so the splash does not follow the ball as it moves
    // on.
    GameObject* clone = engine::Instantiate(m_particles->gameObject(), transform().parent());
    clone->transform().SetPosition(transform().position() + Vector3::down() * kSplashDrop);
    clone->SetActive(true);
    if (auto* burst = clone->GetComponent<engine::ParticleSystem>()) {
        // A looping burst would never stop, and the stop is what destroys the clone.
        burst->main().loop = false;
        burst->main().stopAction = engine::ParticleSystemStopAction::Destroy;
        burst->Play();
    } else {
        // With no particle system there is no stop to remove the clone, so it goes right away.
        Destroy(clone);
    }
}

void Ball::Kill() {
    RunParticles();
    RunParticles();
    // The two bursts above play even for a ball already killed, but the pieces are spawned once
    // until Reset.
    if (IsKilled() || !m_prefBallParts) return;
    SetActive(m_trail, false);
    SetActive(m_coreSphere, false);
    GameObject* parts = engine::Instantiate(*m_prefBallParts, &transform());
    parts->transform().SetLocalPosition(Vector3::zero());
    parts->SetActive(true);
    m_ballParts = parts;
    for (engine::Transform* piece : parts->transform().children()) {
        if (auto* mesh = piece->gameObject().GetComponent<engine::MeshRenderer>()) mesh->material()->SetColor(m_color);
        // Each piece flies back at speed 1, with a random lift of 0.2 to 0.6 and a sideways drift
        // of up to 0.6 either way, so the pieces spread out.
        const float r1 = engine::Random::Range(0.2f, 0.6f);
        const float r2 = engine::Random::Range(-0.6f, 0.6f);
        if (auto* body = piece->gameObject().GetComponent<engine::Rigidbody>())
            body->SetVelocity(Vector3::up() * r1 + Vector3::right() * r2 + Vector3::back());
    }
}

}  // namespace skorvel::balldown

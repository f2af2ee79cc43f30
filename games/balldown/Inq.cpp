/*
 * Gives each splash dot a random life, takes its colour from Build and fades its alpha to zero
 * over that life.
 */
#include "games/balldown/Inq.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/decal/ProjectedDecal.h"

namespace skorvel::balldown {

void InqDot::Awake() {
    m_lifeTime = engine::Random::Range(kMinLife, kMaxLife);
    mr = GetComponent<engine::MeshRenderer>();
    m_decal = GetComponent<engine::ProjectedDecal>();
    // The dot is invisible before it goes: with a life of 10 it has alpha 0.5 at 5 seconds and is
    // removed at 10.1.
    Destroy(&gameObject(), m_lifeTime + kRemoveAfterFade);
}

void InqDot::Build(engine::Color c) {
    if (mr) mr->material()->SetColor("_Color", c);
    // Update derives each frame's colour from this copy and replaces its alpha.
    m_color = c;
    if (m_decal) m_decal->Rebuild();
}

void InqDot::Update() {
    m_time += engine::Time::deltaTime();
    if (!mr) return;
    engine::Color c = m_color;
    c.a = 1.0f - std::clamp(m_time / m_lifeTime, 0.0f, 1.0f);
    mr->material()->SetColor("_Color", c);
}

}  // namespace skorvel::balldown

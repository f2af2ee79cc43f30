/*
 * Switches each live particle system in the list between two presets; the fast one has tenfold
 * size, more particles and triple the speed along negative z.
 */
#include "games/skorvel/SpeedLine.h"

#include "platform/render/ParticleSystem.h"

namespace skorvel::game {

void SpeedLine::SetType(bool fast) {
    for (const engine::Ref<engine::ParticleSystem>& ps : m_Particle) {
        if (!ps) continue;
        ps->main().startSize = fast ? 8.0f : 0.8f;
        ps->emission().rateOverTime = fast ? 5.0f : 2.0f;
        ps->velocityOverLifetime().enabled = true;
        ps->velocityOverLifetime().z = fast ? -60.0f : -20.0f;
    }
}

}  // namespace skorvel::game

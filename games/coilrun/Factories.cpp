/*
 * Sends each burst back to its pool in the first LateUpdate that finds its particles dead; BallFx
 * also turns looping off, since a looping burst would never finish.
 */
#include "games/coilrun/Factories.h"

#include "platform/render/ParticleSystem.h"

namespace skorvel::coilrun {

void BallFx::Awake() {
    if (engine::ParticleSystem* ps = particleSystemComponent.Get()) ps->main().loop = false;
}

void BallFx::LateUpdate() {
    if (const engine::ParticleSystem* ps = particleSystemComponent.Get(); ps && !ps->IsAlive()) DestroyPoolInstance();
}

void BlockFx::LateUpdate() {
    if (const engine::ParticleSystem* ps = particleSystemComponent.Get(); ps && !ps->IsAlive()) DestroyPoolInstance();
}

}  // namespace skorvel::coilrun

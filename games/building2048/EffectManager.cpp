/*
 * Creates the board's effects from prefabs, loaded by path at each call. Fireworks stand alone and
 * are removed by their own FireworkController, while the black hole and pyramid become children of
 * a building and move with it. A prefab that does not load means no effect, not an error.
 */
#include "games/building2048/EffectManager.h"

#include "games/building2048/BuildingController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"
#include "platform/render/ParticleSystem.h"

namespace skorvel::building2048 {

engine::Ref<EffectManager> EffectManager::_sharedInstance;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { EffectManager::_sharedInstance = nullptr; });

// Scale and position are set after SetParent because both are relative to the building. Returns
// null when the prefab is missing, so callers must test the result.
engine::GameObject* Attach(const char* path, const char* name, BuildingController* building, engine::Vector3 local) {
    const engine::GameObject* prefab = engine::Prefabs::Load(path);
    if (!prefab) return nullptr;
    engine::GameObject* effect = engine::Instantiate(*prefab);
    effect->SetName(name);
    effect->transform().SetParent(&building->transform(), false);
    effect->transform().SetLocalScale(engine::Vector3::one());
    effect->transform().SetLocalPosition(local);
    return effect;
}

}  // namespace

void EffectManager::Awake() { _sharedInstance = this; }

void EffectManager::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void EffectManager::PlayFireWork() {
    if (const engine::GameObject* prefab = engine::Prefabs::Load(kFireworks)) engine::Instantiate(*prefab);
}

void EffectManager::PlayBlackhole(BuildingController* building) {
    if (!building) return;
    if (engine::GameObject* hole = Attach(kBlackholeInGame, BuildingController::kBlackhole, building, {0.0f, 0.638f, 0.0f}))
        if (auto* particles = hole->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void EffectManager::PlayPyramid(BuildingController* building) {
    if (!building) return;
    engine::GameObject* pyramid = Attach(kPyramidInGame, BuildingController::kPyramid, building, {0.0f, -0.3f, 0.0f});
    if (!pyramid) return;
    // Passing true includes inactive children. At most the first two particle systems found are
    // started, and a pyramid with fewer is accepted.
    auto particles = pyramid->GetComponentsInChildren<engine::ParticleSystem>(true);
    for (size_t i = 0; i < particles.size() && i < 2; ++i) particles[i]->Play();
}

// The delay is handed to Destroy, so no timer or Update is needed.
void FireworkController::Start() { engine::Object::Destroy(&gameObject(), kLifetime); }

}  // namespace skorvel::building2048

/*
 * Plays effects by reusing objects that stay hidden until needed, and copies a prefab only for
 * ball trails and fever blasts. Awake fills the burst pool and hides the one-shot effects; after
 * that, most play calls go through PlayEffect, which restarts an effect at a given position.
 * Effects that were not assigned are skipped, so a scene may leave some out. Because the objects
 * are shared, a new call on the same effect cuts off its previous run.
 */
#include "games/fireball/Particles_Manager.h"

#include "games/fireball/BaseManager.h"
#include "games/fireball/FireBallGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/ParticleSystem.h"

namespace skorvel::fireball {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;

engine::Ref<Particles_Manager> Particles_Manager::instance;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { Particles_Manager::instance = nullptr; });

void Hide(const engine::Ref<ParticleSystem>& effect) {
    if (effect) effect->gameObject().SetActive(false);
}

// Reaches the object and its direct children only; deeper descendants keep their layer.
void SetLayerWithChildren(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform().children()) child->gameObject().SetLayer(layer);
}

// Without a game manager the answer is false, so balls get the normal trail and no blast.
bool FeverModeOn() {
    FireBallGameManager* gm = FireBallGameManager::instance.Get();
    return gm && gm->FeverRules();
}

}  // namespace

void PlayEffect(ParticleSystem& effect, Vector3 position) {
    effect.gameObject().SetActive(true);
    // Particles left from an earlier run are removed before the object moves, so a reused effect
    // starts empty at its new place.
    effect.Clear();
    effect.transform().SetPosition(position);
    effect.Play();
}

void Particles_Manager::Awake() {
    if (!instance) instance = this;
    // Emptied first so that the pool holds either exactly kBurstPool entries or none, which the
    // index in Play_RightHit_Particle relies on.
    burstPool.clear();
    if (meshBurstTemplate) {
        for (int i = 0; i < kBurstPool; ++i) {
            GameObject* copy = engine::Instantiate(*meshBurstTemplate, &transform());
            // Each copy waits hidden until PlayEffect activates it. The template is hidden too
            // once copying is done, as it is never played itself.
            copy->SetActive(false);
            burstPool.emplace_back(copy->GetComponent<ParticleSystem>());
        }
        meshBurstTemplate->SetActive(false);
    }
    for (const auto& confetti : ConfettiParticles) Hide(confetti);
    Hide(DiamondCollectParticle);
    Hide(TankDestroyParticle);
    Hide(CharacterDestroyParticle);
    Hide(TNTParticle);
    Hide(SplashParticle_Long);
}

std::shared_ptr<engine::Mesh> Particles_Manager::CubeMesh() const {
    if (!CubeParticleRef) return nullptr;
    auto* filter = CubeParticleRef->GetComponent<engine::MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

void Particles_Manager::Play_RightHit_Particle(std::shared_ptr<engine::Mesh> _mesh, engine::Color32 _col, float _angle,
                                               Vector3 _pos, Vector3 _scale) {
    if (burstPool.empty()) return;
    // The counter moves on before use, so from 0 the first burst takes slot 1, and slot 9 is
    // followed by slot 0. The eleventh burst reuses the slot of the first, even if that one is
    // still running.
    rightHit_Counter = (rightHit_Counter + 1) % kBurstPool;
    ParticleSystem* burst = burstPool[static_cast<size_t>(rightHit_Counter)].Get();
    if (!burst) return;
    // The angle arrives in degrees and the particle system takes radians: 90 becomes about 1.571.
    burst->main().startRotation = _angle * engine::Mathf::Deg2Rad;
    burst->main().startColor = engine::Color(_col);
    burst->transform().SetLocalScale(_scale);
    // The mesh, like the rotation, colour and scale, is set before PlayEffect so that the new
    // burst starts with it.
    if (auto* look = burst->GetComponent<MeshBurst>()) look->mesh = std::move(_mesh);
    PlayEffect(*burst, _pos);
}

void Particles_Manager::Play_DiamondCollect(Vector3 _pos) {
    if (DiamondCollectParticle) PlayEffect(*DiamondCollectParticle, _pos);
}

void Particles_Manager::Play_ConfettiParticles(const std::vector<engine::Ref<engine::Transform>>& _pos) {
    // Positions and confetti are paired by index up to the end of the shorter list. A pair with a
    // null side is skipped and the later pairs keep their places.
    for (size_t i = 0; i < _pos.size() && i < ConfettiParticles.size(); ++i) {
        ParticleSystem* confetti = ConfettiParticles[i].Get();
        if (!confetti || !_pos[i]) continue;
        // The world map plays the first few of these same objects on its own layer, so the layer
        // is set again on each use.
        SetLayerWithChildren(confetti->gameObject(), kConfettiLayer);
        PlayEffect(*confetti, _pos[i]->position());
    }
}

void Particles_Manager::Play_SingleConffetiParticle(engine::Transform& _pos) {
    // Up to three confetti effects play together at one point, one unit below the given transform,
    // on the map's layer.
    for (int i = 0; i < kWorldMapConfetti && i < static_cast<int>(ConfettiParticles.size()); ++i) {
        ParticleSystem* confetti = ConfettiParticles[static_cast<size_t>(i)].Get();
        if (!confetti) continue;
        SetLayerWithChildren(confetti->gameObject(), kMapLayer);
        PlayEffect(*confetti, _pos.position() - Vector3(0.0f, 1.0f, 0.0f));
    }
}

// The animated shooter's effect is tinted through its material before it plays; the tank's effect
// ignores the colour.
void Particles_Manager::Play_DestroyTank(Vector3 _pos, engine::Color32 _col, bool _isAnimated) {
    if (_isAnimated) {
        if (!CharacterDestroyParticle) return;
        CharacterDestroyParticle->material()->SetColor(engine::Color(_col));
        PlayEffect(*CharacterDestroyParticle, _pos);
    } else if (TankDestroyParticle) {
        PlayEffect(*TankDestroyParticle, _pos);
    }
}

void Particles_Manager::ClearPlayerTankParticle() {
    if (!CharacterDestroyParticle) return;
    CharacterDestroyParticle->Clear();
    CharacterDestroyParticle->gameObject().SetActive(false);
}

void Particles_Manager::PlayFireBallParticle(engine::Transform& _ballTransform) {
    GameObject* from = FeverModeOn() ? FeverFireParticle.Get() : FireBallParticle.Get();
    if (!from) return;
    // The trail is a fresh copy parented to the ball, so it follows the ball from its centre.
    GameObject* trail = engine::Instantiate(*from, &_ballTransform);
    trail->transform().SetLocalPosition(Vector3::zero());
    trail->SetActive(true);
    if (auto* ps = trail->GetComponent<ParticleSystem>()) ps->Play();
}

void Particles_Manager::PlayFireExplosionParticle(engine::Transform& _ballTransform) {
    if (!FeverModeOn() || !FeverExplosionParticle) return;
    // Placed in the world instead of under the ball, so the blast stays where the ball was. The
    // copy is destroyed after kExplosionLife, half a second.
    GameObject* blast = engine::Instantiate(*FeverExplosionParticle, _ballTransform.position(), engine::Quaternion::identity());
    blast->SetActive(true);
    if (auto* ps = blast->GetComponent<ParticleSystem>()) ps->Play();
    engine::Object::Destroy(blast, kExplosionLife);
}

void Particles_Manager::PlayBoostEffect(bool _isEnable) {
    if (FeverModeParticle) FeverModeParticle->SetActive(_isEnable);
    if (!RingBoostParticle) return;
    if (_isEnable) {
        // The ring is moved to the current base before it is shown, raised by 0.05. If no base or
        // stack position exists, it appears where it last was.
        if (BaseManager::instance)
            if (Base* base = BaseManager::instance->CurrentBase(); base && base->StackPos)
                RingBoostParticle->transform().SetPosition(base->StackPos->position() + Vector3(0.0f, 0.05f, 0.0f));
        RingBoostParticle->SetActive(true);
    } else {
        RingBoostParticle->SetActive(false);
    }
}

void Particles_Manager::PlayGatherFeverPaticles(bool _isEnable) {
    if (FeverModeGatherParticle) FeverModeGatherParticle->SetActive(_isEnable);
}

void Particles_Manager::PlaySplashParticle(Vector3 _pos, Vector3 _forward) {
    if (!SplashParticle_Long) return;
    SplashParticle_Long->gameObject().SetActive(true);
    // The parent carries position and direction, so the effect keeps its own offset under it.
    // Subtracting 0.2 up tips the spray downward: a forward of (0, 0, 1) becomes (0, -0.2, 1),
    // about 11 degrees below level. Without a parent the splash plays where it stands.
    if (engine::Transform* parent = SplashParticle_Long->transform().parent()) {
        parent->SetPosition(_pos);
        parent->SetForward(_forward - Vector3::up() * 0.2f);
    }
    SplashParticle_Long->Play();
}

void Particles_Manager::ClearSplashLongParticle() {
    if (!SplashParticle_Long) return;
    SplashParticle_Long->Clear();
    SplashParticle_Long->gameObject().SetActive(false);
}

void Particles_Manager::Play_TNTParticle(Vector3 _pos) {
    if (TNTParticle) PlayEffect(*TNTParticle, _pos);
}

void Particles_Manager::Play_SnowFallParticle() {
    if (!SnowFallParticle) return;
    // Old flakes are cleared before the restart, so each snowfall builds up from an empty sky.
    SnowFallParticle->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    SnowFallParticle->gameObject().SetActive(true);
    SnowFallParticle->Play();
}

void Particles_Manager::Stop_SnowParticle() {
    if (!SnowFallParticle) return;
    SnowFallParticle->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    SnowFallParticle->gameObject().SetActive(false);
}

}  // namespace skorvel::fireball

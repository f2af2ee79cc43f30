#pragma once
// The FireBall scene's short effects, played from one place: a cyclic pool of ten mesh bursts (barrier
// sectors, tower pieces, gem hits), gem sparkle and confetti, the shooter's destruction, fever
// trails and blasts, splashes, the TNT blast and the snow.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
class Mesh;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace skorvel::fireball {

// A burst of a mesh's fragments; the mesh is what the burst shows.
class MeshBurst : public engine::Behaviour {
public:
    std::shared_ptr<engine::Mesh> mesh;
};

class Particles_Manager : public engine::Behaviour {
public:
    static engine::Ref<Particles_Manager> instance;
    static constexpr int kBurstPool = 10;
    static constexpr float kExplosionLife = 0.5f;
    static constexpr int kWorldMapConfetti = 3;
    static constexpr int kConfettiLayer = 0;
    static constexpr int kMapLayer = 10;

    engine::Ref<engine::GameObject> meshBurstTemplate;
    std::vector<engine::Ref<engine::ParticleSystem>> burstPool;
    int rightHit_Counter = 0;
    engine::Ref<engine::GameObject> CubeParticleRef;
    engine::Ref<engine::ParticleSystem> DiamondCollectParticle;
    std::vector<engine::Ref<engine::ParticleSystem>> ConfettiParticles;
    engine::Ref<engine::GameObject> FireBallParticle;
    engine::Ref<engine::GameObject> FeverFireParticle;
    engine::Ref<engine::GameObject> FeverExplosionParticle;
    engine::Ref<engine::ParticleSystem> TankDestroyParticle;
    engine::Ref<engine::ParticleSystem> CharacterDestroyParticle;
    engine::Ref<engine::GameObject> FeverModeParticle;
    engine::Ref<engine::GameObject> RingBoostParticle;
    engine::Ref<engine::GameObject> FeverModeGatherParticle;
    engine::Ref<engine::ParticleSystem> SplashParticle_Long;
    engine::Ref<engine::ParticleSystem> TNTParticle;
    engine::Ref<engine::ParticleSystem> SnowFallParticle;

    void Awake() override;

    void Play_RightHit_Particle(std::shared_ptr<engine::Mesh> _mesh, engine::Color32 _col, float _angle,
                                engine::Vector3 _pos, engine::Vector3 _scale);
    void Play_DiamondCollect(engine::Vector3 _pos);
    void Play_ConfettiParticles(const std::vector<engine::Ref<engine::Transform>>& _pos);
    void Play_SingleConffetiParticle(engine::Transform& _pos);
    void Play_DestroyTank(engine::Vector3 _pos, engine::Color32 _col, bool _isAnimated);
    void ClearPlayerTankParticle();
    void PlayFireBallParticle(engine::Transform& _ballTransform);
    void PlayFireExplosionParticle(engine::Transform& _ballTransform);
    void PlayBoostEffect(bool _isEnable);
    void PlayGatherFeverPaticles(bool _isEnable);
    void PlaySplashParticle(engine::Vector3 _pos, engine::Vector3 _forward);
    void ClearSplashLongParticle();
    void Play_TNTParticle(engine::Vector3 _pos);
    void Play_SnowFallParticle();
    void Stop_SnowParticle();

    // The mesh of the cube the chest's hits burst into.
    std::shared_ptr<engine::Mesh> CubeMesh() const;
};

// Shows an effect object, clears it, places it and starts it.
void PlayEffect(engine::ParticleSystem& effect, engine::Vector3 position);

}  // namespace skorvel::fireball

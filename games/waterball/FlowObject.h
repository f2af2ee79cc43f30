/*
 * Keeps a particle's state, contact count and cup mark, and an emitter's quota and spawn clock.
 * FlowObjectGenerator copies the emitter records, shares each copy with the particles it pours
 * through Init, and updates life as they cross a cup's area. Change currentState through SetState,
 * because gravity, layer, picture and clock are set together there.
 */
#pragma once
// One particle of water, gas or lava, and one emitter's settings. The same particle and emitter
// record drive the level's pour and the start screen's.
#include <array>
#include <limits>
#include <memory>

#include "games/waterball/ObsBase.h"
#include "platform/core/Object.h"

namespace engine {
class Transform;
}

namespace skorvel::waterball {

// WATER, GAS and LAVA index particleImages, so their values and the array size go together. NONE
// is the state before the first SetState; asking for it later destroys the object.
enum class STATES { WATER = 0, GAS = 1, LAVA = 2, NONE = 3 };
// GOING lasts until the first crossing of a cup's area, ENTER marks a particle that has been
// counted, and OUT one that has left.
enum class LIFESTATE { GOING = 0, ENTER = 1, OUT = 2 };

class FlowEmissionInfo {
public:
    // Seconds to wait once pouring is over; the generator takes the longest among its emitters.
    int waitTime = 10;
    int spawnNum = 50;
    // Batch sizes are drawn from minNumPer to maxNumPer, both included.
    int minNumPer = 1;
    int maxNumPer = 1;
    float spawn_interval = 0.015f;
    // The lowest float lets the first interval check pass whatever the clock reads.
    float lastSpawnTime = -std::numeric_limits<float>::max();
    STATES particlesState = STATES::WATER;
    engine::Ref<engine::Transform> emissPoint;
    int spawnedNum = 0;

    int SpawnedNum() const { return spawnedNum; }
    void SetSpawnedNum(int value) { spawnedNum = value; }
    void Init() { spawnedNum = 0; }
};

class FlowObject : public ObsRigidbody {
public:
    static constexpr const char* kTemplate = "Prefabs/Flow/FlowObj";
    // Instantiate adds "(Clone)" to the original's name. The collision callbacks match this text,
    // so it must follow the template's name.
    static constexpr const char* kCloneName = "FlowObj(Clone)";
    static constexpr const char* kGasLayer = "Gas";
    static constexpr float kStretchSeconds = 0.5f;
    static constexpr float kGasTopSpeed = 50.0f;

    STATES currentState = STATES::NONE;
    engine::Ref<engine::GameObject> currentImage;
    std::array<engine::Ref<engine::GameObject>, 3> particleImages;
    float GAS_FLOATABILITY = 7.0f;
    float particleLifeTime = 3.0f;
    float startTime = 0.0f;
    LIFESTATE life = LIFESTATE::GOING;
    float scaleP = 0.3f;
    float gravity = 1.0f;
    int enterFlowObj = 0;
    // The emitter's settings as it poured this particle.
    std::shared_ptr<FlowEmissionInfo> emission;
    // Init uses speed_x for a sideways pour and speed_y for a downward one.
    float speed_x = 0.8f;
    float speed_y = 1.5f;
    float curScaleP = 0.0f;

    // A lone particle is drawn smaller than one in a body of water.
    float ScaleP() const { return enterFlowObj != 0 ? scaleP : 0.75f * scaleP; }

    void Init(std::shared_ptr<FlowEmissionInfo> info);
    void SetState(STATES state);
    void Clear();
    void EndLife() override;

    void Register() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

// A simpler particle pair the level code does not use.
class DynamicParticle : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "LiquidPhysics/DynamicParticle";
    static constexpr const char* kTag = "DynamicParticle";

    STATES currentState = STATES::NONE;
    engine::Ref<engine::GameObject> currentImage;
    std::array<engine::Ref<engine::GameObject>, 3> particleImages;
    float GAS_FLOATABILITY = 7.0f;
    float particleLifeTime = 3.0f;
    float startTime = 0.0f;

    void Awake() override;
    void SetState(STATES state);
    void SetLifeTime(float time) { particleLifeTime = time; }
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

class ParticleGenerator : public engine::Behaviour {
public:
    float SPAWN_INTERVAL = 0.025f;
    float lastSpawnTime = -std::numeric_limits<float>::max();
    float PARTICLE_LIFETIME = 3.0f;
    engine::Vector3 particleForce;
    STATES particlesState = STATES::WATER;
    engine::Ref<engine::Transform> particlesParent;

    void Update() override;
};

}  // namespace skorvel::waterball

/*
 * Drives a particle from its first push to its removal: its state sets gravity, layer and picture,
 * and collision callbacks keep a contact count that sizes the picture. Crossings of a collider
 * named "area" are passed to the live FlowObjectGenerator, which does the counting for the cups.
 * The second half is a separate pair that shrinks its particles over their lifetime and does not
 * use that generator.
 */
#include "games/waterball/FlowObject.h"

#include <cmath>

#include "games/waterball/FlowObjectGenerator.h"
#include "games/waterball/framework/ResourceManager.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/tween/TransformTweens.h"

namespace skorvel::waterball {

namespace {
constexpr float kSideways = 90.0f;
constexpr float kOtherSide = 270.0f;
constexpr float kJitter = 0.1f;
constexpr float kLavaGravity = 0.3f;

// Allows for rounding in the angle: 89.8 counts as 90, 89.4 does not.
bool Near(float angle, float target) { return std::fabs(angle - target) < 0.5f; }
}  // namespace

// --- FlowObject ---

void FlowObject::Register() {
    mbody2D = GetComponent<engine::Rigidbody2D>();
    if (!mbody2D) mbody2D = gameObject().AddComponent<engine::Rigidbody2D>();
    mbody2D->SetBodyType(engine::RigidbodyType2D::Dynamic);
    enterFlowObj = 0;
    // Comes after the body is found or added, so water's gravity scale takes effect at once. A
    // state chosen earlier is kept.
    if (currentState == STATES::NONE) SetState(STATES::WATER);
}

// Needs mbody2D and an emission point that has a parent; otherwise the record is kept but no push
// is given. The parent's turn picks the direction: sideways at speed_x near 90 or 270 degrees,
// else down at speed_y, with up to 0.1 of random drift on the other axis.
void FlowObject::Init(std::shared_ptr<FlowEmissionInfo> info) {
    emission = std::move(info);
    const engine::Transform* point = emission ? emission->emissPoint.Get() : nullptr;
    const engine::Transform* parent = point ? point->parent() : nullptr;
    if (!parent || !mbody2D) return;
    const float z = parent->localEulerAngles().z;
    const float r = engine::Random::Range(-kJitter, kJitter);
    if (Near(z, kSideways)) {
        // A quaternion and its negation both read as 90 degrees, so the sign of z decides between
        // right and left.
        const float s = parent->localRotation().z >= 0.0f ? 1.0f : -1.0f;
        mbody2D->SetVelocity({s * speed_x, r});
    } else if (Near(z, kOtherSide)) {
        mbody2D->SetVelocity({-speed_x, r});
    } else {
        mbody2D->SetVelocity({r, -speed_y});
    }
}

// Repeating the current state does nothing, which keeps gas from halving its lifetime again and
// leaves speed and startTime as they were. A real change restarts the clock, stops the body and
// swaps the picture.
void FlowObject::SetState(STATES state) {
    if (currentState == state) return;
    if (!mbody2D) mbody2D = GetComponent<engine::Rigidbody2D>();
    switch (state) {
        case STATES::WATER:
            if (mbody2D) mbody2D->SetGravityScale(gravity);
            break;
        case STATES::GAS:
            particleLifeTime /= 2.0f;
            if (mbody2D) mbody2D->SetGravityScale(0.0f);
            // A negative index means the layer name is unknown; the object then stays on its
            // present layer.
            if (const int layer = engine::LayerMask::NameToLayer(kGasLayer); layer >= 0) gameObject().SetLayer(layer);
            break;
        case STATES::LAVA:
            if (mbody2D) mbody2D->SetGravityScale(kLavaGravity);
            break;
        case STATES::NONE:
            engine::Object::Destroy(&gameObject());
            // Leaves before the picture lookup: NONE is 3, and particleImages has only slots 0 to
            // 2.
            return;
    }
    currentState = state;
    startTime = engine::Time::time();
    if (mbody2D) mbody2D->SetVelocity({0.0f, 0.0f});
    if (currentImage) currentImage->SetActive(false);
    currentImage = particleImages[static_cast<size_t>(state)];
    if (currentImage) currentImage->SetActive(true);
}

void FlowObject::Clear() { engine::Object::Destroy(&gameObject()); }

void FlowObject::EndLife() {
    ObsBase::EndLife();
    // A kinematic body ignores gravity and forces, so nothing pushes the particle while it awaits
    // removal.
    if (mbody2D) mbody2D->SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::Object::Destroy(&gameObject());
}

void FlowObject::Update() {
    if (!mbody2D) return;
    if (currentState == STATES::WATER || currentState == STATES::LAVA) {
        const float t = ScaleP();
        // A tween starts only when the contact count moves between zero and non-zero, not on every
        // frame. curScaleP begins at 0, so the first update starts one too.
        if (t == curScaleP) return;
        curScaleP = t;
        if (engine::GameObject* picture = currentImage.Get()) {
            const engine::Vector2 v = mbody2D->velocity();
            // The stretch uses the speed at this moment: a lone particle falling straight down at
            // 1.5 goes to 0.225 wide and 0.275 high.
            engine::ScaleTween(picture->transform(), {t + std::fabs(v.x) / 30.0f, t + std::fabs(v.y) / 30.0f, t},
                               kStretchSeconds);
        }
    } else if (currentState == STATES::GAS) {
        // Lift ends once the upward speed reaches kGasTopSpeed; a faster particle is not slowed
        // here.
        if (mbody2D->velocity().y < kGasTopSpeed) mbody2D->AddForce({0.0f, GAS_FLOATABILITY});
    }
}

// Counts touching particles by object name. The exit callback must keep the same test, or the
// count drifts and ScaleP picks the wrong size.
void FlowObject::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->name() == kCloneName) enterFlowObj += 1;
}

void FlowObject::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->name() == kCloneName) enterFlowObj -= 1;
}

void FlowObject::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().name() != "area") return;
    if (FlowObjectGenerator* generator = FlowObjectGenerator::Live()) generator->ChangeFlowState(*this, LIFESTATE::ENTER, other);
}

void FlowObject::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().name() != "area") return;
    if (FlowObjectGenerator* generator = FlowObjectGenerator::Live()) generator->ChangeFlowState(*this, LIFESTATE::OUT, other);
}

// --- DynamicParticle and ParticleGenerator ---

void DynamicParticle::Awake() {
    if (currentState == STATES::NONE) SetState(STATES::WATER);
}

// Unlike FlowObject::SetState, this leaves the velocity alone. Turning to gas also restarts the
// clock, so the halved lifetime counts from the change.
void DynamicParticle::SetState(STATES state) {
    if (currentState == state) return;
    auto* body = GetComponent<engine::Rigidbody2D>();
    switch (state) {
        case STATES::WATER:
            if (body) body->SetGravityScale(1.0f);
            break;
        case STATES::GAS:
            particleLifeTime /= 2.0f;
            if (body) body->SetGravityScale(0.0f);
            if (const int layer = engine::LayerMask::NameToLayer(FlowObject::kGasLayer); layer >= 0)
                gameObject().SetLayer(layer);
            break;
        case STATES::LAVA:
            if (body) body->SetGravityScale(kLavaGravity);
            break;
        case STATES::NONE:
            engine::Object::Destroy(&gameObject());
            return;
    }
    currentState = state;
    startTime = engine::Time::time();
    if (currentImage) currentImage->SetActive(false);
    currentImage = particleImages[static_cast<size_t>(state)];
    if (currentImage) currentImage->SetActive(true);
}

void DynamicParticle::Update() {
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body || currentState == STATES::NONE) return;
    const engine::Vector2 v = body->velocity();
    if (currentState == STATES::GAS) {
        if (v.y < FlowObject::kGasTopSpeed) body->AddForce({0.0f, GAS_FLOATABILITY});
    } else if (engine::GameObject* picture = currentImage.Get()) {
        picture->transform().SetLocalScale({1.0f + std::fabs(v.x) / 30.0f, 1.0f + std::fabs(v.y) / 30.0f, 1.0f});
    }
    // Share of life left, used as the scale too: with a lifetime of 3, the particle is at 0.5
    // after 1.5 seconds and is destroyed at 3.
    const float r = 1.0f - (engine::Time::time() - startTime) / particleLifeTime;
    if (r <= 0.0f) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    const engine::Vector3 scale = transform().localScale();
    transform().SetLocalScale({r, r, scale.z});
}

void DynamicParticle::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(kTag)) return;
    const auto* other = collision.gameObject->GetComponent<DynamicParticle>();
    // If this particle is gas already, SetState returns at once, so touching more lava does not
    // shorten its life again.
    if (other && other->currentState == STATES::LAVA) SetState(STATES::GAS);
}

void ParticleGenerator::Update() {
    // Spawns one drop at most per update, however long the frame took.
    if (engine::Time::time() <= lastSpawnTime + SPAWN_INTERVAL) return;
    engine::GameObject* original = ResourceManager::Load<engine::GameObject>(DynamicParticle::kTemplate);
    // lastSpawnTime is untouched here, so a failed load is tried again on the next update.
    if (!original) return;
    engine::GameObject* drop = engine::Instantiate(*original, transform().position(), engine::Quaternion::identity(),
                                                   particlesParent.Get());
    if (auto* body = drop->GetComponent<engine::Rigidbody2D>())
        body->AddForce({particleForce.x, particleForce.y});
    if (auto* particle = drop->GetComponent<DynamicParticle>()) {
        // Must precede SetState, since gas halves the lifetime it finds: 3 becomes 1.5.
        particle->SetLifeTime(PARTICLE_LIFETIME);
        particle->SetState(particlesState);
    }
    lastSpawnTime = engine::Time::time();
}

}  // namespace skorvel::waterball

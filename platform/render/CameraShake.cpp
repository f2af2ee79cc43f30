/*
 * Moves a camera's local position by a sum of decaying noise offsets. ShakeOnce appends a shake
 * with its own id and seed; LateUpdate then ages the running shakes, drops the ended ones and
 * writes the rest position plus what currentOffset adds up. ShakeOffset depends on nothing but
 * preset, age and seed, so an offset can be recomputed at will. Awake has to run before the first
 * shake, since it records the rest position that LateUpdate and StopAll write back.
 */
#include "platform/render/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace engine {

Ref<CameraShaker> CameraShaker::Instance;

namespace {

// Starts at 1 because ShakeOnce returns 0 for an unknown preset. Shared by all shakers, unlike the
// seeds, which each shaker counts for itself.
int nextShakeId = 1;

[[maybe_unused]] const bool kStaticsRegistered = StaticState::Register([] {
    CameraShaker::Instance = nullptr;
    nextShakeId = 1;
});

constexpr float kTwoPi = 6.28318530718f;

// Two sines per axis at unrelated rates and seeded phases: smooth, within [-1, 1], never periodic
// over a shake's short life.
float Noise(float t, float roughness, float phaseA, float phaseB) {
    // The weights 0.6 and 0.4 add up to 1, which is what keeps the result within [-1, 1]; changing
    // one means changing the other.
    return 0.6f * std::sin(kTwoPi * roughness * t + phaseA) + 0.4f * std::sin(kTwoPi * roughness * 1.73f * t + phaseB);
}

}  // namespace

const CameraShakePreset& CameraShakePresets::Bump() {
    static const CameraShakePreset preset{2.5f, 4.0f, 0.1f, 0.75f, {0.15f, 0.15f, 0.0f}};
    return preset;
}

const CameraShakePreset& CameraShakePresets::Drop() {
    static const CameraShakePreset preset{2.0f, 2.5f, 0.05f, 1.5f, {0.05f, 0.2f, 0.0f}};
    return preset;
}

const CameraShakePreset* CameraShakePresets::Find(std::string_view name) {
    if (name == "bump") return &Bump();
    if (name == "drop") return &Drop();
    return nullptr;
}

// With the drop preset at age 0.8, the fade-out has run 0.75 of 1.5 seconds, so the envelope is
// 0.5, the strength 2.0 * 0.5 = 1.0 and the y offset at most 0.2 units.
Vector3 CameraShaker::ShakeOffset(const CameraShakePreset& preset, float age, int seed) {
    if (age < 0.0f || age >= preset.duration()) return Vector3::zero();
    float envelope = 1.0f;
    // With a fade-in time of zero this branch is never taken, as age is not negative here, so the
    // division below cannot be by zero.
    if (age < preset.fadeInTime) {
        envelope = age / preset.fadeInTime;
    } else if (preset.fadeOutTime > 0.0f) {
        envelope = 1.0f - (age - preset.fadeInTime) / preset.fadeOutTime;
    }
    // Rebuilt from the seed on each call, so a shake gets the same six phases every frame and its
    // motion stays continuous.
    RandomGenerator phases(seed);
    float p[6];
    for (float& phase : p) phase = phases.Range(0.0f, kTwoPi);
    const float strength = preset.magnitude * envelope;
    return {preset.positionInfluence.x * strength * Noise(age, preset.roughness, p[0], p[1]),
            preset.positionInfluence.y * strength * Noise(age, preset.roughness, p[2], p[3]),
            preset.positionInfluence.z * strength * Noise(age, preset.roughness, p[4], p[5])};
}

void CameraShaker::Awake() {
    Instance = this;
    restPositionOffset = transform().localPosition();
}

int CameraShaker::ShakeOnce(std::string_view presetName) {
    const CameraShakePreset* preset = CameraShakePresets::Find(presetName);
    if (!preset) {
        Debug::LogError("Camera shake: no preset named '" + std::string(presetName) + "'");
        return 0;
    }
    return ShakeOnce(*preset);
}

int CameraShaker::ShakeOnce(const CameraShakePreset& preset) {
    Shake shake;
    shake.id = nextShakeId++;
    shake.seed = _nextSeed++;
    shake.preset = preset;
    _shakes.push_back(shake);
    return shake.id;
}

Vector3 CameraShaker::currentOffset() const {
    Vector3 sum = Vector3::zero();
    for (const Shake& s : _shakes) sum += ShakeOffset(s.preset, s.age, s.seed);
    return sum;
}

void CameraShaker::LateUpdate() {
    if (_shakes.empty()) return;
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    for (Shake& s : _shakes) s.age += dt;
    // Uses the same end test as ShakeOffset. When the last shake goes, the sum is zero and the
    // write below puts the camera exactly at rest; later frames return early.
    std::erase_if(_shakes, [](const Shake& s) { return s.age >= s.preset.duration(); });
    // Written only while shaking, so the camera is free to be placed otherwise the rest of the time.
    transform().SetLocalPosition(restPositionOffset + currentOffset());
}

void CameraShaker::StopAll() {
    _shakes.clear();
    transform().SetLocalPosition(restPositionOffset);
}

}  // namespace engine

#pragma once
// Camera shake: named presets of a noise that offsets a camera's local position. Shakes add up;
// each fades in, then out, and ends by itself; StopAll discards them and puts the camera back at
// its rest position. The noise is smooth and seeded per shake, so a run repeats exactly and the
// shared random stream is left alone.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace engine {

struct CameraShakePreset {
    float magnitude = 1.0f;   // strength of the noise before the influence
    float roughness = 1.0f;   // how fast the noise changes, in swings per second
    float fadeInTime = 0.1f;  // seconds to full strength
    float fadeOutTime = 1.0f; // seconds from full strength to nothing
    Vector3 positionInfluence{0.15f, 0.15f, 0.0f};  // world units per unit of magnitude, per axis

    float duration() const { return fadeInTime + fadeOutTime; }
};

class CameraShakePresets {
public:
    // "bump": a short knock; "drop": a longer, mostly vertical sag. Null for an unknown name.
    static const CameraShakePreset* Find(std::string_view name);
    static const CameraShakePreset& Bump();
    static const CameraShakePreset& Drop();
};

// On the camera's object (a child of whatever moves the camera, so the offset is local).
class CameraShaker : public Behaviour {
public:
    // The shaker woken last; empty once it is destroyed.
    static Ref<CameraShaker> Instance;

    // The local position the offset is added to; taken from the object when it wakes.
    Vector3 restPositionOffset;
    // Shakes on unscaled time keep going while the game's time is slowed or stopped.
    bool useUnscaledTime = false;

    void Awake() override;
    void LateUpdate() override;

    // Starts a shake; returns its id, or 0 (with a logged error) for an unknown preset.
    int ShakeOnce(std::string_view presetName);
    int ShakeOnce(const CameraShakePreset& preset);
    // Discards every shake and puts the camera back at its rest position.
    void StopAll();

    int activeShakeCount() const { return static_cast<int>(_shakes.size()); }
    // The sum of every running shake's offset now.
    Vector3 currentOffset() const;

    // One shake's offset at an age, for its seed: zero before it starts and once it has ended.
    static Vector3 ShakeOffset(const CameraShakePreset& preset, float age, int seed);

private:
    struct Shake {
        int id = 0;
        int seed = 0;
        float age = 0.0f;
        CameraShakePreset preset;
    };
    std::vector<Shake> _shakes;
    int _nextSeed = 1;
};

}  // namespace engine

#pragma once
// The barrier rings around the current tower: one turning ring per entry of the sub-level's
// pattern, a sector per run of barrier cells, and on every sector its colliders (a "Border" per
// cell, a "NearMissPart" at each end, from level 11 sometimes a "TNT" at one end). The ball reads
// what it hit from these tags and from the hierarchy: ring holder -> ring -> sector -> collider
// holder -> collider.
#include <memory>

#include "games/fireball/RotateRing_Editor.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class Material;
}

namespace skorvel::fireball {

class PresetPattern;

// A ring of play: its motion (the base class), its rise after a build and its descent once the
// tower is down.
class RingElement : public RotateRing_Editor {
public:
    static constexpr float kRiseDelay = 1.5f;
    static constexpr float kRiseTime = 0.5f;
    static constexpr float kRaisedHeight = 0.51f;

    void GoUp();
    void GoDown();
    void RingScaleAnimation();
};

class RingsManager : public engine::Behaviour {
public:
    static engine::Ref<RingsManager> instance;

    static constexpr float kInnerRadius = 3.9f;
    static constexpr float kRingSpacing = 0.6f;
    static constexpr float kTrackWidth = 0.4f;
    static constexpr float kBuiltHeight = -0.1f;
    static constexpr float kColliderHeight = 0.25f;
    static constexpr float kBarrierInset = 0.2f;
    static constexpr float kNearMissInset = -0.3f;
    static constexpr int kFirstTntLevel = 11;
    // The engine layer ray casts skip; the aiming test looks only at it.
    static constexpr int kIgnoreRaycastLayer = 2;

    engine::Ref<engine::GameObject> ringPartTemplate;
    engine::Ref<engine::GameObject> colliderTemplate;
    std::shared_ptr<engine::Material> RingParentMat;
    engine::Ref<engine::GameObject> tntTemplate;

    void Awake() override;

    void GenerateRings();
    void ClearRings();
    void StopRingsRotation();
    void UnpauseRingsRotation();
    void GoDown();
    void SlowMovement();
    void RegularMovement();
    void ClearParts();
    void ScaleUpRing();

    // Thins the pattern's barriers: every run of three or more cells loses its last cell.
    static void ReduceObstacles(PresetPattern& pattern);

    static float InnerRadius(int ring) { return kInnerRadius + kRingSpacing * static_cast<float>(ring); }
    static int SidesFor(float radius) { return static_cast<int>(radius * 10.0f) + 60; }

private:
    template <class Fn>
    void ForEachRing(Fn fn);
};

}  // namespace skorvel::fireball

#pragma once
// The 2D world's settings and queries. Every query first pushes pending transform and collider
// changes into the world. A query given no mask uses every layer but "Ignore Raycast"; depth limits
// test the collider transform's world z. Casts report colliders that contain the origin, at
// distance 0, before anything along the way (unless queriesStartInColliders is off).
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/LayerMask.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/physics2d/Physics2DTypes.h"
#include "platform/physics2d/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr uint32_t kDefaultRaycastLayers = LayerMask::kDefaultRaycastLayers;
    static constexpr uint32_t kAllLayers = LayerMask::kEverything;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool start);

    // Each fixed step runs as this many equal Box2D steps (at least 1, the default). Many small fast
    // bodies against thin ones stay apart with a few substeps at a fraction of what continuous
    // collision costs for each of them; contact callbacks still come once per fixed step.
    static int substeps();
    static void SetSubsteps(int substeps);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Pushes pending transform changes now (queries and the step do it anyway).
    static void SyncTransforms();

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                uint32_t layerMask = kDefaultRaycastLayers, float minDepth = Mathf::NegativeInfinity,
                                float maxDepth = Mathf::Infinity, TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);
    // Nearest first; one hit per collider.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                                uint32_t layerMask = kDefaultRaycastLayers,
                                                float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity,
                                                TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);
    // Fills results nearest first; returns how many were written.
    static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance = Mathf::Infinity, uint32_t layerMask = kDefaultRaycastLayers,
                               float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity,
                               TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, uint32_t layerMask = kDefaultRaycastLayers,
                                 float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity,
                                 TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);
    static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, uint32_t layerMask = kDefaultRaycastLayers,
                                                 float minDepth = Mathf::NegativeInfinity,
                                                 float maxDepth = Mathf::Infinity,
                                                 TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);

    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = Mathf::Infinity,
                                   uint32_t layerMask = kDefaultRaycastLayers, float minDepth = Mathf::NegativeInfinity,
                                   float maxDepth = Mathf::Infinity, TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = Mathf::Infinity,
                                                   uint32_t layerMask = kDefaultRaycastLayers,
                                                   float minDepth = Mathf::NegativeInfinity,
                                                   float maxDepth = Mathf::Infinity,
                                                   TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);

    // Overlaps come sorted by increasing z, then creation order; the single forms return the first.
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kDefaultRaycastLayers,
                                    float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity,
                                    TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = kDefaultRaycastLayers,
                                                    float minDepth = Mathf::NegativeInfinity,
                                                    float maxDepth = Mathf::Infinity,
                                                    TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);
    static int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results,
                                    uint32_t layerMask = kDefaultRaycastLayers,
                                    float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity,
                                    TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);
    static Collider2D* OverlapCircle(Vector2 point, float radius, uint32_t layerMask = kDefaultRaycastLayers,
                                     float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity,
                                     TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     uint32_t layerMask = kDefaultRaycastLayers,
                                                     float minDepth = Mathf::NegativeInfinity,
                                                     float maxDepth = Mathf::Infinity,
                                                     TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);
    static int OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                     uint32_t layerMask = kDefaultRaycastLayers,
                                     float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity,
                                     TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);
    // angle in degrees.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, uint32_t layerMask = kDefaultRaycastLayers,
                                  float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity,
                                  TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  uint32_t layerMask = kDefaultRaycastLayers,
                                                  float minDepth = Mathf::NegativeInfinity,
                                                  float maxDepth = Mathf::Infinity,
                                                  TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);
    // The axis-aligned box with these two corners.
    static Collider2D* OverlapArea(Vector2 pointA, Vector2 pointB, uint32_t layerMask = kDefaultRaycastLayers,
                                   float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity,
                                   TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);
    static std::vector<Collider2D*> OverlapAreaAll(Vector2 pointA, Vector2 pointB,
                                                   uint32_t layerMask = kDefaultRaycastLayers,
                                                   float minDepth = Mathf::NegativeInfinity,
                                                   float maxDepth = Mathf::Infinity,
                                                   TriggerQuery2D triggers = TriggerQuery2D::UseGlobal);
};

}  // namespace engine

#pragma once
// Skorvel's shared assets: the materials the palette recolours, the physics materials and the
// project's physics layers with the pairs that must not collide.
#include <memory>

namespace engine {
class Material;
struct PhysicMaterial;
}  // namespace engine

namespace skorvel::game {

// Layers of their own, high up so they stay clear of the other games'.
constexpr int kPlayerLayer = 20;
constexpr int kObstacleLayer = 21;
constexpr int kHolePlayerLayer = 22;
constexpr int kHoleObstaclesLayer = 23;
constexpr int kFloorLayer = 24;
constexpr int kHoleFloorLayer = 25;

class Assets {
public:
    // Entries 0 to 3 take palette colours, 4 is glass in patterns, 5 is coloured like the floor.
    static constexpr int kObstacleMaterialCount = 6;
    static const std::shared_ptr<engine::Material>& obstacleMaterial(int index);
    static const std::shared_ptr<engine::Material>& floorMaterial();
    static const std::shared_ptr<engine::Material>& holeMaterial();
    static const std::shared_ptr<engine::Material>& glowMaterial();
    static const std::shared_ptr<engine::Material>& glassShardMaterial();
    static const std::shared_ptr<engine::Material>& shellMaterial();
    static const std::shared_ptr<engine::Material>& finishMaterial();
    // 0: frictionless, for sliding obstacles; 1: after their first hit.
    static const std::shared_ptr<engine::PhysicMaterial>& physMat(int index);

    // Names the layers (taking the names back from any other layer that holds them) and keeps
    // the holes' layers out of the platform. Restored by RestoreLayers.
    static void SetUpLayers();
    static void RestoreLayers();
};

}  // namespace skorvel::game

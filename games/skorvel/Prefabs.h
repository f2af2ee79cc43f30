#pragma once
// Prefab factories of Skorvel: obstacle and broken-glass templates by shape index, the ball's broken
// copy and shell, and the shared materials they start with.
#include <memory>
#include <string>

#include "platform/math/Vector3.h"

namespace engine {
class Mesh;
}

namespace skorvel::game {

// Templates 0 to 16, as the shape letters select them; 11 is the colour-swap gate, 12 the hole.
constexpr int kObstacleTemplateCount = 17;
constexpr int kGateTemplate = 11;
constexpr int kHoleTemplate = 12;
// Obstacles are this wide at scale 1: an eighth of the 7.5-unit view.
constexpr float kObstacleSize = 0.9375f;
constexpr float kBallRadius = 0.4f;

std::string ObstaclePath(int index);
std::string FracturedPath(int index);
constexpr const char* kFracturedBallPath = "Prefabs/Skorvel/FracturedBall";
constexpr const char* kBallShellPath = "Prefabs/Skorvel/BallShell";

// The ball's sphere and a plain block, sized as given, with their pivot on the platform side.
std::shared_ptr<engine::Mesh> BallMesh();
std::shared_ptr<engine::Mesh> BlockMesh(engine::Vector3 size);

void RegisterPrefabs();

}  // namespace skorvel::game

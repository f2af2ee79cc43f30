#pragma once
// BallDown's templates: the ring shapes, the finish platform and its burst, the splash dot and the
// shattered ball, with the tower's geometry they share with the scene.
#include "platform/math/Color.h"

#include <memory>

#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
}  // namespace engine

namespace skorvel::balldown {

// The tower turns about an axis behind the ball, so its rings pass under the ball at this radius.
constexpr float kTowerRadius = 1.0f;
constexpr float kRingInner = 0.6f;
constexpr float kRingOuter = 1.5f;
// A ring's parts lie below its origin: the ball rests 0.02 under the next ring's origin (0.3 below
// the ring it broke, rings 0.28 apart), and its 0.12 radius stays clear of that ring's parts even
// at the smallest ring scale (0.9).
constexpr float kPartTop = -0.18f;
constexpr float kPartBottom = -0.24f;
constexpr float kBallRadius = 0.12f;
// Ring parts never meet each other; the ball and the finish meet them.
constexpr int kRingLayer = 26;
constexpr const char* kRingLayerName = "BallDownRing";

constexpr const char* kShapePaths[] = {"BallDown/Ring10", "BallDown/Hex6", "BallDown/Ring8", "BallDown/Oct8"};
constexpr const char* kFinishPath = "BallDown/Finish";
constexpr const char* kFinishBurstPath = "BallDown/FinishBurst";
constexpr const char* kSplashDotPath = "BallDown/SplashDot";
constexpr const char* kBallPartsPath = "BallDown/BallParts";

void RegisterPrefabs();

std::shared_ptr<engine::Material> MakeMaterial(const char* name, const char* shader, engine::Color color);
// A copy of a built-in shape, scaled along its axes.
std::shared_ptr<engine::Mesh> ScaledPrimitive(engine::PrimitiveType type, engine::Vector3 scale);

// A one-shot burst, stopped until played (the scene's splash and fire bursts use it too).
engine::ParticleSystem* Burst(engine::GameObject& go, float lifetime, float speed, float size, int count,
                              engine::Color color);

}  // namespace skorvel::balldown

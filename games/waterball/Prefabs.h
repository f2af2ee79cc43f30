#pragma once
// WaterBall's templates, built in code as scene data: the main template with the game's central
// components and cameras, the particle, the flower, the fade and overlays, every view, and one map
// per level file under assets/Maps/.
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace engine {
class GameObject;
class Material;
struct PhysicsMaterial2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace skorvel::waterball {

// The play field lies this far left of the main camera; the start-screen pour as far right.
constexpr float kFieldX = -49.0f;
constexpr float kPourX = 49.0f;
constexpr float kParticleRadius = 0.09f;
constexpr float kParticleMass = 1.0f;

namespace palette {
constexpr engine::Color kSky{0.80f, 0.91f, 0.98f, 1.0f};
constexpr engine::Color kWall{0.27f, 0.32f, 0.42f, 1.0f};
constexpr engine::Color kGlass{0.93f, 0.96f, 1.0f, 1.0f};
constexpr engine::Color kInk{0.16f, 0.17f, 0.22f, 1.0f};
constexpr engine::Color kHint{0.22f, 0.80f, 0.32f, 1.0f};
constexpr engine::Color kWater{0.25f, 0.62f, 0.96f, 1.0f};
constexpr engine::Color kGas{0.78f, 0.80f, 0.86f, 1.0f};
constexpr engine::Color kLava{0.95f, 0.42f, 0.12f, 1.0f};
constexpr engine::Color kSponge{0.98f, 0.86f, 0.30f, 1.0f};
constexpr engine::Color kPanel{0.12f, 0.16f, 0.26f, 0.92f};
constexpr engine::Color kButton{0.20f, 0.55f, 0.95f, 1.0f};
constexpr engine::Color kGold{1.0f, 0.80f, 0.20f, 1.0f};
constexpr engine::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace palette

// Shared assets of the game.
std::shared_ptr<engine::Material> WaterMaterial();
std::shared_ptr<engine::Material> LineMaterial();
std::shared_ptr<engine::PhysicsMaterial2D> LinePhysics();
std::shared_ptr<engine::PhysicsMaterial2D> DropPhysics();

// A white square stretched to w × h world units, tinted.
engine::SpriteRenderer* Block(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                              engine::Vector2 size, engine::Color color, int order = 0);

void RegisterGamePrefabs();
void RegisterViewPrefabs();
// One template "Prefabs/Map/map<N>" per file assets/Maps/map<N>.json; returns how many.
int RegisterMapPrefabs();

}  // namespace skorvel::waterball

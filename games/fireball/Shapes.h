#pragma once
// The meshes FireBall builds in code: the 44 tower-piece shapes, the gem, and a few plain solids for
// bases, chests, characters and the world map. Each mesh is made once and shared.
#include <functional>
#include <memory>

#include "games/fireball/StackTower.h"
#include "platform/render/Mesh.h"

namespace skorvel::fireball::shapes {

inline constexpr float kPieceRadius = 1.0f;
inline constexpr float kPieceHeight = 0.5f;

// A piece shape: an outline of radius about 1 in the horizontal plane, extruded kPieceHeight up.
std::shared_ptr<engine::Mesh> StackShape(StackElementType type);

// A solid whose outline's radius at angle t (radians) is radius(t), with a hole of holeRatio times
// that outline when holeRatio > 0; flat faces, height along +Y from 0.
std::shared_ptr<engine::Mesh> Extruded(const std::function<float(float)>& radius, float holeRatio, float height,
                                       int steps = 48, float stretchZ = 1.0f);
// An eight-faced gem of radius 1, centred.
std::shared_ptr<engine::Mesh> Gem();
// A flat arrow pointing along +Z, 1 long and 1 wide.
std::shared_ptr<engine::Mesh> Arrow();
// The engine's primitives, shared.
std::shared_ptr<engine::Mesh> Cube();
std::shared_ptr<engine::Mesh> Sphere();
std::shared_ptr<engine::Mesh> Cylinder();
std::shared_ptr<engine::Mesh> Capsule();
std::shared_ptr<engine::Mesh> Plane();

}  // namespace skorvel::fireball::shapes

#pragma once
// A tower shape: which shape its pieces show, their cycling offsets and scales, and the yaw step
// from piece to piece.
#include <vector>

#include "platform/math/Vector3.h"

namespace skorvel::fireball {

// The value is the index of the shape child in the piece object.
enum class StackElementType {
    RoundRing, TriangleRing, SquareRing, PentagonRing, HexagonRing, SeptagonRing, OctagonRing, Round, Triangle,
    Square, Pentagon, Hexagon, Septagon, Octagon, Oval, Rectangle, DiamondRing, OvalRing, Apple, Cloud, Gear,
    Heart, Plus, RoundedPlus, Strawberry, Building_1, Building_2, Building_3, Bread, Building_4, Cutter_1,
    Cutter_2, Leaf, CurveSquare, Cutter3, Dollar, Fan, Building_5, Round_Shape_1, star, LeafSingle, Leaf8, Fish,
    CenterRound,
};
inline constexpr int kStackElementTypeCount = static_cast<int>(StackElementType::CenterRound) + 1;

struct StackTower {
    StackElementType StackType = StackElementType::RoundRing;
    // Horizontal offsets (x, z) of piece k: entry k mod the length; empty centres every piece.
    std::vector<engine::Vector3> PositionArray;
    // Local scale of piece k, cycling; empty means 1.
    std::vector<engine::Vector3> ScaleArray;
    float AngleY = 0.0f;
};

}  // namespace skorvel::fireball

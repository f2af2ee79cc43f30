#pragma once
// Where a collider describes its geometry. A collider states its shapes in its own local space; the
// sink maps them into the frame they are wanted in (a body's, or the world for bounds), drops pieces
// too small for the solver to hold and splits anything Box2D cannot take in one convex piece.
#include <array>
#include <span>
#include <vector>

#include "platform/physics2d/Affine2D.h"

namespace engine {

struct ShapePiece2D {
    static constexpr int kMaxVertices = 8;  // Box2D's polygon limit
    enum class Kind { Circle, Polygon, Edge };

    Kind kind = Kind::Circle;
    // Circle: points[0] is the centre. Polygon: a convex hull, counter-clockwise. Edge: two ends.
    std::array<Vector2, kMaxVertices> points{};
    int count = 0;
    // Circle radius, or the rounding added around a polygon or edge.
    float radius = 0.0f;
};

class ShapeSink2D {
public:
    ShapeSink2D(const Affine2D& toTarget, std::vector<ShapePiece2D>& out) : _map(toTarget), _out(out) {}

    void Circle(Vector2 center, float radius);
    void Box(Vector2 center, Vector2 size, float edgeRadius = 0.0f);
    // Any convex point set; more than eight points are split into fans.
    void ConvexPolygon(std::span<const Vector2> points, float edgeRadius = 0.0f);
    // A simple polygon, concave allowed, either winding; cut into convex pieces.
    void Polygon(std::span<const Vector2> path);
    void Edge(Vector2 a, Vector2 b, float edgeRadius = 0.0f);

private:
    void AddHull(std::span<const Vector2> mapped, float radius);
    Affine2D _map;
    std::vector<ShapePiece2D>& _out;
};

// Splits a simple polygon into convex pieces of at most maxVertices points each, counter-clockwise.
// Degenerate input (fewer than three distinct corners, no area) gives nothing.
std::vector<std::vector<Vector2>> DecomposeConvex(std::span<const Vector2> path, int maxVertices);

}  // namespace engine

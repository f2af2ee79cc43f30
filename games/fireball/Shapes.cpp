/*
 * Makes the meshes for tower pieces and a few simple props. For a tower piece, Recipe turns the
 * type into an outline function, a hole size and a stretch; Extruded samples that outline and
 * passes its faces to Builder, which assembles the mesh. Gem and Arrow feed Builder directly, and
 * the plain solids come from the engine. Apart from Extruded, which makes a new mesh at each call,
 * the public functions build on first use and then return the same shared mesh, so changing one
 * changes it for every user.
 */
#include "games/fireball/Shapes.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"

namespace skorvel::fireball::shapes {

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPi = engine::Mathf::PI;
// Hole size as a share of the outline radius at the same angle, so the hole has the shape of the
// outline.
constexpr float kHole = 0.55f;

// Collects faces; each face keeps its own vertices so its normal stays flat. A face winds so that
// Cross(b - a, c - a) points to its outside, as the renderer takes front faces.
struct Builder {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // The caller may give the corners in either order; outward decides the winding. It need not be
    // exact or of unit length, only point to the correct side. The corners (-0.5,0,0), (0.5,0,0),
    // (0,0,1) give a normal pointing down, so with outward up, b and c are swapped and the normal
    // is negated.
    void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward) {
        Vector3 n = Vector3::Cross(b - a, c - a);
        if (Vector3::Dot(n, outward) < 0.0f) {
            std::swap(b, c);
            n = -n;
        }
        n = n.normalized();
        const int base = static_cast<int>(vertices.size());
        for (const Vector3& p : {a, b, c}) {
            vertices.push_back(p);
            normals.push_back(n);
            // Projects the texture from above, mapping -1..1 in X and Z to 0..1. Height plays no
            // part, so the top and bottom of a vertical wall get the same coordinates.
            uv.emplace_back(p.x * 0.5f + 0.5f, p.z * 0.5f + 0.5f);
        }
        triangles.insert(triangles.end(), {base, base + 1, base + 2});
    }
    // The corners must follow one another around the edge, because the quad is split along the
    // line from a to c. Each half fixes its own winding.
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
    // Moves the lists out, so a Builder serves for one mesh only.
    std::shared_ptr<Mesh> Make() {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        mesh->RecalculateBounds();
        return mesh;
    }
};

// Radius of a regular polygon in direction t, with corners at 1. An edge's middle lies in the
// direction of turn. For 4 sides and no turn, t = 0 gives cos(45°), about 0.71, and t = 45° gives
// 1.
float Polygon(float t, int sides, float turn = 0.0f) {
    const float sector = 2.0f * kPi / static_cast<float>(sides);
    // Brings the angle into half a sector either side of an edge's middle. The added 100 sectors
    // keep the argument positive, since fmod would otherwise return a negative remainder.
    const float local = std::fmod(t - turn + 100.0f * sector + sector / 2.0f, sector) - sector / 2.0f;
    return std::cos(sector / 2.0f) / std::cos(local);
}

// Goes in a straight line between inner and 1 and back within each sector. For 5 points and inner
// 0.5, t = 0 gives 0.5 and t = 36° gives a tip at 1.
float Star(float t, int points, float inner) {
    const float sector = 2.0f * kPi / static_cast<float>(points);
    const float local = std::fabs(std::fmod(t + 100.0f * sector, sector) - sector / 2.0f) / (sector / 2.0f);
    return inner + (1.0f - inner) * (1.0f - local);
}

float HeartShape(float t) {
    // A cardioid turned to point its tip towards -Z.
    const float r = 0.62f * (1.0f - std::sin(t)) + 0.38f;
    // Without the cap, the radius at -90° would be 1.62 * 0.75, about 1.22; the cap keeps the
    // outline within the unit circle.
    return std::fmin(1.0f, r * (0.75f + 0.25f * std::fabs(std::cos(t))));
}

using Radius = std::function<float(float)>;

struct ShapeRecipe {
    Radius radius;
    float hole;
    float stretchZ;
};

// Each entry gives the radius by angle, the hole ratio, where 0 means solid, and the scale along
// Z. Angles run from +X towards +Z.
ShapeRecipe Recipe(StackElementType type) {
    using T = StackElementType;
    auto circle = [](float) { return 1.0f; };
    auto polygon = [](int n, float turn = 0.0f) { return Radius([n, turn](float t) { return Polygon(t, n, turn); }); };
    switch (type) {
        case T::RoundRing: return {circle, kHole, 1.0f};
        case T::TriangleRing: return {polygon(3, kPi / 2), kHole, 1.0f};
        case T::SquareRing: return {polygon(4, kPi / 4), kHole, 1.0f};
        case T::PentagonRing: return {polygon(5, kPi / 2), kHole, 1.0f};
        case T::HexagonRing: return {polygon(6), kHole, 1.0f};
        case T::SeptagonRing: return {polygon(7, kPi / 2), kHole, 1.0f};
        case T::OctagonRing: return {polygon(8, kPi / 8), kHole, 1.0f};
        case T::Round: return {circle, 0.0f, 1.0f};
        case T::Triangle: return {polygon(3, kPi / 2), 0.0f, 1.0f};
        case T::Square: return {polygon(4, kPi / 4), 0.0f, 1.0f};
        case T::Pentagon: return {polygon(5, kPi / 2), 0.0f, 1.0f};
        case T::Hexagon: return {polygon(6), 0.0f, 1.0f};
        case T::Septagon: return {polygon(7, kPi / 2), 0.0f, 1.0f};
        case T::Octagon: return {polygon(8, kPi / 8), 0.0f, 1.0f};
        case T::Oval: return {circle, 0.0f, 0.7f};
        case T::Rectangle: return {polygon(4, kPi / 4), 0.0f, 0.6f};
        case T::DiamondRing: return {polygon(4), kHole, 1.0f};
        case T::OvalRing: return {circle, kHole, 0.7f};
        case T::Apple: return {[](float t) { return 1.0f - 0.18f * std::pow(std::fmax(0.0f, std::sin(t)), 12.0f); }, 0.0f, 0.95f};
        case T::Cloud: return {[](float t) { return 0.82f + 0.18f * std::fabs(std::sin(2.5f * t)); }, 0.0f, 0.8f};
        // Twelve teeth, each 30 degrees wide, stepping between radius 1 and 0.84.
        case T::Gear: return {[](float t) { return std::cos(12.0f * t) > 0.0f ? 1.0f : 0.84f; }, 0.3f, 1.0f};
        case T::Heart: return {HeartShape, 0.0f, 1.0f};
        case T::Plus: return {[](float t) { return std::fmax(Polygon(t, 4) * 0.45f, std::fabs(std::cos(2.0f * t)) > 0.7f ? 1.0f : 0.45f); }, 0.0f, 1.0f};
        case T::RoundedPlus: return {[](float t) { return 0.55f + 0.45f * std::pow(std::fabs(std::cos(2.0f * t)), 3.0f); }, 0.0f, 1.0f};
        case T::Strawberry: return {[](float t) { return 0.7f + 0.3f * std::fmax(0.0f, std::sin(t)) + 0.05f * std::cos(8.0f * t); }, 0.0f, 1.0f};
        case T::Building_1: return {polygon(4, kPi / 4), 0.35f, 1.0f};
        case T::Building_2: return {polygon(4, kPi / 4), 0.0f, 0.75f};
        // Cuts the square's corners back to 0.85: they lie where cos(4t) reaches 1.
        case T::Building_3: return {[](float t) { return Polygon(t, 4, kPi / 4) * (std::cos(4.0f * t) > 0.9f ? 0.85f : 1.0f); }, 0.0f, 1.0f};
        case T::Bread: return {[](float t) { return 0.8f + 0.2f * std::pow(std::fabs(std::sin(t)), 0.5f); }, 0.0f, 0.8f};
        case T::Building_4: return {polygon(6), 0.45f, 0.85f};
        case T::Cutter_1: return {[](float t) { return Star(t, 6, 0.7f); }, 0.0f, 1.0f};
        case T::Cutter_2: return {[](float t) { return Star(t, 8, 0.75f); }, 0.0f, 1.0f};
        case T::Leaf: return {[](float t) { return 0.45f + 0.55f * std::fabs(std::cos(t)); }, 0.0f, 1.0f};
        // A square with rounded corners. The formula alone gives about 1.19 at 45°, so the factor
        // 0.84 brings the corners to about 1 and the sides to 0.84.
        case T::CurveSquare: return {[](float t) { return std::pow(std::pow(std::fabs(std::cos(t)), 4.0f) + std::pow(std::fabs(std::sin(t)), 4.0f), -0.25f) * 0.84f; }, 0.0f, 1.0f};
        case T::Cutter3: return {[](float t) { return Star(t, 10, 0.8f); }, 0.0f, 1.0f};
        case T::Dollar: return {circle, 0.25f, 1.0f};
        case T::Fan: return {[](float t) { return 0.5f + 0.5f * std::fmax(0.0f, std::sin(3.0f * t)); }, 0.0f, 1.0f};
        case T::Building_5: return {polygon(8, kPi / 8), 0.3f, 0.9f};
        case T::Round_Shape_1: return {[](float t) { return 0.85f + 0.15f * std::cos(8.0f * t); }, 0.0f, 1.0f};
        // The quarter turn puts one of the five tips on +Z.
        case T::star: return {[](float t) { return Star(t + kPi / 2, 5, 0.5f); }, 0.0f, 1.0f};
        case T::LeafSingle: return {[](float t) { return 0.3f + 0.7f * std::pow(std::fabs(std::cos(t)), 0.6f); }, 0.0f, 1.0f};
        case T::Leaf8: return {[](float t) { return 0.55f + 0.45f * std::fabs(std::cos(4.0f * t)); }, 0.0f, 1.0f};
        // The last term cuts two notches on the -X side: at 150° the radius falls from about 0.94
        // to 0.72, which sets off the tail.
        case T::Fish: return {[](float t) { return 0.55f + 0.45f * std::fabs(std::cos(t)) - 0.25f * std::fmax(0.0f, -std::cos(t)) * std::fabs(std::sin(3.0f * t)); }, 0.0f, 0.8f};
        case T::CenterRound: return {circle, 0.2f, 1.0f};
    }
    // Reached only by a value that matches no case; it becomes a plain solid disc.
    return {circle, 0.0f, 1.0f};
}

}  // namespace

// Raises the outline from y = 0 to y = height. The radius function must be positive and repeat
// every full turn, or the last step will not meet the first.
std::shared_ptr<Mesh> Extruded(const std::function<float(float)>& radius, float holeRatio, float height, int steps,
                               float stretchZ) {
    Builder b;
    const Vector3 up{0.0f, height, 0.0f};
    auto at = [&](int i, float scale) {
        const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(steps);
        const float r = radius(t) * scale;
        return Vector3(std::cos(t) * r, 0.0f, std::sin(t) * r * stretchZ);
    };
    for (int i = 0; i < steps; ++i) {
        const Vector3 o0 = at(i, 1.0f), o1 = at(i + 1, 1.0f);
        // The direction from the centre to the middle of the edge. It lies on the outer side of
        // the wall even for concave outlines such as stars, because the outline is given as a
        // radius by angle.
        const Vector3 side = Vector3((o0 + o1).x, 0.0f, (o0 + o1).z);
        b.Quad(o0, o1, o1 + up, o0 + up, side);
        if (holeRatio > 0.0f) {
            const Vector3 i0 = at(i, holeRatio), i1 = at(i + 1, holeRatio);
            // The inner wall faces the axis, hence the reversed direction.
            b.Quad(i0, i1, i1 + up, i0 + up, -side);
            b.Quad(o0 + up, o1 + up, i1 + up, i0 + up, Vector3::up());
            b.Quad(o0, o1, i1, i0, Vector3::down());
        } else {
            // With no hole, the caps are fans of triangles around the centre point.
            b.Triangle(up, o0 + up, o1 + up, Vector3::up());
            b.Triangle(Vector3::zero(), o0, o1, Vector3::down());
        }
    }
    return b.Make();
}

// The type indexes the cache without a check, so it must be below kStackElementTypeCount.
std::shared_ptr<Mesh> StackShape(StackElementType type) {
    static std::array<std::shared_ptr<Mesh>, kStackElementTypeCount> cache;
    auto& mesh = cache[static_cast<size_t>(type)];
    if (!mesh) {
        const ShapeRecipe recipe = Recipe(type);
        // With 48 steps, samples are 7.5 degrees apart and fall on the corners of the 3-, 4-, 6-
        // and 8-sided outlines.
        mesh = Extruded(recipe.radius, recipe.hole, kPieceHeight, 48, recipe.stretchZ);
    }
    return mesh;
}

// An octahedron of eight flat faces: four corners around the middle at radius 1, joined to points
// at y = 1 and y = -1.
std::shared_ptr<Mesh> Gem() {
    static std::shared_ptr<Mesh> mesh = [] {
        Builder b;
        const Vector3 top{0.0f, 1.0f, 0.0f}, bottom{0.0f, -1.0f, 0.0f};
        const Vector3 ring[4] = {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}};
        for (int i = 0; i < 4; ++i) {
            const Vector3 a = ring[i], c = ring[(i + 1) % 4];
            const Vector3 out = (a + c) * 0.5f;
            b.Triangle(top, a, c, out + top * 0.5f);
            b.Triangle(bottom, a, c, out + bottom * 0.5f);
        }
        return b.Make();
    }();
    return mesh;
}

// A single flat triangle facing up, with its tip one unit along +Z from the middle of its base.
std::shared_ptr<Mesh> Arrow() {
    static std::shared_ptr<Mesh> mesh = [] {
        Builder b;
        b.Triangle({-0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, Vector3::up());
        return b.Make();
    }();
    return mesh;
}

// This and the solids below wrap engine primitives, each created once on first use.
std::shared_ptr<Mesh> Cube() {
    static auto mesh = Mesh::CreatePrimitive(engine::PrimitiveType::Cube);
    return mesh;
}
std::shared_ptr<Mesh> Sphere() {
    static auto mesh = Mesh::CreatePrimitive(engine::PrimitiveType::Sphere);
    return mesh;
}
std::shared_ptr<Mesh> Cylinder() {
    static auto mesh = Mesh::CreatePrimitive(engine::PrimitiveType::Cylinder);
    return mesh;
}
std::shared_ptr<Mesh> Capsule() {
    static auto mesh = Mesh::CreatePrimitive(engine::PrimitiveType::Capsule);
    return mesh;
}
std::shared_ptr<Mesh> Plane() {
    static auto mesh = Mesh::CreatePrimitive(engine::PrimitiveType::Plane);
    return mesh;
}

}  // namespace skorvel::fireball::shapes

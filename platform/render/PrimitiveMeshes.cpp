// The built-in shapes. Every face is wound by checking it against its outward normal, so one
// quad-emitting helper serves the box faces, the plane grid and the surfaces of revolution alike.
#include <array>
#include <cmath>
#include <map>

#include "platform/core/StaticState.h"
#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"

namespace engine {

namespace {

constexpr int kRoundSegments = 24;  // around the axis of sphere, capsule and cylinder
constexpr int kSphereRings = 16;    // pole to pole
constexpr int kPlaneCells = 10;
constexpr float kPlaneSize = 10.0f;
constexpr float kRadius = 0.5f;
constexpr float kHalfHeight = 1.0f;  // cylinder and capsule
// Below this a triangle has no area (the pole of a sphere, a hard edge of a profile).
constexpr float kDegenerateArea = 1e-10f;

struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Add(Vector3 position, Vector3 normal, Vector2 texcoord) {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(texcoord);
        return static_cast<int>(vertices.size()) - 1;
    }

    void Triangle(int a, int b, int c, Vector3 outward) {
        const auto& v = vertices;
        const Vector3 face = Vector3::Cross(v[static_cast<size_t>(b)] - v[static_cast<size_t>(a)],
                                            v[static_cast<size_t>(c)] - v[static_cast<size_t>(a)]);
        if (face.sqrMagnitude() < kDegenerateArea) return;
        // Clockwise seen from outside: the face normal of (a, b, c) must point outwards.
        if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }

    // a, b, c, d go round the quad in either direction.
    void Quad(int a, int b, int c, int d) {
        const auto& n = normals;
        const Vector3 outward = n[static_cast<size_t>(a)] + n[static_cast<size_t>(b)] + n[static_cast<size_t>(c)] +
                                n[static_cast<size_t>(d)];
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }

    std::shared_ptr<Mesh> Build(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetName(name);
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

std::shared_ptr<Mesh> Cube() {
    Builder b;
    const std::array<Vector3, 6> faces = {Vector3::right(), Vector3::left(), Vector3::up(),
                                          Vector3::down(), Vector3::forward(), Vector3::back()};
    for (const Vector3& n : faces) {
        const Vector3 u = std::abs(n.y) > 0.5f ? Vector3::right() : Vector3::up();
        const Vector3 v = Vector3::Cross(n, u);
        const Vector3 c = n * kRadius;
        const int i0 = b.Add(c - u * kRadius - v * kRadius, n, {0.0f, 0.0f});
        const int i1 = b.Add(c + u * kRadius - v * kRadius, n, {1.0f, 0.0f});
        const int i2 = b.Add(c + u * kRadius + v * kRadius, n, {1.0f, 1.0f});
        const int i3 = b.Add(c - u * kRadius + v * kRadius, n, {0.0f, 1.0f});
        b.Quad(i0, i1, i2, i3);
    }
    return b.Build("Cube");
}

std::shared_ptr<Mesh> QuadMesh() {
    Builder b;
    const Vector3 n = Vector3::back();  // faces a camera looking down +Z
    const int i0 = b.Add({-kRadius, -kRadius, 0.0f}, n, {0.0f, 0.0f});
    const int i1 = b.Add({kRadius, -kRadius, 0.0f}, n, {1.0f, 0.0f});
    const int i2 = b.Add({kRadius, kRadius, 0.0f}, n, {1.0f, 1.0f});
    const int i3 = b.Add({-kRadius, kRadius, 0.0f}, n, {0.0f, 1.0f});
    b.Quad(i0, i1, i2, i3);
    return b.Build("Quad");
}

std::shared_ptr<Mesh> PlaneMesh() {
    Builder b;
    constexpr int kSide = kPlaneCells + 1;
    for (int z = 0; z < kSide; ++z)
        for (int x = 0; x < kSide; ++x) {
            const float u = static_cast<float>(x) / kPlaneCells, v = static_cast<float>(z) / kPlaneCells;
            b.Add({(u - 0.5f) * kPlaneSize, 0.0f, (v - 0.5f) * kPlaneSize}, Vector3::up(), {u, v});
        }
    for (int z = 0; z < kPlaneCells; ++z)
        for (int x = 0; x < kPlaneCells; ++x) {
            const int i = z * kSide + x;
            b.Quad(i, i + 1, i + 1 + kSide, i + kSide);
        }
    return b.Build("Plane");
}

// One point of a profile turned about the Y axis: radius, height and the normal in the (radial, up)
// plane. A repeated point with another normal makes a hard edge.
struct ProfilePoint {
    float radius;
    float y;
    float normalRadial;
    float normalUp;
};

std::shared_ptr<Mesh> Lathe(const char* name, const std::vector<ProfilePoint>& profile) {
    Builder b;
    const int columns = kRoundSegments + 1;  // the seam is doubled for its uvs
    for (size_t j = 0; j < profile.size(); ++j) {
        const ProfilePoint& p = profile[j];
        for (int i = 0; i < columns; ++i) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / kRoundSegments;
            const float s = std::sin(angle), c = std::cos(angle);
            b.Add({p.radius * s, p.y, p.radius * c}, Vector3(p.normalRadial * s, p.normalUp, p.normalRadial * c).normalized(),
                  {static_cast<float>(i) / kRoundSegments, static_cast<float>(j) / static_cast<float>(profile.size() - 1)});
        }
    }
    for (size_t j = 0; j + 1 < profile.size(); ++j)
        for (int i = 0; i < kRoundSegments; ++i) {
            const int a = static_cast<int>(j) * columns + i, d = a + columns;
            b.Quad(a, a + 1, d + 1, d);
        }
    return b.Build(name);
}

// Latitude rings pole to pole; each half may sit off the centre (a capsule's two caps).
std::vector<ProfilePoint> Dome(float lowerOffset, float upperOffset) {
    std::vector<ProfilePoint> profile;
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        const float latitude = -0.5f * Mathf::PI + Mathf::PI * static_cast<float>(ring) / kSphereRings;
        const float c = std::cos(latitude), s = std::sin(latitude);
        const bool upper = 2 * ring >= kSphereRings;
        // The equator ring appears in both halves when they are apart: the capsule's straight band.
        if (2 * ring == kSphereRings && lowerOffset != upperOffset)
            profile.push_back({kRadius * c, kRadius * s + lowerOffset, c, s});
        profile.push_back({kRadius * c, kRadius * s + (upper ? upperOffset : lowerOffset), c, s});
    }
    return profile;
}

std::shared_ptr<Mesh> Cylinder() {
    const float h = kHalfHeight;
    return Lathe("Cylinder", {{0.0f, -h, 0.0f, -1.0f},
                              {kRadius, -h, 0.0f, -1.0f},
                              {kRadius, -h, 1.0f, 0.0f},
                              {kRadius, h, 1.0f, 0.0f},
                              {kRadius, h, 0.0f, 1.0f},
                              {0.0f, h, 0.0f, 1.0f}});
}

std::map<PrimitiveType, std::shared_ptr<Mesh>>& Cache() {
    static std::map<PrimitiveType, std::shared_ptr<Mesh>> cache;
    return cache;
}

// A primitive mesh changed through sharedMesh stays changed for the app run, like any shared asset.
[[maybe_unused]] const bool kCacheReset = StaticState::Register([] { Cache().clear(); });

}  // namespace

const char* Mesh::PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Capsule: return "Capsule";
        case PrimitiveType::Cylinder: return "Cylinder";
        case PrimitiveType::Cube: return "Cube";
        case PrimitiveType::Plane: return "Plane";
        case PrimitiveType::Quad: return "Quad";
    }
    return "Primitive";
}

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    auto& slot = Cache()[type];
    if (slot) return slot;
    switch (type) {
        case PrimitiveType::Sphere: slot = Lathe("Sphere", Dome(0.0f, 0.0f)); break;
        case PrimitiveType::Capsule: slot = Lathe("Capsule", Dome(-(kHalfHeight - kRadius), kHalfHeight - kRadius)); break;
        case PrimitiveType::Cylinder: slot = Cylinder(); break;
        case PrimitiveType::Cube: slot = Cube(); break;
        case PrimitiveType::Plane: slot = PlaneMesh(); break;
        case PrimitiveType::Quad: slot = QuadMesh(); break;
    }
    return slot;
}

}  // namespace engine

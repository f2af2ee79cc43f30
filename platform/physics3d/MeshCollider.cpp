/*
 * Builds a Bullet shape from a shared mesh: a convex hull when one is set or required, otherwise a
 * triangle mesh. Missing or unusable geometry yields an empty shape, so callers still receive a
 * shape object.
 */
#include "platform/physics3d/MeshCollider.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics3d/BulletMath.h"
#include "platform/physics3d/PhysicsRuntime.h"

namespace engine {

namespace {

// Bullet inflates a hull by its margin; ours stays a few millimetres.
constexpr float kHullMargin = 0.005f;

// With 4 vertices, indices 0 to 3 pass and 4 or -1 fails. An empty list passes as well; BuildShape
// catches it later by its triangle count.
bool TrianglesValid(const ColliderMesh& mesh) {
    if (mesh.triangles.size() % 3 != 0) return false;
    for (int index : mesh.triangles)
        if (index < 0 || static_cast<size_t>(index) >= mesh.vertices.size()) return false;
    return true;
}

}  // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<const ColliderMesh> mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (_convex == convex) return;
    _convex = convex;
    ShapeChanged();
}

detail::BuiltShape MeshCollider::BuildShape(const Vector3& scale, bool convexRequired) const {
    detail::BuiltShape built;
    if (!_mesh || _mesh->vertices.empty()) {
        built.shape = std::make_unique<btEmptyShape>();
        return built;
    }
    if (_convex || convexRequired) {
        if (!_convex)
            Debug::LogWarning("MeshCollider on '" + gameObject().name() +
                              "': a dynamic body needs a convex mesh; using its convex hull");
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which then runs once after the last point
        // instead of once per vertex.
        for (const Vector3& v : _mesh->vertices) hull->addPoint(detail::ToBullet(Vector3::Scale(v, scale)), false);
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        hull->setMargin(kHullMargin);
        built.shape = std::move(hull);
        return built;
    }
    // The hull uses vertices alone, so indices are checked only on this path, before vertex()
    // reads through them.
    if (!TrianglesValid(*_mesh)) {
        Debug::LogError("MeshCollider on '" + gameObject().name() +
                        "': triangles must be index triples within the vertex list");
        built.shape = std::make_unique<btEmptyShape>();
        return built;
    }
    auto triangles = std::make_unique<btTriangleMesh>(true, false);
    const auto& v = _mesh->vertices;
    const auto& t = _mesh->triangles;
    auto vertex = [&](size_t i) { return detail::ToBullet(Vector3::Scale(v[static_cast<size_t>(t[i])], scale)); };
    for (size_t i = 0; i + 2 < t.size(); i += 3) triangles->addTriangle(vertex(i), vertex(i + 1), vertex(i + 2), false);
    if (triangles->getNumTriangles() == 0) {
        built.shape = std::make_unique<btEmptyShape>();
        return built;
    }
    built.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    // Bullet's BVH shape refers to the triangle mesh without owning it, so the mesh travels along
    // in BuiltShape and must outlive the shape.
    built.triangles = std::move(triangles);
    return built;
}

}  // namespace engine

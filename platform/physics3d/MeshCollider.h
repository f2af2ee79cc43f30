#pragma once
// A collider from a triangle mesh: its convex hull when convex is set (or when a dynamic body
// carries it, which a triangle mesh cannot be), else the triangles themselves.
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics3d/Collider.h"

namespace engine {

// Vertices in the collider's local space and three vertex indices per triangle. A triangle's front
// is the side Cross(v1 - v0, v2 - v0) points to; rays hit triangle meshes from the front only.
struct ColliderMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

class MeshCollider : public Collider {
public:
    // Shared and read-only: to change a mesh, give the collider a new one.
    const std::shared_ptr<const ColliderMesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const ColliderMesh> mesh);
    bool convex() const { return _convex; }
    void SetConvex(bool convex);

protected:
    detail::BuiltShape BuildShape(const Vector3& scale, bool convexRequired) const override;

private:
    std::shared_ptr<const ColliderMesh> _mesh;
    bool _convex = false;
};

}  // namespace engine

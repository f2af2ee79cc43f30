/*
 * Projects a round mark onto the surface in front of an object by one raycast and a generated
 * triangle fan. Each Rebuild makes a new Mesh and gives it to the object's MeshFilter, adding the
 * filter if there is none. The result is a snapshot: after a change of size, depth, mask or
 * position, Rebuild must run again.
 */
#include "platform/render/decal/ProjectedDecal.h"

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/physics3d/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace engine {

bool ProjectedDecal::Rebuild() {
    MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter) filter = gameObject().AddComponent<MeshFilter>();
    Transform& t = transform();
    RaycastHit hit;
    _hasSurface = Physics::Raycast(t.position(), t.forward(), hit, _depth, _mask);
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("ProjectedDecal");
    if (!_hasSurface) {
        filter->SetSharedMesh(mesh);
        return false;
    }
    // The disc's own axes on the surface: the object's right, laid flat, and its partner.
    const Vector3 n = hit.normal.normalized();
    Vector3 right = t.right() - n * Vector3::Dot(t.right(), n);
    // If the object's right runs along the normal, almost nothing is left after flattening and it
    // cannot be normalized; up is then perpendicular to the normal and serves instead.
    if (right.sqrMagnitude() < 1e-8f) right = t.up() - n * Vector3::Dot(t.up(), n);
    right = right.normalized();
    const Vector3 up = Vector3::Cross(n, right);
    const Vector3 centre = hit.point + n * kLift;
    // Only the x scale counts, without its sign: size 1 at scale 2 gives radius 1.
    const float radius = 0.5f * _size * std::fabs(t.lossyScale().x);

    // Converting world points to local space cancels the object's scale, so the radius is not
    // scaled twice.
    std::vector<Vector3> vertices{t.InverseTransformPoint(centre)};
    std::vector<Vector2> uv{{0.5f, 0.5f}};
    for (int k = 0; k < kSegments; ++k) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(k) / static_cast<float>(kSegments);
        const Vector3 p = centre + (right * std::cos(a) + up * std::sin(a)) * radius;
        vertices.push_back(t.InverseTransformPoint(p));
        uv.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
    }
    // Front faces wind clockwise seen from the side the normal points to.
    std::vector<int> triangles;
    // Vertex 0 is the centre and 1 to 16 the rim; the remainder closes the fan, so the last
    // triangle is 0, 16, 1.
    for (int k = 0; k < kSegments; ++k) triangles.insert(triangles.end(), {0, 1 + k, 1 + (k + 1) % kSegments});
    const Vector3 localNormal = t.InverseTransformDirection(n).normalized();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetNormals(std::vector<Vector3>(static_cast<size_t>(kSegments + 1), localNormal));
    mesh->SetTriangles(triangles);
    filter->SetSharedMesh(mesh);
    return true;
}

}  // namespace engine

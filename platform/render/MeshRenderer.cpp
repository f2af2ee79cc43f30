/*
 * Finds the mesh through the MeshFilter on the same object at each call, so a swapped mesh shows
 * at once, and turns its local bounds into a world box.
 */
#include "platform/render/MeshRenderer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace engine {

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    // Each world half-size is the sum of the local half-sizes along the absolute matrix rows.
    Bounds world;
    world.center = m.MultiplyPoint3x4(local.center);
    const Vector3 e = local.extents;
    // Absolute values stop opposite signs from cancelling: half-sizes of 1 turned 45 degrees about
    // z give 0.707 + 0.707 = 1.414 in x and y.
    for (int row = 0; row < 3; ++row)
        world.extents[row] = std::abs(m(row, 0)) * e.x + std::abs(m(row, 1)) * e.y + std::abs(m(row, 2)) * e.z;
    return world;
}

const MeshFilter* MeshRenderer::Filter() const { return GetComponent<MeshFilter>(); }

bool MeshRenderer::hasGeometry() const {
    const MeshFilter* filter = Filter();
    return filter && filter->sharedMesh() && filter->sharedMesh()->vertexCount() > 0;
}

Bounds MeshRenderer::bounds() const {
    // Without vertices the box shrinks to a point at the object's position.
    if (!hasGeometry()) return Bounds(transform().position(), Vector3::zero());
    return TransformBounds(Filter()->sharedMesh()->bounds(), transform().localToWorldMatrix());
}

}  // namespace engine

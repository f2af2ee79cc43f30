#pragma once
// Draws the mesh of the MeshFilter on the same object.
#include "platform/math/Matrix4x4.h"
#include "platform/render/Renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;

    // The mesh's bounds carried into the world by the object's transform.
    Bounds bounds() const override;
    bool hasGeometry() const override;

private:
    const MeshFilter* Filter() const;
};

// The world box around a local box under a transform matrix.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld);

}  // namespace engine

#pragma once
// Holds the mesh a MeshRenderer draws. sharedMesh is the shared asset; mesh is this filter's own
// copy, made on first access, as with materials.
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    // A copy shares whatever mesh the original holds; its own first access copies it again.
    MeshFilter(const MeshFilter& other) : Component(other), _mesh(other._mesh) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // A new empty mesh when there is none.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

private:
    std::shared_ptr<Mesh> _mesh;
    const Mesh* _owned = nullptr;
};

}  // namespace engine

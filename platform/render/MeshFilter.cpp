/*
 * Hands out the shared mesh or a private copy, with _owned marking the copy so that repeated
 * access does not copy again.
 */
#include "platform/render/MeshFilter.h"

namespace engine {

namespace {
constexpr const char* kInstanceSuffix = " Instance";
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    // Even a mesh this filter copied earlier counts as shared once set.
    _owned = nullptr;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (_mesh && _mesh.get() == _owned) return _mesh;
    auto copy = _mesh ? std::make_shared<Mesh>(*_mesh) : std::make_shared<Mesh>();
    if (_mesh) copy->SetName(_mesh->name() + kInstanceSuffix);
    _mesh = std::move(copy);
    _owned = _mesh.get();
    return _mesh;
}

}  // namespace engine

/*
 * Assembles a scene object for a built-in shape, then passes it to a single replaceable hook
 * shared by the whole process.
 */
#include "platform/render/Primitives.h"

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

namespace {

Primitives::ColliderHook& Hook() {
    static Primitives::ColliderHook hook;
    return hook;
}

}  // namespace

void Primitives::SetColliderHook(ColliderHook hook) { Hook() = std::move(hook); }

GameObject* Primitives::Create(PrimitiveType type) {
    GameObject* go = GameObject::Create(Mesh::PrimitiveName(type));
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePrimitive(type));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::defaultMaterial());
    // Runs last, so the hook finds the mesh and renderer already attached; an empty hook is
    // skipped, since calling one would throw.
    if (Hook()) Hook()(*go, type);
    return go;
}

}  // namespace engine

#pragma once
// Objects of the built-in shapes: a MeshFilter with the shared primitive mesh and a MeshRenderer with
// the default material. Colliders are physics' business: it installs a hook that adds the matching
// collider to each new primitive.
#include <functional>

#include "platform/render/Mesh.h"

namespace engine {

class GameObject;

class Primitives {
public:
    // Named after the shape ("Cube", "Sphere", ...), in the active scene (or the build under way).
    static GameObject* Create(PrimitiveType type);

    using ColliderHook = std::function<void(GameObject&, PrimitiveType)>;
    // Kept for the process: physics registers it once, like an engine system.
    static void SetColliderHook(ColliderHook hook);
};

}  // namespace engine

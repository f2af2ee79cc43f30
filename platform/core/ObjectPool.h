#pragma once
// Scene objects made from a template and kept for reuse, one pool per template (a prefab's
// template or a live object). Take hands out a spare, activated, or else a new clone; Return
// deactivates the object and keeps it for the next Take. Objects destroyed with their scene simply
// drop out of their pool, so a pool needs no clean-up between visits of a scene.
#include <vector>

namespace engine {

class GameObject;

class ObjectPool {
public:
    // Makes the template's pool (if new) and clones count spares into it now.
    static void Prepare(const GameObject& original, int count = 0);
    // A template with no pool yet gets one.
    static GameObject* Take(const GameObject& original);
    // False, and nothing happens, for an object no pool handed out.
    static bool Return(GameObject& object);
    static bool HasPool(const GameObject& original);
    // Live spares waiting in the template's pool.
    static int SpareCount(const GameObject& original);
};

}  // namespace engine

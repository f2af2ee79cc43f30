#pragma once
// Tiles and connectors come and go with every move, so they are taken from a pool per template
// and returned to it rather than made and destroyed.
#include "platform/core/GameObject.h"

namespace skorvel::merger13 {

class PrefabHelper {
public:
    // A null template logs "prefab is null"; otherwise the template's pool exists from now on,
    // with initNumber objects made in advance.
    static void SetUpPrefab(const engine::GameObject* prefab);
    static void SetUpPrefab(const engine::GameObject* prefab, int initNumber);
    static engine::GameObject* Clone(const engine::GameObject& prefab);
    // Also gives the object the template's position and rotation.
    static engine::GameObject* CloneTransform(const engine::GameObject& prefab);
    // Also gives the object's sprite renderer the template's sprite.
    static engine::GameObject* CloneRenderer(const engine::GameObject& prefab);
    // Back to its pool; an object no pool handed out is destroyed.
    static void Destroy(engine::GameObject& obj);
};

}  // namespace skorvel::merger13

#pragma once
// Finding and showing the scene's objects the way the screens are laid out: by child index path
// ({1, 0} is child 0 of child 1) or by name path ("reward_Gems/countField"). Each takes a missing
// object quietly, as a screen without that part would.
#include <initializer_list>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace skorvel::zib {

inline engine::GameObject* ChildAt(engine::GameObject* go, std::initializer_list<int> path) {
    for (int index : path) {
        if (!go || index < 0 || index >= go->transform().childCount()) return nullptr;
        go = &go->transform().GetChild(index)->gameObject();
    }
    return go;
}

inline engine::GameObject* ChildNamed(engine::GameObject* go, std::string_view path) {
    engine::Transform* t = go ? go->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

inline void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
inline void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) { SetShown(go.Get(), shown); }
template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->gameObject().SetActive(shown);
}

}  // namespace skorvel::zib

#pragma once
// The game's panel convention: a hidden panel is inactive and parked far away, (0, 5000, 0) or
// (5000, 0, 0) for the generic dialog; a shown one is active at (0, 0, 0).
#include "platform/core/GameObject.h"
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace skorvel::building2048 {

struct Panels {
    static inline const engine::Vector3 kParked{0.0f, 5000.0f, 0.0f};
    static inline const engine::Vector3 kParkedAside{5000.0f, 0.0f, 0.0f};

    static void Show(engine::GameObject& panel, bool shown, const engine::Vector3& parked = kParked) {
        if (shown) {
            panel.SetActive(true);
            panel.transform().SetLocalPosition(engine::Vector3::zero());
        } else {
            panel.SetActive(false);
            panel.transform().SetLocalPosition(parked);
        }
    }
    static bool IsShown(const engine::GameObject& panel) { return panel.activeSelf(); }

    // A node under root by path ("BackgroundImage/TitleText"), or null.
    static engine::GameObject* Node(const engine::Component& root, std::string_view path) {
        engine::Transform* found = root.transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }
    template <class T>
    static T* Find(const engine::Component& root, std::string_view path) {
        engine::GameObject* node = Node(root, path);
        return node ? node->GetComponent<T>() : nullptr;
    }
    static void SetActive(const engine::Ref<engine::GameObject>& node, bool active) {
        if (node) node->SetActive(active);
    }
};

}  // namespace skorvel::building2048

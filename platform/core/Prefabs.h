#pragma once
// A prefab is a factory registered by path. Its template is built once, held outside every scene,
// never awake and never updated; Instantiate copies it.
#include <functional>
#include <string>
#include <string_view>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;
class Component;

class Prefabs {
public:
    // The factory fills the root, which is already named after the path's last segment.
    using Factory = std::function<void(GameObject& root)>;
    static void Register(std::string path, Factory factory);
    static bool IsRegistered(std::string_view path);
    // The template, or null (with a warning) when nothing is registered under the path.
    static GameObject* Load(std::string_view path);
};

GameObject* Instantiate(const GameObject& original);
GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
Component* InstantiateComponent(const Component& original, Transform* parent, bool worldPositionStays);

template <class T>
T* Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false)
    requires(!std::is_same_v<T, GameObject>)
{
    return static_cast<T*>(InstantiateComponent(original, parent, worldPositionStays));
}

}  // namespace engine

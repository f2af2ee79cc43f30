#pragma once
// A named node of the scene tree that owns its components; the Transform is always first.
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace engine {

class Scene;
struct SceneData;

namespace detail {
// One address per type: the key an object's lookup cache files a type's answer under.
template <class T>
struct LookupKey {
    static inline const char id = 0;
};
}  // namespace detail

class GameObject : public Object {
public:
    // Creates an empty active object in the active scene (or in the prefab or build under way).
    static GameObject* Create(std::string name = "New Game Object");
    static GameObject* Create(std::string name, Transform* parent);
    ~GameObject() override;

    Transform& transform() const { return *_transform; }
    GameObject& gameObject() { return *this; }

    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Scene scene() const;
    bool isPersistent() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(std::is_copy_constructible_v<T>, "components are cloned by copy");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        if constexpr (std::is_base_of_v<Behaviour, T>) raw->_callbacks = detail::CallbackMask<T>();
        AttachComponent(std::move(component), [](const Component& c) -> Component* {
            return new T(static_cast<const T&>(c));
        }, std::type_index(typeid(T)));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        if (const Lookup* found = CachedLookup<T>()) return static_cast<T*>(found->first);
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&](T* t) { out.push_back(t); });
        return out;
    }
    // Calls fn(T*) or fn(T*, Component&) for each component that is a T, in add order; fn must not
    // add or remove components of this object.
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn) const {
        auto visit = [&fn](T* t, Component& c) {
            if constexpr (std::is_invocable_v<Fn&, T*, Component&>) {
                fn(t, c);
            } else {
                fn(t);
            }
        };
        const Lookup* found = CachedLookup<T>();
        if (!found) {
            for (auto& c : _components)
                if (auto* t = dynamic_cast<T*>(c.get())) visit(t, *c);
            return;
        }
        for (uint64_t bits = found->matches; bits; bits &= bits - 1) {
            Component* c = _components[static_cast<size_t>(std::countr_zero(bits))].get();
            if constexpr (std::is_base_of_v<Component, T>) {
                visit(static_cast<T*>(c), *c);
            } else {
                visit(dynamic_cast<T*>(c), *c);
            }
        }
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : _transform->children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = _transform; t; t = t->parent()) {
            const GameObject& go = t->gameObject();
            if (!includeInactive && !go._activeInHierarchy) continue;
            if (T* c = go.GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const Transform* t = _transform; t; t = t->parent()) {
            const GameObject& go = t->gameObject();
            if (!includeInactive && !go._activeInHierarchy) continue;
            for (T* c : go.GetComponents<T>()) out.push_back(c);
        }
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Lookups across the active scene, then the persistent objects, in creation order.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    GameObject(std::string name, SceneData* scene);
    // The copy Instantiate makes: name, tag, layer and active flag; components are copied separately.
    GameObject(const GameObject& other, SceneData* scene)
        : Object(other), _tag(other._tag), _layer(other._layer), _activeSelf(other._activeSelf),
          _activeInHierarchy(other._activeInHierarchy), _scene(scene) {}
    void AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner, std::type_index type);

    // Which components are a given type (by base or interface too), found by one scan and kept
    // until the components change: lookups run every frame, the components rarely change.
    struct Lookup {
        const void* key;
        void* first;       // the first match, already cast to the type
        uint64_t matches;  // bit i: component i is one
    };
    using Match = void* (*)(Component*);
    template <class T>
    static void* MatchAs(Component* c) {
        return static_cast<void*>(dynamic_cast<T*>(c));
    }
    // Null when there are too many components to file in a mask: the caller scans.
    template <class T>
    const Lookup* CachedLookup() const {
        using U = std::remove_cv_t<T>;
        const void* key = &detail::LookupKey<U>::id;
        for (const Lookup& l : _lookups)
            if (l.key == key) return &l;
        return FileLookup(key, &MatchAs<U>);
    }
    const Lookup* FileLookup(const void* key, Match match) const;
    void ForgetLookups() const { _lookups.clear(); }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (T* c : GetComponents<T>()) out.push_back(c);
        for (Transform* child : _transform->children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }

    std::vector<std::unique_ptr<Component>> _components;
    mutable std::vector<Lookup> _lookups;
    Transform* _transform = nullptr;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    SceneData* _scene = nullptr;
    uint64_t _sequence = 0;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

namespace detail {
// Objects marked for destruction are left out: what renders, takes pointer events or is listed.
std::vector<GameObject*> AllGameObjects(bool includeInactive);
// Lookups answer for marked objects too until the end of the frame, as their handles do.
std::vector<GameObject*> LookupObjects(bool includeInactive);
}

// Lookups by type across loaded scenes (active scene first, then the persistent objects).
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* go : detail::LookupObjects(includeInactive))
        for (T* c : go->GetComponents<T>()) out.push_back(c);
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* go : detail::LookupObjects(includeInactive))
        if (T* c = go->GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace engine

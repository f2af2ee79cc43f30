#pragma once
// Helpers for building scene objects from code: make an object carrying a component (under a
// parent, or only when none exists yet), get or add a component, copy an object keeping chosen
// components, strip components, and replace objects by copies of a model.
#include <functional>
#include <string>
#include <vector>

#include "games/coilrun/framework/MultiValueDictionary.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace skorvel::OruEditor {

template <class TKey, class TValue>
using MultiValueDictionary = oru::MultiValueDictionary<TKey, TValue>;

// A component type as the helpers compare it: a type matches itself and every type derived from it.
using ComponentType = std::function<bool(const engine::Component&)>;
template <class T>
ComponentType TypeOf() {
    return [](const engine::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
}

// "OruTime" for skorvel::OruTime::OruTime: what an object built without a name is called.
std::string ShortTypeName(const std::type_info& type);
// "<object name> (<type>)", the way log lines name a component.
std::string Describe(const engine::Component& component);

class ComponentBuilderUtility {
public:
    // A new object named a_rGameObjectName, under the parent at its origin when one is given.
    template <class T>
    static T* BuildComponentUnder(const std::string& a_rGameObjectName, engine::Transform* a_rParent) {
        engine::GameObject* go = engine::GameObject::Create(a_rGameObjectName);
        if (a_rParent) {
            go->transform().SetParent(a_rParent, false);
            go->transform().SetLocalPosition(engine::Vector3::zero());
            go->transform().SetLocalRotation(engine::Quaternion::identity());
            go->transform().SetLocalScale(engine::Vector3::one());
        }
        return GetOrAddComponent<T>(go);
    }
    template <class T>
    static T* BuildComponent() {
        return BuildComponentUnder<T>(ShortTypeName(typeid(T)), nullptr);
    }
    template <class T>
    static T* BuildComponent(const std::string& name) {
        return BuildComponentUnder<T>(name, nullptr);
    }
    template <class T>
    static T* BuildComponent(const std::string& name, engine::Component* parent) {
        return BuildComponentUnder<T>(name, parent ? &parent->transform() : nullptr);
    }
    template <class T>
    static T* BuildComponent(const std::string& name, engine::GameObject* parent) {
        return BuildComponentUnder<T>(name, parent ? &parent->transform() : nullptr);
    }
    template <class T>
    static T* BuildComponent(engine::Component* parent) {
        return BuildComponent<T>(ShortTypeName(typeid(T)), parent);
    }
    template <class T>
    static T* BuildComponent(engine::GameObject* parent) {
        return BuildComponent<T>(ShortTypeName(typeid(T)), parent);
    }

    // The first active one anywhere in the loaded scenes, else a new one.
    template <class T, class... Args>
    static T* BuildComponentIfDoesntExist(Args&&... args) {
        if (T* existing = engine::FindObjectOfType<T>()) return existing;
        return BuildComponent<T>(std::forward<Args>(args)...);
    }

    template <class T>
    static T* BuildAtSamePlace(engine::Transform* a_rObjectPlace) {
        T* built = BuildComponent<T>();
        if (a_rObjectPlace) {
            engine::Transform& t = built->transform();
            t.SetParent(a_rObjectPlace->parent(), false);
            t.SetLocalPosition(a_rObjectPlace->localPosition());
            t.SetLocalRotation(a_rObjectPlace->localRotation());
            t.SetLocalScale(a_rObjectPlace->localScale());
        }
        return built;
    }

    template <class T>
    static T* GetOrAddComponent(engine::GameObject* a_rGameObject) {
        if (!a_rGameObject) return nullptr;
        if (T* found = a_rGameObject->GetComponent<T>()) return found;
        return a_rGameObject->AddComponent<T>();
    }
    template <class T>
    static T* GetOrAddComponent(engine::Component* a_rComponent) {
        return a_rComponent ? GetOrAddComponent<T>(&a_rComponent->gameObject()) : nullptr;
    }

    static engine::GameObject* CopyComponents(const std::string& name, const engine::GameObject& gameObject,
                                              const std::vector<ComponentType>& componentTypesToCopy);
    template <class T>
    static engine::GameObject* CopyComponents(const std::string& name, const engine::GameObject& gameObject) {
        return CopyComponents(name, gameObject, {TypeOf<T>()});
    }
    // Every component but the transform: matching ones go (or, keeping, the others go).
    static void DestroyComponents(engine::GameObject& gameObject, const std::vector<ComponentType>& componentTypes,
                                  bool keepComponentTypes, bool immediateDestruction);
};

// A reference that may own what it points at: the owned object goes with the reference.
class Reference_OneOwner_Object {
public:
    static std::shared_ptr<Reference_OneOwner_Object> Create(engine::Object* a_rReference, engine::Object* a_rOwner,
                                                             bool a_bOwnResource);
    Reference_OneOwner_Object() = default;
    Reference_OneOwner_Object(const Reference_OneOwner_Object&) = delete;
    Reference_OneOwner_Object& operator=(const Reference_OneOwner_Object&) = delete;
    ~Reference_OneOwner_Object();

    bool ownResource = false;
    engine::Ref<engine::Object> reference;
    engine::Ref<engine::Object> owner;

    engine::Object* Reference() const { return reference.Get(); }
    void SetReference(engine::Object* value) { reference = value; }
    engine::Object* Owner() const { return owner.Get(); }
};

class Debug_OnEnable : public engine::Behaviour {
public:
    void OnEnable() override;
};

class Debug_OnDisable : public engine::Behaviour {
public:
    void OnDisable() override;
};

}  // namespace skorvel::OruEditor

namespace skorvel::ReplaceBy {

class ReplaceByUtility {
public:
    static engine::GameObject* ReplaceBy(engine::GameObject* gameObjectToReplace,
                                         const engine::GameObject* gameObjectModelReplacing, bool scaleOverride);
    static void ReplaceBy(const std::vector<engine::GameObject*>* gameObjectToReplaces,
                          const engine::GameObject* gameObjectModelReplacing,
                          std::vector<engine::GameObject*>* createdGameObjects, bool scaleOverride);
};

}  // namespace skorvel::ReplaceBy

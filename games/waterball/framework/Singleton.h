#pragma once
// Three ways for a manager to have one shared instance, each generic over the derived type so every
// type keeps its own statics:
//   Singleton<T>            a component of the current scene, found or made on first access;
//   SingletonClass<T>       a plain object made on first access, kept for the whole run;
//   SingletonDonDestroy<T>  a component on an object that survives scene loads.
// A derived class that overrides Awake calls the base's Awake first.
#include <memory>
#include <mutex>
#include <string>

#include "games/waterball/framework/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/StaticState.h"

namespace skorvel::waterball {

template <class T>
class Singleton : public engine::Behaviour {
public:
    // The scene's one T: the registered one, else the first found, else a new object made for it.
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (T* live = _instance.Get()) return live;
        _instance = engine::FindObjectOfType<T>();
        if (engine::FindObjectsOfType<T>().size() >= 2) {
            engine::Debug::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
            return _instance.Get();
        }
        if (!_instance) {
            engine::GameObject* holder = engine::GameObject::Create("(singleton) " + FullTypeName<T>());
            _instance = holder->AddComponent<T>();
            engine::Debug::Log("[Singleton] An instance of " + FullTypeName<T>() +
                               " is needed in the scene, so '" + holder->name() +
                               "' was created and is kept across scene loads.");
        } else {
            engine::Debug::Log("[Singleton] Using instance already created: " + _instance->gameObject().name());
        }
        return _instance.Get();
    }
    static void SetInstance(T* value) { _instance = value; }
    // The registered instance, or none; never searches nor creates (for callbacks that may run
    // while the scene goes).
    static T* Live() { return _instance.Get(); }

    // The first T of a scene wins; a later one removes its own object.
    void Awake() override {
        if (!_instance) {
            _instance = static_cast<T*>(this);
        } else if (_instance.Get() != static_cast<T*>(this)) {
            engine::Object::Destroy(&gameObject());
        }
    }
    // Any T going clears the instance, so the next access looks again.
    void OnDestroy() override { _instance = nullptr; }

private:
    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
};

template <class T>
class SingletonClass {
public:
    static T* Instance() {
        (void)_registered;
        if (!_instance) _instance = std::make_unique<T>();
        return _instance.get();
    }

private:
    static inline std::unique_ptr<T> _instance;
    // A test starts a fresh app in the same process; the game itself never drops the object.
    static inline const bool _registered = engine::StaticState::Register([] { _instance.reset(); });
};

template <class T>
class SingletonDonDestroy : public engine::Behaviour {
public:
    static T* Instance() {
        if (!_instance) {
            engine::GameObject* holder = engine::GameObject::Create(FullTypeName<T>());
            engine::Object::DontDestroyOnLoad(holder);
            _instance = holder->AddComponent<T>();
        }
        return _instance.Get();
    }

    void Awake() override {
        if (_instance && _instance.Get() != static_cast<T*>(this)) {
            engine::Object::Destroy(&gameObject());
            return;
        }
        if (!_instance) {
            _instance = static_cast<T*>(this);
            engine::Object::DontDestroyOnLoad(&gameObject());
        }
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace skorvel::waterball

#pragma once
// Components and the callbacks the engine drives. A Behaviour overrides what it needs; the
// engine calls every callback through the world in execution order, then creation order.
#include <functional>
#include <string>
#include <type_traits>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace engine {

class GameObject;
class Transform;
class Collision;
class Collision2D;
class Collider;
class Collider2D;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Components share their object's name.
    const std::string& name() const override;
    void SetName(std::string name) override;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Behaviours answer for themselves; plain components are always enabled.
    virtual bool isBehaviour() const { return false; }

private:
    friend class GameObject;
    friend class World;
    using Cloner = Component* (*)(const Component&);
    GameObject* _gameObject = nullptr;
    Cloner _cloner = nullptr;
};

// A component with an enabled flag and the engine's callbacks. The engine's own enable-only
// components (cameras, lights, the listener, 2D colliders) are behaviours for their flag alone:
// they answer receivesCallbacks() with false and the world never calls them back.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);

    bool enabled() const { return _enabled; }
    // Every path to the flag comes here; an engine component that must react at once (a collider
    // ending its contacts) overrides OnEnabledFlagChanged.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isBehaviour() const override { return true; }
    virtual bool receivesCallbacks() const { return true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnGUI() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // Routines run up to their first wait before StartRoutine returns. On an inactive object this
    // logs an error and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Invokes run on scaled time, survive deactivation and die with the component.
    void Invoke(std::string name, std::function<void()> fn, float delay);
    void InvokeRepeating(std::string name, std::function<void()> fn, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Key under which routines, invokes and owner-bound tweens are kept.
    // Unique for the run (slot and generation), so it also finds the component again.
    uint64_t ownerKey() const { return (static_cast<uint64_t>(registrySlot()) << 32) | registryGeneration(); }

    uint8_t callbackMask() const { return _callbacks; }
    int executionOrder() const { return _executionOrder; }
    uint64_t creationSequence() const { return _sequence; }

protected:
    virtual void OnEnabledFlagChanged() {}

private:
    friend class World;
    friend class GameObject;
    bool _enabled = true;
    uint8_t _callbacks = 0xFF;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false;
    int _executionOrder = 0;
    uint64_t _sequence = 0;
};

// The behaviour the engine calls back on this component, if any.
inline Behaviour* CallbackTarget(Component* c) {
    if (!c || !c->isBehaviour()) return nullptr;
    auto* b = static_cast<Behaviour*>(c);
    return b->receivesCallbacks() ? b : nullptr;
}
inline const Behaviour* CallbackTarget(const Component* c) { return CallbackTarget(const_cast<Component*>(c)); }

namespace detail {

enum CallbackBits : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kOnGUI = 8 };

// Which per-frame callbacks a type overrides, so the frame skips the rest without a call.
// Callbacks must be public for this to see them.
template <class T>
constexpr uint8_t CallbackMask() {
    using Plain = void (Behaviour::*)();
    uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) mask |= kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) mask |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) mask |= kLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnGUI), Plain>) mask |= kOnGUI;
    return mask;
}

}  // namespace detail

}  // namespace engine

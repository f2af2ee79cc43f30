#pragma once
// Scene objects reused instead of made and destroyed: a pool copies one model, parks returned
// objects inactive under itself and hands them out again, making a new copy only when none is
// parked (its size remembers the high-water mark).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Prefabs.h"

namespace skorvel::OruPool {

class PoolBase;

class PoolInstance : public engine::Behaviour {
public:
    engine::Event<> onDestroyPoolInstance;
    bool canDestroy = true;
    bool destroyed = false;
    engine::Ref<PoolBase> pool;

    PoolInstance() = default;
    // A copy is a fresh instance: only the model is kept out of circulation, and only parked
    // objects are marked parked.
    PoolInstance(const PoolInstance& other) : engine::Behaviour(other), pool(other.pool) {}

    bool CanDestroy() const { return canDestroy && !destroyed; }
    bool PoolInstanceIsDestroyed() const { return destroyed; }
    void Initialize(PoolBase* owner);
    virtual void OnDestroy_Pool() {}
    // Back to the pool; the callback follows every request made while the object may be parked,
    // also a repeat.
    virtual void DestroyPoolInstance();
};

class PoolBase : public engine::Behaviour {
public:
    virtual void DestroyPoolInstance(PoolInstance* instance);
};

template <class ComponentType>
class Pool : public PoolBase {
public:
    engine::Ref<ComponentType> model;
    int size = 0;
    std::vector<engine::Ref<ComponentType>> destroyed;

    void DestroyPoolInstance(PoolInstance* instance) override {
        if (!instance || !instance->CanDestroy()) return;
        PoolBase::DestroyPoolInstance(instance);
        destroyed.push_back(static_cast<ComponentType*>(instance));
    }

    // Run at creation; a factory checks its singleton first.
    virtual void PoolStartUp() {
        ComponentType* m = model.Get();
        if (!m) {
            engine::Debug::LogWarning("Pool " + name() + ": no model");
            return;
        }
        m->canDestroy = false;
        m->gameObject().SetActive(false);
        m->destroyed = true;
        CreatePool();
    }

    void CreatePool() {
        for (int i = 0; i < size; ++i) DestroyPoolInstance(InstantiatePoolInstance());
    }

    ComponentType* InstantiatePoolInstance() {
        ComponentType* copy = engine::Instantiate(*model.Get(), &transform());
        copy->Initialize(this);
        return copy;
    }

    ComponentType* CreatePoolInstance() {
        ComponentType* instance = nullptr;
        while (!destroyed.empty() && !instance) {
            instance = destroyed.back().Get();
            destroyed.pop_back();
        }
        if (!instance) {
            instance = InstantiatePoolInstance();
            ++size;
        } else if (!instance->destroyed) {
            engine::Debug::LogError("Pop an active object : " + instance->gameObject().name());
        }
        instance->destroyed = false;
        instance->gameObject().SetActive(true);
        return instance;
    }

    void Awake() override { PoolStartUp(); }
};

}  // namespace skorvel::OruPool

#pragma once
// Delivering one event to the handlers of an object, or of the nearest object above that has one.
// A handler that throws is logged and the others still run.
#include <exception>
#include <vector>

#include "platform/core/CurrentComponent.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace engine {

class ExecuteEvents {
public:
    // The components of go that take Handler now: active and, for behaviours, enabled.
    template <class Handler>
    static std::vector<Handler*> HandlersOn(GameObject* go) {
        std::vector<Handler*> out;
        if (!go || !go->activeInHierarchy() || go->IsMarkedForDestroy()) return out;
        go->ForEachComponent<Handler>([&](Handler* handler, Component& component) {
            if (component.IsMarkedForDestroy()) return;
            if (component.isBehaviour() && !static_cast<Behaviour&>(component).enabled()) return;
            out.push_back(handler);
        });
        return out;
    }

    template <class Handler>
    static bool CanHandle(GameObject* go) {
        return !HandlersOn<Handler>(go).empty();
    }

    // Calls every handler of go; true if there was one.
    template <class Handler, class Data>
    static bool Execute(GameObject* go, Data& data, void (Handler::*method)(Data&)) {
        const std::vector<Handler*> handlers = HandlersOn<Handler>(go);
        for (Handler* h : handlers) {
            ComponentScope scope(dynamic_cast<Component*>(h));
            try {
                (h->*method)(data);
            } catch (const std::exception& e) {
                Debug::LogException(e.what());
            } catch (...) {
                Debug::LogException("unknown exception in an event handler");
            }
        }
        return !handlers.empty();
    }

    // The nearest object at or above root that takes Handler.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? &root->transform() : nullptr; t; t = t->parent())
            if (CanHandle<Handler>(&t->gameObject())) return &t->gameObject();
        return nullptr;
    }

    // Delivers to the nearest handler at or above root; returns the object that took it.
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Data&)) {
        GameObject* target = GetEventHandler<Handler>(root);
        if (target) Execute(target, data, method);
        return target;
    }
};

}  // namespace engine

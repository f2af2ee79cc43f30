#pragma once
// The component the engine's code is running for. The engine sets it around every call it makes
// into a component (phases, routines, invokes, contacts, UI dispatch, event handlers, tween
// callbacks, animator events, service callbacks); a targetless tween or delayed call made
// meanwhile belongs to it and dies with it, so a callback never outlives the code that made it.
#include <utility>

#include "platform/core/Object.h"

namespace engine {

namespace detail {
extern Ref<Object> currentBehaviour;
}

// The current component, or the owner of the running routine or invoke; null outside both.
Object* CurrentComponent();

class ComponentScope {
public:
    explicit ComponentScope(Object* component) : _outer(std::exchange(detail::currentBehaviour, Ref<Object>(component))) {}
    explicit ComponentScope(const Ref<Object>& component) : _outer(std::exchange(detail::currentBehaviour, component)) {}
    ~ComponentScope() { detail::currentBehaviour = _outer; }
    ComponentScope(const ComponentScope&) = delete;
    ComponentScope& operator=(const ComponentScope&) = delete;

private:
    Ref<Object> _outer;
};

}  // namespace engine

#pragma once
// The game scene's spine. When its object is created it registers the controllers on its children
// and grandchildren, lets them subscribe to events and wakes them; it then forwards the first-frame,
// per-frame and physics-step callbacks to them. Controllers reach each other only by raising events
// here or through the Controllers registry.
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "games/merger13/framework/EventObject.h"
#include "games/merger13/framework/IController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace skorvel::merger13 {

using EventHandler = std::function<void(EventParam)>;

// A controller found below the EventController: the hook it offers, valid while its component lives.
template <class I>
struct ControllerHook {
    engine::Ref<engine::Behaviour> owner;
    I* hook = nullptr;
    IEventBehaviour* behaviour = nullptr;
    I* Get() const { return owner ? hook : nullptr; }
    // The hook of a live controller that reports itself active now.
    I* Active() const { return owner && behaviour->IsActive() ? hook : nullptr; }
};

class EventController : public engine::Behaviour, public IController {
public:
    std::shared_ptr<EventsList> m_EventsList;

    std::vector<ControllerHook<IEventListener>> m_Listeners;
    std::vector<ControllerHook<IEventAwake>> m_AwakeEvents;
    std::vector<ControllerHook<IEventStart>> m_StartEvents;
    std::vector<ControllerHook<IEventUpdate>> m_UpdateEvents;
    std::vector<ControllerHook<IEventFixedUpdate>> m_FixedUpdateEvents;
    // A deque, so a handler that subscribes during a raise never moves the one running.
    std::unordered_map<int, std::deque<EventHandler>> m_DictEvents;

    // Physics steps since the scene started; nothing reads it.
    static int64_t UpdateStep;

    void ListenEvent(const EventObject& gameEvent, EventHandler onEvent);
    void ListenEvent(std::initializer_list<const EventObject*> gameEvents, const EventHandler& onEvent);
    void ListenEvent(const EventHandler& onEvent, std::initializer_list<const EventObject*> gameEvents);
    // Handlers run in subscription order, each with its own copy of param; one subscribed during
    // the raise runs in it too.
    void RaiseEvent(const EventObject& gameEvent, const EventParam& param);

    // The active controllers implementing I on the children, each followed by its own children.
    template <class I>
    std::vector<ControllerHook<I>> GetEventArray() const;

    void LocateController() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

namespace detail {
// The component of go that implements I and reports itself active, or null.
template <class I>
ControllerHook<I> ActiveHook(const engine::GameObject& go) {
    for (const auto& component : go.components()) {
        auto* hook = dynamic_cast<I*>(component.get());
        auto* behaviour = dynamic_cast<IEventBehaviour*>(component.get());
        if (!hook) continue;
        if (!behaviour || !behaviour->IsActive()) return {};
        return {engine::Ref<engine::Behaviour>(dynamic_cast<engine::Behaviour*>(component.get())), hook, behaviour};
    }
    return {};
}
}  // namespace detail

template <class I>
std::vector<ControllerHook<I>> EventController::GetEventArray() const {
    std::vector<ControllerHook<I>> found;
    for (engine::Transform* child : transform().children()) {
        if (auto hook = detail::ActiveHook<I>(child->gameObject()); hook.hook) found.push_back(hook);
        for (engine::Transform* grandchild : child->children())
            if (auto hook = detail::ActiveHook<I>(grandchild->gameObject()); hook.hook) found.push_back(hook);
    }
    return found;
}

}  // namespace skorvel::merger13

/*
 * Delivers named events to registered handlers over two separate channels, UI and trigger. The add
 * and remove wrappers pick the channel and pass on to the shared methods, which keep a handler
 * list per name, and the invoke wrappers first check their channel's switch. Listeners belong to
 * one dispatcher object, so replacing Instance leaves the earlier registrations behind. Instance
 * can also be null, as it is after LeaveGame, so callers must test for that.
 */
#include "games/waterball/framework/EventDispatcher.h"

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"

namespace skorvel::waterball {

std::shared_ptr<EventDispatcher> EventDispatcher::Instance = std::make_shared<EventDispatcher>();
bool EventDispatcher::EnableLog = false;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    // A new dispatcher, rather than a cleared one, also brings both channel switches back on.
    EventDispatcher::Instance = std::make_shared<EventDispatcher>();
    EventDispatcher::EnableLog = false;
});
}

void EventHandler::operator()(const std::any& data) const {
    // A guarded handler is skipped once _alive tests false; an unguarded one does not look at
    // _alive. An empty _call is passed over, since calling an empty function would throw if it is
    // a std::function.
    if (_guarded && !_alive) return;
    if (_call) _call(data);
}

EventDispatcher::EventDispatcher() {
    eventList[RSEventType::eUIEvent] = {};
    eventList[RSEventType::eTriggerEvent] = {};
    EnableEventUI = true;
    EnableEventTrigger = true;
}

// Handlers of a name are called in the order they were added. Nothing filters duplicates, so a
// handler added twice is called twice and needs two removals.
void EventDispatcher::AddEventListener(RSEventType eventType, std::string_view eventName, EventHandler handler) {
    auto& names = eventList[eventType];
    auto it = names.find(eventName);
    if (it == names.end()) it = names.emplace(std::string(eventName), Handlers{}).first;
    it->second.push_back(std::move(handler));
}

void EventDispatcher::RemoveEventListener(RSEventType eventType, std::string_view eventName,
                                          const EventHandler& handler) {
    auto& names = eventList[eventType];
    auto it = names.find(eventName);
    if (it == names.end()) return;
    Handlers& handlers = it->second;
    // The search runs from the back, so the latest matching registration goes first and the order
    // of the rest is kept.
    for (auto h = handlers.rbegin(); h != handlers.rend(); ++h) {
        if (!h->SameAs(handler)) continue;
        // A reverse iterator's base() is one place past its element, hence the step forward. In a
        // list A, B, A the first hit is index 2, its own base() is 3, and next(h).base() is 2. The
        // break must follow, as erase invalidates h.
        handlers.erase(std::next(h).base());
        break;
    }
    // Dropping the empty list makes InvokeEvent return false for a name with no handlers left.
    if (handlers.empty()) names.erase(it);
}

void EventDispatcher::RemoveEventListenerAll(RSEventType eventType, std::string_view eventName) {
    auto& names = eventList[eventType];
    if (auto it = names.find(eventName); it != names.end()) names.erase(it);
}

bool EventDispatcher::InvokeEvent(RSEventType eventType, std::string_view eventName, const std::any& data) {
    auto& names = eventList[eventType];
    auto it = names.find(eventName);
    if (it == names.end()) {
        if (EnableLog) engine::Debug::Log("DispatchEvent Failed:" + std::string(eventName));
        return false;
    }
    // Handlers may add or remove handlers of this name; this call keeps the set it started with.
    const Handlers handlers = it->second;
    // Looping over the copy lets a handler erase this name from the map. A handler removed during
    // the loop still gets this call, and one added waits for the next.
    for (const EventHandler& handler : handlers) handler(data);
    if (EnableLog) engine::Debug::Log("DispatchEvent Success:" + std::string(eventName));
    // True means the name had a list; guarded handlers in it may all have been skipped.
    return true;
}

void EventDispatcher::AddListenerUI(std::string_view eventName, EventHandler handler) {
    AddEventListener(RSEventType::eUIEvent, eventName, std::move(handler));
}
void EventDispatcher::RemoveListenerUI(std::string_view eventName, const EventHandler& handler) {
    RemoveEventListener(RSEventType::eUIEvent, eventName, handler);
}
void EventDispatcher::RemoveListenerUIAll(std::string_view eventName) {
    RemoveEventListenerAll(RSEventType::eUIEvent, eventName);
}
void EventDispatcher::InvokeUI(std::string_view eventName, const std::any& data) {
    // With the switch off the event is dropped, not queued. The switch is tested only here, so a
    // direct InvokeEvent call ignores it.
    if (EnableEventUI) InvokeEvent(RSEventType::eUIEvent, eventName, data);
}
void EventDispatcher::AddListenerTrigger(std::string_view eventName, EventHandler handler) {
    AddEventListener(RSEventType::eTriggerEvent, eventName, std::move(handler));
}
void EventDispatcher::RemoveListenerTrigger(std::string_view eventName, const EventHandler& handler) {
    RemoveEventListener(RSEventType::eTriggerEvent, eventName, handler);
}
void EventDispatcher::RemoveListenerTriggerAll(std::string_view eventName) {
    RemoveEventListenerAll(RSEventType::eTriggerEvent, eventName);
}
void EventDispatcher::InvokeTrigger(std::string_view eventName, const std::any& data) {
    // The trigger channel has its own switch, so turning UI events off leaves these running.
    if (EnableEventTrigger) InvokeEvent(RSEventType::eTriggerEvent, eventName, data);
}

}  // namespace skorvel::waterball

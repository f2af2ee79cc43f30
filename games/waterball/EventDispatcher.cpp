/*
 * Sets up the shared bus with both channels empty and switched on, and registers a reset step that
 * puts a new bus in place, so old handlers are dropped.
 */
#include "games/waterball/EventDispatcher.h"

#include "platform/core/StaticState.h"

namespace skorvel::waterball {

std::shared_ptr<EventDispatcher> EventDispatcher::Instance = std::make_shared<EventDispatcher>();

namespace {
[[maybe_unused]] const bool kReset =
    engine::StaticState::Register([] { EventDispatcher::Instance = std::make_shared<EventDispatcher>(); });
}

EventDispatcher::EventDispatcher() {
    eventList[RSEventType::eUIEvent] = {};
    eventList[RSEventType::eTriggerEvent] = {};
    EnableEventUI = true;
    EnableEventTrigger = true;
}

}  // namespace skorvel::waterball

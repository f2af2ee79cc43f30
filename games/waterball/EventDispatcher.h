#pragma once
// WaterBall's event bus: a UI channel and a trigger channel of named events. One bus serves one
// visit of the game: the hub makes a fresh one before the scene "main" starts and drops it on the
// way back.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace skorvel::waterball {

enum class RSEventType { eUIEvent = 0, eTriggerEvent = 1 };

class EventDispatcher {
public:
    // Every handler under one name, in the order they were added.
    using EventHandler = std::vector<std::function<void(const std::any& data)>>;

    // The bus in use; the class starts with one, the hub replaces it on each visit.
    static std::shared_ptr<EventDispatcher> Instance;

    EventDispatcher();

    bool EnableEventUI = false;
    bool EnableEventTrigger = false;
    std::map<RSEventType, std::map<std::string, EventHandler>> eventList;
};

}  // namespace skorvel::waterball

#pragma once
// WaterBall's event bus: a UI channel and a trigger channel of named events carrying one untyped
// payload. Handlers run at once, in the order they were added, on the raiser's call. One bus serves
// one visit of the game: the hub makes a fresh one before the scene "main" starts and drops it on
// the way back, so no registration of an earlier visit is ever heard again.
#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

namespace skorvel::waterball {

enum class RSEventType { eUIEvent = 0, eTriggerEvent = 1 };

// One handler: a call and the identity it is removed by, (owner, member) for a member handler. A
// handler owned by an engine object is skipped once that object is gone, so a scene object that
// never removed itself is not called after its scene.
class EventHandler {
public:
    using Call = std::function<void(const std::any& data)>;

    EventHandler() = default;
    // A free handler, removed by the same key.
    EventHandler(const void* key, Call call) : _owner(key), _call(std::move(call)) {}
    template <class T>
    EventHandler(T* owner, void (T::*method)(const std::any&)) : _owner(owner) {
        static_assert(sizeof(method) <= kMethodBytes);
        std::memcpy(_method.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<engine::Object, T>) _alive = engine::Ref<engine::Object>(owner);
        _guarded = std::is_base_of_v<engine::Object, T>;
        _call = [owner, method](const std::any& data) { (owner->*method)(data); };
    }

    void operator()(const std::any& data) const;
    bool SameAs(const EventHandler& other) const { return _owner == other._owner && _method == other._method; }

private:
    static constexpr size_t kMethodBytes = 2 * sizeof(void*);
    const void* _owner = nullptr;
    std::array<unsigned char, kMethodBytes> _method{};
    engine::Ref<engine::Object> _alive;
    bool _guarded = false;
    Call _call;
};

class EventDispatcher {
public:
    // Every handler under one name, in the order they were added.
    using Handlers = std::vector<EventHandler>;

    // The bus in use; the class starts with one, the hub replaces it on each visit.
    static std::shared_ptr<EventDispatcher> Instance;
    // Logs each dispatch when set; nothing in the game sets it.
    static bool EnableLog;

    EventDispatcher();

    bool EnableEventUI = false;
    bool EnableEventTrigger = false;
    std::map<RSEventType, std::map<std::string, Handlers, std::less<>>> eventList;

    void AddEventListener(RSEventType eventType, std::string_view eventName, EventHandler handler);
    // Removes the last-added occurrence; an absent name or handler is ignored.
    void RemoveEventListener(RSEventType eventType, std::string_view eventName, const EventHandler& handler);
    void RemoveEventListenerAll(RSEventType eventType, std::string_view eventName);
    // False when nobody listens. A handler's exception stops the rest and reaches the raiser.
    bool InvokeEvent(RSEventType eventType, std::string_view eventName, const std::any& data);

    void AddListenerUI(std::string_view eventName, EventHandler handler);
    void RemoveListenerUI(std::string_view eventName, const EventHandler& handler);
    void RemoveListenerUIAll(std::string_view eventName);
    void InvokeUI(std::string_view eventName, const std::any& data = {});
    void AddListenerTrigger(std::string_view eventName, EventHandler handler);
    void RemoveListenerTrigger(std::string_view eventName, const EventHandler& handler);
    void RemoveListenerTriggerAll(std::string_view eventName);
    void InvokeTrigger(std::string_view eventName, const std::any& data = {});
};

// The game's event names; each string equals its constant's name.
struct EventNameList {
    static constexpr const char* eEventNone = "eEventNone";
    static constexpr const char* Event_RefreshGameState = "Event_RefreshGameState";
    static constexpr const char* Event_StartGeneratorFlowObj = "Event_StartGeneratorFlowObj";
    static constexpr const char* Event_OnDrawingLine = "Event_OnDrawingLine";
    static constexpr const char* Event_TouchPosition = "Event_TouchPosition";
    static constexpr const char* Event_StartTouch = "Event_StartTouch";
    static constexpr const char* Event_EndTouch = "Event_EndTouch";
    static constexpr const char* Event_RotatePaint = "Event_RotatePaint";
    static constexpr const char* OnViewVideo = "OnViewVideo";
    static constexpr const char* Event_OnShowPromptFinger = "Event_OnShowPromptFinger";
    static constexpr const char* Event_RefreshLevelItem = "Event_RefreshLevelItem";
    static constexpr const char* Event_SelectItemID = "Event_SelectItemID";
    static constexpr const char* Event_SelectWaterColorChange = "Event_SelectWaterColorChange";
    static constexpr const char* Event_GoldChange = "Event_GoldChange";
};

// The payload of "OnViewVideo".
enum class VideoCallBack { Start = 0, End = 1, Fail = 2, Reward = 3, Close = 4 };

// The bus of this visit, or null between visits. Listeners removed on a missing bus are simply
// dropped with it.
inline EventDispatcher* Bus() { return EventDispatcher::Instance.get(); }

}  // namespace skorvel::waterball

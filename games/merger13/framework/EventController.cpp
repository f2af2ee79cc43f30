/*
 * Runs the controllers placed one or two levels below this object. Awake registers them, collects
 * the hooks they offer, lets listeners subscribe and then wakes them; Start, Update and
 * FixedUpdate walk the lists made there. Events take a separate path: ListenEvent files a handler
 * under the event's instance id, and RaiseEvent calls the handlers for that id before it returns.
 */
#include "games/merger13/framework/EventController.h"

#include "games/merger13/framework/CameraHelper.h"
#include "games/merger13/framework/Controllers.h"
#include "platform/core/Application.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace skorvel::merger13 {

int64_t EventController::UpdateStep = 0;

namespace {

constexpr int kFrameRate = 60;

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { EventController::UpdateStep = 0; });

// Registers only the first IController on an active object; a second one on the same object is not
// reached.
void LocateOn(const engine::GameObject& go) {
    if (!go.activeSelf()) return;
    for (const auto& component : go.components())
        if (auto* controller = dynamic_cast<IController*>(component.get())) {
            controller->LocateController();
            return;
        }
}

}  // namespace

EventsList::EventsList() : engine::Object("EventsList") {
    // Each row ties a member to its asset's name. An event added to the header needs a row here
    // too, or its pointer stays null.
    for (auto [field, name] : std::initializer_list<std::pair<std::shared_ptr<EventObject>*, const char*>>{
             {&NONE, "NONE"},
             {&GAME_INIT, "GAME_INIT"},
             {&GAME_RESTART, "GAME_RESTART"},
             {&GAME_OVER, "GAME_OVER"},
             {&GAME_GET_TARGET, "GAME_GET_TARGET"},
             {&PLAY_CLICK, "PLAY_CLICK"},
             {&PLAY_UNDO, "PLAY_UNDO"},
             {&PLAY_BREAK_ONE, "PLAY_BREAK_ONE"},
             {&UI_PAUSE, "UI_PAUSE"},
             {&UI_RESUME, "UI_RESUME"},
             {&UI_MORE_STAR_YES, "UI_MORE_STAR_YES"},
             {&UI_MORE_STAR_NO, "UI_MORE_STAR_NO"},
             {&UI_SOUND, "UI_SOUND"},
             {&UI_RESTART, "UI_RESTART"},
             {&UI_SHARE, "UI_SHARE"},
             {&UI_RATE, "UI_RATE"},
             {&UI_LEADER_BOARD, "UI_LEADER_BOARD"},
             {&UI_NEW_TARGET_OK, "UI_NEW_TARGET_OK"},
         })
        *field = std::make_shared<EventObject>(name);
}

void EventController::ListenEvent(const EventObject& gameEvent, EventHandler onEvent) {
    m_DictEvents[gameEvent.GetInstanceID()].push_back(std::move(onEvent));
}

void EventController::ListenEvent(std::initializer_list<const EventObject*> gameEvents, const EventHandler& onEvent) {
    for (const EventObject* gameEvent : gameEvents) ListenEvent(*gameEvent, onEvent);
}

void EventController::ListenEvent(const EventHandler& onEvent, std::initializer_list<const EventObject*> gameEvents) {
    ListenEvent(gameEvents, onEvent);
}

void EventController::RaiseEvent(const EventObject& gameEvent, const EventParam& param) {
    const auto it = m_DictEvents.find(gameEvent.GetInstanceID());
    if (it == m_DictEvents.end()) return;
    // The reference holds even if a handler subscribes to a new event, since unordered_map does
    // not move its elements on a rehash. The loop uses an index and rereads size() because
    // push_back invalidates deque iterators.
    const std::deque<EventHandler>& handlers = it->second;
    for (size_t i = 0; i < handlers.size(); ++i) handlers[i](param);
}

void EventController::LocateController() {
    Controllers::Add(this);
    Controllers::Add(m_EventsList.get());
    // The child lists are copied so that a controller changing the hierarchy while it registers
    // does not upset the loops. An inactive child is passed over, but its own children are still
    // visited.
    const std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children) {
        LocateOn(child->gameObject());
        const std::vector<engine::Transform*> grandchildren = child->children();
        for (engine::Transform* grandchild : grandchildren) LocateOn(grandchild->gameObject());
    }
}

void EventController::Awake() {
    LocateController();
    CameraHelper::SetMainCam(engine::Camera::main());
    UpdateStep = 0;
    // Collected once: a controller inactive at this point gets no callbacks later, while one that
    // goes inactive afterwards is skipped only until it is active again.
    m_Listeners = GetEventArray<IEventListener>();
    m_AwakeEvents = GetEventArray<IEventAwake>();
    m_StartEvents = GetEventArray<IEventStart>();
    m_UpdateEvents = GetEventArray<IEventUpdate>();
    m_FixedUpdateEvents = GetEventArray<IEventFixedUpdate>();
    engine::Application::SetTargetFrameRate(kFrameRate);
    for (const auto& listener : m_Listeners)
        if (IEventListener* hook = listener.Active(); hook && m_EventsList) hook->SetListenEvents(*this, *m_EventsList);
    // Runs after the subscriptions, so an event raised from a BehaviourAwake reaches the listeners
    // whatever the order of the children.
    for (const auto& awake : m_AwakeEvents)
        if (IEventAwake* hook = awake.Active()) hook->BehaviourAwake();
}

void EventController::Start() {
    for (const auto& start : m_StartEvents)
        if (IEventStart* hook = start.Active()) hook->BehaviourStart();
}

void EventController::Update() {
    const float deltaTime = engine::Time::deltaTime();
    for (const auto& update : m_UpdateEvents)
        if (IEventUpdate* hook = update.Active()) hook->BehaviourUpdate(deltaTime);
}

void EventController::FixedUpdate() {
    ++UpdateStep;
    const float step = engine::Time::fixedDeltaTime();
    for (const auto& fixed : m_FixedUpdateEvents)
        if (IEventFixedUpdate* hook = fixed.Active()) hook->BehaviourFixedUpdate(step);
}

}  // namespace skorvel::merger13

#pragma once
// What a controller below the EventController may offer; each implements the ones it needs. The
// EventController registers, subscribes, wakes and starts them in the order of the scene hierarchy.
namespace skorvel::merger13 {

class EventController;
class EventsList;

class IController {
public:
    virtual ~IController() = default;
    // Registers the controller (and any asset it owns) in Controllers.
    virtual void LocateController() = 0;
};

class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual void SetListenEvents(EventController& controller, const EventsList& events) = 0;
};

class IEventBehaviour {
public:
    virtual ~IEventBehaviour() = default;
    // Whether the controller's own object is active (its own flag, not the hierarchy's).
    virtual bool IsActive() = 0;
};

class IEventAwake {
public:
    virtual ~IEventAwake() = default;
    virtual void BehaviourAwake() = 0;
};

class IEventStart {
public:
    virtual ~IEventStart() = default;
    virtual void BehaviourStart() = 0;
};

class IEventUpdate {
public:
    virtual ~IEventUpdate() = default;
    virtual void BehaviourUpdate(float deltaTime) = 0;
};

class IEventFixedUpdate {
public:
    virtual ~IEventFixedUpdate() = default;
    virtual void BehaviourFixedUpdate(float deltaTime) = 0;
};

}  // namespace skorvel::merger13

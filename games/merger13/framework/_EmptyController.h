#pragma once
// The pattern every controller follows: it registers itself, subscribes its handlers and reports
// whether its object is active.
#include "games/merger13/framework/IController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace skorvel::merger13 {

class _EmptyController : public engine::Behaviour,
                         public IController,
                         public IEventListener,
                         public IEventBehaviour,
                         public IEventStart {
public:
    void LocateController() override;
    void SetListenEvents(EventController& controller, const EventsList& events) override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void BehaviourStart() override {}
};

}  // namespace skorvel::merger13

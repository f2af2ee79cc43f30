#pragma once
// The game's test switches: with test mode on, the test controls show, the log stays on and the
// first play aims at the test target. Without it the engine's log follows the editor setting, so on
// a device logging is off for the rest of the app run.
#include "games/merger13/framework/IController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/GameObject.h"

namespace skorvel::merger13 {

class DebugController : public engine::Behaviour,
                        public IController,
                        public IEventListener,
                        public IEventBehaviour,
                        public IEventStart {
public:
    bool m_IsTestMode = false;
    engine::Ref<engine::GameObject> m_TestGameOver, m_TestGetTarget;

    void LocateController() override;
    void SetListenEvents(EventController& controller, const EventsList& events) override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void BehaviourStart() override;
};

}  // namespace skorvel::merger13

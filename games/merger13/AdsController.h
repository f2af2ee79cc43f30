#pragma once
// Connects the game to the hub's ad layer: every restart is one interstitial opportunity, and a
// new board asks the services for the bottom banner.
#include "games/merger13/framework/IController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace skorvel::merger13 {

class AdsController : public engine::Behaviour,
                      public IController,
                      public IEventListener,
                      public IEventBehaviour,
                      public IEventStart {
public:
    void LocateController() override;
    void SetListenEvents(EventController& controller, const EventsList& events) override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void BehaviourStart() override {}

    void ShowAdsEndGame();
    void RestartGame();
};

}  // namespace skorvel::merger13

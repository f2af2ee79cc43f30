#pragma once
// The full-screen tap area: a tap starts a loaded game and, once a game over has lasted long
// enough, asks the hub for an interstitial and restarts.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/EventHandlers.h"

namespace skorvel::GameFramework {

class GameScreenButton : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    bool handleRestart = false;
    bool ignoreNextDown = false;
    static engine::Event<> onDown;

    static GameScreenButton* Instance() { return instance.Get(); }

    void TriggerDown();
    void OnPointerDown(engine::PointerEventData& eventData) override;

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<GameScreenButton> instance;
};

}  // namespace skorvel::GameFramework

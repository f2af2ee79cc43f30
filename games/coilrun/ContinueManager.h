#pragma once
// Coilrun's continue after game over; the ad layer's Coilrun reward and its closed-without-reward
// call land here.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace skorvel::coilrun {

class ContinueManager : public engine::Behaviour {
public:
    static engine::Event<> onContinue;
    static engine::Event<> onGameOverConfirmed;

    static ContinueManager* Instance() { return instance.Get(); }

    int continuesUsed = 0;
    bool countdownRunning = false;
    bool isGameOver = false;

    void Awake() override;
    void OnDestroy() override;

    // Rewarded-video target.
    void Continue();
    // A rewarded video closed without a reward.
    void OnGameOverConfirmed();

private:
    static engine::Ref<ContinueManager> instance;
};

}  // namespace skorvel::coilrun

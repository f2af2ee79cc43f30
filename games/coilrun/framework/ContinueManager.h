#pragma once
// One continue per game by rewarded video: a game over opens a five-second offer; taking it asks
// the hub's ad layer for a video, whose reward comes back as Continue(). Without a continue the
// game over is confirmed, which the ad and rate placements wait for.
#include "games/coilrun/framework/Game.h"
#include "games/coilrun/framework/Menus.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace engine {
class Text;
}

namespace skorvel::OruActivation {
class Activator;
}

namespace skorvel::GameFramework::SimpleGame {

class ContinueManager : public GameBehaviour {
public:
    int maxContinueByPlay = 1;
    float continueCountdownDuration = 5.0f;
    bool continueCountdownInProgress = false;
    float continueCountdownRemainingTime = 0.0f;
    int continueUsedThisPlay = 0;

    static engine::Event<> onContinue;
    static engine::Event<bool> onContinueCountdownToggle;
    static engine::Event<> onGameOverConfirmed;

    static ContinueManager* Instance() { return instance.Get(); }
    float CountdownRemainingTime() const { return continueCountdownRemainingTime; }
    // With no ad manager in the scene a continue is free; otherwise a video must be there.
    bool CanContinue() const;

    // The rewarded video paid out (the hub's ad layer calls it for game index 7).
    void Continue();
    // The game over is final; the hub's ad layer also calls it when a video closed without reward.
    void OnGameOverConfirmed();
    void AskForContinue();
    void StopCountdown();
    void OnRewardedAdEnd(bool success);

    void OnAwake() override;
    void OnAwakeEnd() override;
    void OnLoadGame() override;
    void OnLoadGameEnd() override;
    void OnGameOver() override;
    void Update() override;

private:
    void CloseOffer();
    static engine::Ref<ContinueManager> instance;
};

class ContinueButton : public MenuButton {
public:
    void OnClick() override;
    std::string HandlerName() const override { return "ContinueButton.OnClick"; }
};

// The offer's seconds, rounded up.
class CountdownCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textComponent;
    void Update() override;
};

// Group 1 while the offer is open, group 0 otherwise.
class ActivatorController_Continue : public engine::Behaviour {
public:
    engine::Ref<OruActivation::Activator> activator;
    void Awake() override;
    void OnDestroy() override;
    void OnToggle(bool open);
};

}  // namespace skorvel::GameFramework::SimpleGame

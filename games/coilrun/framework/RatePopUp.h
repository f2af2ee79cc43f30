#pragma once
// The in-game rate popup with five stars, and the placements that report ad and rate
// opportunities after a game over.
#include <vector>

#include "games/coilrun/framework/Game.h"
#include "games/coilrun/framework/Menus.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace skorvel::OruActivation {
class Activator;
}

namespace skorvel::GameFramework::SimpleGame::Rate {

class RatePopUp : public engine::Behaviour {
public:
    bool debug_startOpened = false;
    engine::Ref<OruActivation::Activator> activator;
    bool awaken = false;
    bool open = false;

    bool IsOpen() const { return open; }
    void Open();
    void Close() { _Open(false); }
    // Closed by the player: the rate policy may let an interstitial opportunity through now.
    void RateEnd();
    void _Open(bool value);

    void Awake() override;
    void OnDisable() override;
};

class OpenRatePopUp : public engine::Behaviour {
public:
    engine::Ref<RatePopUp> popUp;
    void Start() override;
    void OnDestroy() override;
    void OnAskToRate();

private:
    bool subscribed = false;
};

// Does nothing for its first seconds, so a tap meant for the game does not dismiss it.
class CloseRatePopUp : public MenuButton {
public:
    engine::Ref<RatePopUp> popUp;
    float canCloseDelay = 2.0f;
    float elapsedTimeSinceEnable = 0.0f;
    bool canClose = false;

    void OnClick() override;
    std::string HandlerName() const override { return "CloseRatePopUp.OnClick"; }
    void OnEnable() override;
    void Update() override;
};

class Star;

class Stars : public engine::Behaviour {
public:
    engine::Ref<RatePopUp> popUp;
    std::vector<engine::Ref<Star>> stars;
    float rateValidationDelay = 0.5f;
    bool selected = false;
    int selectStarsCount = 0;

    void Select(Star* star);
    void RateValidation();
    void OnEnable() override;
};

class SelectStarButton;

class Star : public engine::Behaviour {
public:
    static bool starsSelectionInProgress;
    engine::Ref<Stars> stars;
    engine::Ref<SelectStarButton> selectStarButton;

    bool Selected() const;
    void SetSelected(bool value);
};

class SelectStarButton : public ToggleButton {
public:
    engine::Ref<Star> star;
    void OnValueChange(bool value) override;
    void OnEnable() override;
    void OnDisable() override;
};

class RateOpportunityOnGameOverConfirmed : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnGameOverConfirmed();
};

}  // namespace skorvel::GameFramework::SimpleGame::Rate

namespace skorvel::GameFramework::SimpleGame::Ads {

class InterstitialPlacementOnGameOverConfirmed : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnGameOverConfirmed();
};

}  // namespace skorvel::GameFramework::SimpleGame::Ads

namespace skorvel::GameFramework::Ads {

// Reports at every game over, before any continue is decided.
class InterstitialPlacementAtGameOver : public GameBehaviour {
public:
    void OnGameOver() override;
};

}  // namespace skorvel::GameFramework::Ads

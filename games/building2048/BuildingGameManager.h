#pragma once
// The game's start-up step. Its creation, inside the creation of the play scene's manager, brings
// up the services in a fixed order: language, player record, play flags, music. The loading
// overlay blocks input (and the back key) while a screen rebuilds the game.
#include "platform/core/Component.h"

namespace skorvel::building2048 {

class BuildingGameManager : public engine::Behaviour {
public:
    static engine::Ref<BuildingGameManager> _sharedInstance;
    static BuildingGameManager* GetSharedInstance();

    // Kept for a purchase flow the game does not have.
    bool GetIsPurchaising() const { return _isPurchasing; }
    void SetIsPurchasing(bool purchasing) { _isPurchasing = purchasing; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool _isPurchasing = false;
};

class LoadingUIController : public engine::Behaviour {
public:
    static engine::Ref<LoadingUIController> _sharedInstance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetOnOffLoadingUI(bool isOn);
    // The back key leaves the overlay up.
    void BackButtonEvent();
    // Raises and lowers the scene's overlay, if it has one.
    static void Show(bool isOn) {
        if (LoadingUIController* overlay = _sharedInstance.Get()) overlay->SetOnOffLoadingUI(isOn);
    }

private:
    bool _raised = false;
};

}  // namespace skorvel::building2048

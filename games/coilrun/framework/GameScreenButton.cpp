#include "games/coilrun/framework/GameScreenButton.h"

#include "games/coilrun/framework/Game.h"
#include "games/coilrun/framework/SingletonSlot.h"
#include "platform/core/StaticState.h"
#include "platform/input/Input.h"
#include "shell/ads/AdsAll.h"

namespace skorvel::GameFramework {

engine::Ref<GameScreenButton> GameScreenButton::instance;
engine::Event<> GameScreenButton::onDown;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { GameScreenButton::onDown.Clear(); });
}

void GameScreenButton::Awake() {
    if (!oru::ClaimInstance(instance, this)) return;
    // A finger carried over from the previous screen is not a tap on this one.
    bool fingerHeld = false;
    if (engine::Input::touchCount() > 0) {
        const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
        fingerHeld = phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled;
    }
    ignoreNextDown = fingerHeld || engine::Input::GetMouseButton(0);
}

void GameScreenButton::OnDestroy() { oru::ReleaseInstance(instance, this); }

void GameScreenButton::OnPointerDown(engine::PointerEventData&) { TriggerDown(); }

void GameScreenButton::TriggerDown() {
    if (ignoreNextDown) {
        ignoreNextDown = false;
        return;
    }
    Game* game = Game::Instance();
    if (!game) {
        engine::Debug::LogWarning("GameScreenButton: the scene has no Game");
        return;
    }
    if (handleRestart && game->CanRestart()) {
        // The restart goes on at once; the hub decides on its own whether anything shows.
        if (AdsAll* ads = AdsAll::Instance.Get()) ads->ShowInterstitial();
        game->Restart();
    } else if (!game->IsGameStarted()) {
        game->GameStart();
    }
    onDown();
}

}  // namespace skorvel::GameFramework

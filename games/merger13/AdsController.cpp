/*
 * Turns two game events into outside calls: GAME_INIT asks the services for the bottom banner, and
 * UI_RESTART requests an interstitial before GAME_RESTART goes out.
 */
#include "games/merger13/AdsController.h"

#include "games/merger13/framework/Controllers.h"
#include "games/merger13/framework/EventController.h"
#include "games/merger13/framework/ServicesManager.h"
#include "shell/ads/AdsAll.h"

namespace skorvel::merger13 {

void AdsController::LocateController() { Controllers::Add(this); }

void AdsController::SetListenEvents(EventController& controller, const EventsList& events) {
    controller.ListenEvent(*events.GAME_INIT, [](EventParam) { ServicesManager::Instance()->ShowBannerBot(); });
    controller.ListenEvent(*events.UI_RESTART, [this](EventParam) { ShowAdsEndGame(); });
}

void AdsController::ShowAdsEndGame() {
    // The game goes on at once; the ad layer decides whether anything shows.
    if (AdsAll::Instance) AdsAll::Instance->ShowInterstitial();
    RestartGame();
}

// The event controller is looked up on each call, and without one no event is raised. EventsList
// must be registered whenever it exists.
void AdsController::RestartGame() {
    if (auto* events = Controllers::Get<EventController>())
        events->RaiseEvent(*Controllers::Get<EventsList>()->GAME_RESTART, EventParam(&gameObject()));
}

}  // namespace skorvel::merger13

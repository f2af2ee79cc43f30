#include "games/merger13/framework/_EmptyController.h"

#include "games/merger13/framework/Controllers.h"
#include "games/merger13/framework/EventController.h"

namespace skorvel::merger13 {

void _EmptyController::LocateController() { Controllers::Add(this); }

void _EmptyController::SetListenEvents(EventController& controller, const EventsList& events) {
    // One handler object, made once and shared by every instance.
    static const EventHandler doNothing = [](EventParam) {};
    controller.ListenEvent(*events.GAME_INIT, doNothing);
}

}  // namespace skorvel::merger13

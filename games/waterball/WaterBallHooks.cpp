#include "games/waterball/WaterBallHooks.h"

#include <memory>

#include "games/waterball/PlayView.h"
#include "games/waterball/Register.h"
#include "games/waterball/framework/EventDispatcher.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"

namespace skorvel::waterball {

namespace {

// The rewarded video asked for by the hint button grants the hint; with the scene gone it is dropped.
void Prompt() {
    if (PlayView* view = PlayView::_current.Get()) view->OnRewardPrompt();
}

// Every visit starts on a fresh bus, so no registration of an earlier visit is heard again.
void NewBus() { EventDispatcher::Instance = std::make_shared<EventDispatcher>(); }

// The scene's views and cups still remove their listeners as they go; on no bus that is nothing.
void LeaveGame() {
    EventDispatcher::Instance = nullptr;
    RestoreWorldSettings();
}

}  // namespace

void RegisterWaterBallHooks() {
    SetGameHooks(MainAll::_PlayWater, {.reward = Prompt, .backCleanup = LeaveGame, .launch = NewBus});
}

}  // namespace skorvel::waterball

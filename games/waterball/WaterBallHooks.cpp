#include "games/waterball/WaterBallHooks.h"

#include <memory>

#include "games/waterball/EventDispatcher.h"
#include "games/waterball/PlayView.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "shell/OwnedKeys.h"

namespace skorvel::waterball {

namespace {

void Prompt() {
    if (PlayView* view = PlayView::_current.Get()) view->OnRewardPrompt();
}

// Every visit starts on a fresh bus, so no registration of an earlier visit is heard again.
void NewBus() { EventDispatcher::Instance = std::make_shared<EventDispatcher>(); }
void DropBus() { EventDispatcher::Instance = nullptr; }

}  // namespace

void RegisterWaterBallHooks() {
    RegisterOwnedKeyPrefixes({"LevelCrownCount_", "LevelEnterLevel_", "MaxUnLockLevel_", "NowSelectLevel_",
                              "Player_Gold_", "Player_IsHave_", "Option_Sound_", "SelectedOnce_"});
    SetGameHooks(MainAll::_PlayWater, {.reward = Prompt, .backCleanup = DropBus, .launch = NewBus});
}

}  // namespace skorvel::waterball

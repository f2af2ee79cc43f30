#include "app/Games.h"

#include "games/balldown/Register.h"
#include "games/building2048/Register.h"
#include "games/coilrun/CoilrunHooks.h"
#include "games/fireball/Register.h"
#include "games/merger13/Merger13Hooks.h"
#include "games/skorvel/Register.h"
#include "games/waterball/Register.h"
#include "games/zib/ZibHooks.h"
#include "shell/OwnedKeys.h"
#include "shell/ShellScenes.h"

namespace skorvel {

// The start-up scenes and the hub first (build index 0 is the splash), then each game's scenes
// and the hooks the shell calls by game index.
void RegisterGames() {
    RegisterShell();
    game::RegisterSkorvel();
    fireball::RegisterFireBall();
    waterball::RegisterWaterBall();
    zib::RegisterZibHooks();
    coilrun::RegisterCoilrun();
    merger13::RegisterMerger13();
    balldown::RegisterBallDown();
    building2048::RegisterBuilding2048();
}

}  // namespace skorvel

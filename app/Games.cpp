#include "app/Games.h"

#include "games/balldown/Register.h"
#include "games/building2048/Register.h"
#include "games/coilrun/CoilrunHooks.h"
#include "games/merger13/Merger13Hooks.h"
#include "games/skorvel/Register.h"
#include "games/waterball/WaterBallHooks.h"
#include "games/zib/ZibHooks.h"
#include "shell/OwnedKeys.h"
#include "shell/ShellScenes.h"

namespace skorvel {

// The start-up scenes and the hub first (build index 0 is the splash), then each game's scenes
// and the hooks the shell calls by game index.
void RegisterGames() {
    RegisterShell();
    game::RegisterSkorvel();
    waterball::RegisterWaterBallHooks();
    zib::RegisterZibHooks();
    coilrun::RegisterCoilrun();
    merger13::RegisterMerger13Hooks();
    balldown::RegisterBallDown();
    building2048::RegisterBuilding2048();
    // The keys of the games not built yet; each moves to its game's registration when it lands.
    RegisterOwnedKeys({"CurrentLevel", "BestScore", "Gem", "SelectedCannon", "Haptic", "HapticStatus",
                       "FirstDateTime", "LastDateTime", "PlayDaysInRow", "Lives", "FirstTimeGameOpen",
                       "FirstTimer_Gem", "NearMissCounter", "GetDestroyedCounter", "GameTimes_Intersti"});
    RegisterOwnedKeyPrefixes({"Unlock_Cannon_"});
}

}  // namespace skorvel

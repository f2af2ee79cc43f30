#include "games/zib/ZibHooks.h"

#include "games/zib/GameScript.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "shell/OwnedKeys.h"

namespace skorvel::zib {

namespace {

void Revive() {
    if (GameScript* game = GameScript::_current.Get()) game->Revive();
}

}  // namespace

void RegisterZibHooks() {
    RegisterOwnedKeys({"reset", "best", "rubies", "ball", "tile", "useNightTheme", "sound", "words",
                       "wordsCollected", "currentBonusWord", "currentBonusWordProgress",
                       "giftProgressCounter", "NextWordTime", "ratedGame"});
    SetGameHooks(MainAll::_PlayZib, {.reward = Revive});
}

}  // namespace skorvel::zib

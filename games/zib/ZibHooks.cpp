#include "games/zib/ZibHooks.h"

#include "games/zib/GameScript.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"

namespace skorvel::zib {

namespace {

void Revive() {
    if (GameScript* game = GameScript::_current.Get()) game->Revive();
}

}  // namespace

void RegisterZibHooks() { SetGameHooks(MainAll::_PlayZib, {.reward = Revive}); }

}  // namespace skorvel::zib

/*
 * Hands the shell this game's key names and a reward callback that looks up UIProc when called and
 * does nothing without one.
 */
#include "games/balldown/BallDownHooks.h"

#include "games/balldown/UIProc.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "shell/OwnedKeys.h"

namespace skorvel::balldown {

namespace {

void Reward() {
    if (UIProc* ui = UIProc::Instance()) ui->Reward();
}

}  // namespace

void RegisterBallDownHooks() {
    RegisterOwnedKeys({"rateus_is_showed", "init_ads_delay", "instagram_pressed", "quality_test"});
    SetGameHooks(MainAll::_PlayBallDwon, {.reward = Reward});
}

}  // namespace skorvel::balldown

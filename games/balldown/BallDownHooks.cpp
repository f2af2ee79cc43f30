#include "games/balldown/BallDownHooks.h"

#include "games/balldown/UIProc.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"

namespace skorvel::balldown {

namespace {

void Reward() {
    if (UIProc* ui = UIProc::Instance()) ui->Reward();
}

}  // namespace

void RegisterBallDownHooks() { SetGameHooks(MainAll::_PlayBallDwon, {.reward = Reward}); }

}  // namespace skorvel::balldown

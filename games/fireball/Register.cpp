/*
 * Connects FireBall to the shell and the scene manager without building anything yet: scenes are
 * handed over as builder functions. The game and the pattern editor have separate entry points, so
 * registering one leaves the other's scene unregistered.
 */
#include "games/fireball/Register.h"

#include "games/fireball/HUD_Manager.h"
#include "games/fireball/Keys.h"
#include "games/fireball/Scenes.h"
#include "platform/core/Scene.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "shell/OwnedKeys.h"

namespace skorvel::fireball {

void RegisterFireBall() {
    using namespace keys;
    RegisterOwnedKeys({CurrentLevel, QualityControl, GetDestroyedCounter, SkinSet, SelectedCannon, FirstTimer_Gem, Gem,
                       BestScore, Lives, NearMissCounter, Sound, Haptic, HapticStatus, FirstTimeGameOpen, FirstDateTime,
                       LastDateTime, PlayDaysInRow, Number, NewSkinsToggle, HomeBtnToggle, AsMainMenuToggle,
                       CloudAnimToggle, FirstWorldToggle});
    // These two are given as prefixes, not as complete key names like the list above.
    RegisterOwnedKeyPrefixes({UnlockCannonPrefix, SelectedOncePrefix});
    engine::SceneManager::Register(kGamePlayScene, BuildGamePlayScene);
    // A rewarded video continues the failed sub-level; with the scene gone the reward is dropped.
    SetGameHooks(MainAll::_PlayFireBall, {.reward = [] {
                     if (CountinueScreen::instance) CountinueScreen::instance->RewardBallFire();
                 }});
}

void RegisterPatternEditor() { engine::SceneManager::Register(kPatternEditorScene, BuildPatternEditorScene); }

}  // namespace skorvel::fireball

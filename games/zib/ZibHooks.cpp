#include "games/zib/ZibHooks.h"

#include "games/zib/GameScript.h"
#include "games/zib/Scenes.h"
#include "games/zib/ZibKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "shell/OwnedKeys.h"

namespace skorvel::zib {

namespace {

// Every finished video of this game lands here, from the revive offer or from a reward screen's
// offer; the screen that is open says what it pays for.
void VideoWatched() {
    if (GameScript* game = GameScript::_current.Get()) game->OnVideoCompleted();
}

}  // namespace

void RegisterZibHooks() {
    for (std::string_view key : AllKeys()) RegisterOwnedKeys({key});
    engine::SceneManager::Register(kSceneName, BuildGameScene);
    SetGameHooks(MainAll::_PlayZib, {.reward = VideoWatched});
}

}  // namespace skorvel::zib

/*
 * Ties the game into the shell and the engine by passing them callbacks: the scene builders are
 * handed over here, not run, and the hooks wait for the shell. RegisterMerger13 ends by setting
 * the hooks itself.
 */
#include "games/merger13/Merger13Hooks.h"

#include "games/merger13/Components.h"
#include "games/merger13/Merger13Keys.h"
#include "games/merger13/Prefabs.h"
#include "games/merger13/Scenes.h"
#include "games/merger13/SkillController.h"
#include "platform/core/Scene.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "shell/OwnedKeys.h"

namespace skorvel::merger13 {

void RegisterMerger13Hooks() {
    // With the scene gone the reward is dropped.
    SetGameHooks(MainAll::_PlayMerger13, {.reward =
                                              [] {
                                                  // Looked up at reward time rather than captured, so
                                                  // the hook holds no controller from an earlier
                                                  // scene.
                                                  if (SkillController* skills = SkillController::_current.Get())
                                                      skills->OnPlayUndo();
                                              },
                                          .backCleanup = Components::ResetALl});
}

void RegisterMerger13() {
    for (const std::string& key : keys::AllKeys()) RegisterOwnedKeys({key});
    RegisterPrefabs();
    engine::SceneManager::Register(kFirstScene, BuildFirstScene);
    engine::SceneManager::Register(kGameScene, [] { BuildGameScene(); });
    RegisterMerger13Hooks();
}

}  // namespace skorvel::merger13

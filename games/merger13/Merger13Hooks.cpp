#include "games/merger13/Merger13Hooks.h"

#include "games/merger13/Components.h"
#include "games/merger13/SkillController.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"

namespace skorvel::merger13 {

namespace {

void PlayUndo() {
    if (SkillController* skills = SkillController::_current.Get()) skills->OnPlayUndo();
}

}  // namespace

void RegisterMerger13Hooks() {
    SetGameHooks(MainAll::_PlayMerger13, {.reward = PlayUndo, .backCleanup = Components::ResetALl});
}

}  // namespace skorvel::merger13

#include "games/merger13/SkillController.h"

#include "games/merger13/Components.h"
#include "platform/core/StaticState.h"

namespace skorvel::merger13 {

engine::Ref<SkillController> SkillController::_current;

namespace {
[[maybe_unused]] const bool kReset =
    engine::StaticState::Register([] { SkillController::_current = nullptr; });
}

void SkillController::Awake() { _current = this; }

void SkillController::OnPlayUndo() {
    if (Components::GameData.state != MergerGameState::PLAY || Components::GameBoard.undoCount <= 0) return;
    ++undosPlayed;
}

}  // namespace skorvel::merger13

#include "games/zib/GameScript.h"

#include "platform/core/StaticState.h"

namespace skorvel::zib {

engine::Ref<GameScript> GameScript::_current;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { GameScript::_current = nullptr; });
}

void GameScript::Awake() { _current = this; }

void GameScript::Revive() {
    if (revivePanel) revivePanel->SetActive(false);
    reviveUsed = true;
    combo = 0;
    Invoke(
        "Resume", [this] { isPlaying = true; }, kReviveSeconds);
}

}  // namespace skorvel::zib

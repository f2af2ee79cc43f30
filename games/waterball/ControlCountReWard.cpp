/*
 * Keeps the hint count in the stored preferences and switches the button between counter and video
 * sign. No copy is held here, so SetCount reads the stored value each time, and a changed count
 * shows only once SetCount runs again.
 */
#include "games/waterball/ControlCountReWard.h"

#include "games/waterball/framework/PlayerPrefsTools.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/ui/Text.h"

namespace skorvel::waterball {

engine::Ref<ControlCountReWard> ControlCountReWard::_current;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { ControlCountReWard::_current = nullptr; });
}

int ControlCountReWard::StoredCount() { return PlayerPrefsTools::GetInt(GlassVideoCount, kFreeHints); }
void ControlCountReWard::SetStoredCount(int value) { PlayerPrefsTools::SetData(GlassVideoCount, value); }

void ControlCountReWard::Awake() { _current = this; }

void ControlCountReWard::SetCount() {
    const int count = CountRewar();
    engine::GameObject* counter = _CountReward.Get();
    engine::GameObject* video = _VideoReward.Get();
    // Zero and negative counts both take this branch, so the label is only ever given a positive
    // number.
    if (count <= 0) {
        if (counter) counter->SetActive(false);
        if (video) video->SetActive(true);
        return;
    }
    if (counter) {
        counter->SetActive(true);
        if (auto* label = counter->GetComponentInChildren<engine::Text>(true)) label->SetText(std::to_string(count));
    }
    if (video) video->SetActive(false);
}

}  // namespace skorvel::waterball

#include "games/waterball/PlayView.h"

#include "platform/core/StaticState.h"

namespace skorvel::waterball {

engine::Ref<PlayView> PlayView::_current;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { PlayView::_current = nullptr; });
}

void PlayView::Awake() { _current = this; }

void PlayView::OnRewardPrompt() { StartPrompt(); }

void PlayView::StartPrompt() { isPrompting = true; }

}  // namespace skorvel::waterball

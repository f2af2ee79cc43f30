/*
 * Puts a one-line message on screen for a limited time: ShowTips reaches the toast through the
 * static instance, activates it and hands the text to Show, which starts the hiding routine.
 */
#include "shell/ads/MyTipView.h"

#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Trace.h"
#include "platform/routine/Waits.h"
#include "platform/ui/Text.h"

namespace skorvel {

engine::Ref<MyTipView> MyTipView::instance;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { MyTipView::instance = nullptr; });
}

void MyTipView::Awake() { instance = this; }

void MyTipView::Start() { gameObject().SetActive(false); }

void MyTipView::ShowTips(const std::string& text) {
    MyTipView* tip = instance.Get();
    if (!tip) return;
    // Must come before Show: Start leaves the object inactive, and the hiding routine needs an
    // active one.
    tip->gameObject().SetActive(true);
    tip->Show(text);
}

void MyTipView::Show(const std::string& text) {
    transform().SetAsLastSibling();
    if (lblText) lblText->SetText(text);
    engine::Trace::Emit("toast", {{"text", text}});
    // The first call still running hides the toast; hiding ends every routine on it.
    StartRoutine(HideLater());
}

// With messages at 0 s and 1.5 s, the second is on screen for 0.5 s.
engine::Routine MyTipView::HideLater() {
    co_await engine::WaitForSeconds(kShowSeconds);
    gameObject().SetActive(false);
}

}  // namespace skorvel

/*
 * Chooses between an English and a Chinese literal for each screen text and writes the fixed ones
 * into the UI. Every text method goes through Pick, which asks isChinese again on each call, so
 * nothing is cached and no set-up is needed. SetPermaTexts pushes the results out, using Label for
 * controls and Set for plain texts, and reaches the screens through the GameManager instance.
 */
#include "games/skorvel/LocalizationManager.h"

#include "games/skorvel/GameManager.h"
#include "games/skorvel/UIManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

namespace skorvel::game {

namespace {

std::string Pick(const char* english, const char* chinese) {
    return LocalizationManager::isChinese() ? chinese : english;
}

// A control's label is the first text beneath it.
template <class Control>
void Label(const engine::Ref<Control>& control, const std::string& text) {
    // An unassigned control, or one with no text beneath it, is skipped, so the remaining labels
    // are still written.
    if (!control) return;
    if (auto* label = control->gameObject().template GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

void Set(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// The generic, simplified and traditional settings all count, and all three get the same
// simplified texts.
bool LocalizationManager::isChinese() {
    using engine::SystemLanguage;
    const SystemLanguage language = engine::Application::systemLanguage();
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
           language == SystemLanguage::ChineseTraditional;
}

std::string LocalizationManager::RateIt() { return Pick("RATE IT!", "评分!"); }
std::string LocalizationManager::Submit() { return Pick("SUBMIT", "提交"); }
std::string LocalizationManager::NoThanks() { return Pick("No, Thanks!", "不用了, 谢谢"); }
// The markup sets the first line smaller, and U+2006 is a thin space that shifts it slightly.
std::string LocalizationManager::NoAds() { return Pick("<size=17>\u2006NO</size>\nADS", "无广告"); }
std::string LocalizationManager::RestorePurchase() { return Pick("RESTORE PURCHASE", "恢复购买"); }
std::string LocalizationManager::Vibration() { return Pick("VIBRATION", "振动"); }
std::string LocalizationManager::LetUsKnow() {
    return Pick("Let us know what went wrong and we will work on it.", "让我们知道出了什么问题，我们将继续努力。");
}
std::string LocalizationManager::SwipeToStart() { return Pick("swipe to start", "滑动开始"); }
std::string LocalizationManager::Continue() { return Pick("CONTINUE", "继续"); }
std::string LocalizationManager::MakeItBetter() { return Pick("How can we make it better?", "我们怎样才能让它变得更好?"); }
std::string LocalizationManager::EnjoyingTheGame() {
    return Pick("Enjoying the game?\n<size=40>(Select 1-5 stars)</size>", "享受比赛?\n<size=40>(选择1-5星)</size>");
}
std::string LocalizationManager::TapToRestart() { return Pick("TAP TO RESTART", "点击重启"); }
// The trailing space lets a number be appended directly, as in "STAGE " + "12".
std::string LocalizationManager::Stage() { return Pick("STAGE ", "水平 "); }
std::string LocalizationManager::Best() { return Pick("BEST", "最好"); }

void LocalizationManager::SetPermaTexts() {
    const GameManager* gm = GameManager::instance.Get();
    // Returning here leaves every label as it was, so the call has to be repeated once the UI
    // manager is set.
    if (!gm || !gm->uiManager) return;
    UIManager& ui = *gm->uiManager;
    Label(ui.btns.btn_rate, RateIt());
    Label(ui.btns.btn_submit, Submit());
    Label(ui.btns.btn_noThanks, NoThanks());
    Label(ui.btns.btn_noAds, NoAds());
    Label(ui.btns.btn_restorePurchase, RestorePurchase());
    Label(ui.slds.sld_vibration, Vibration());
    // A placeholder that is not a Text makes the cast give null, and the hint is left alone.
    if (ui.inps.inp_review)
        if (auto* placeholder = dynamic_cast<engine::Text*>(ui.inps.inp_review->placeholder())) placeholder->SetText(LetUsKnow());
    if (ui.txts.swipeText) ui.txts.swipeText->SetText(SwipeToStart());
    // Shows "CONTINUE ?", while Continue() itself stays without the question mark for other uses.
    Set(ui.txts.txt_continueQ, Continue() + " ?");
    Set(ui.txts.txt_review, MakeItBetter());
    Set(ui.txts.txt_rate, EnjoyingTheGame());
    Set(ui.txts.txt_tapToRestart, TapToRestart());
}

}  // namespace skorvel::game

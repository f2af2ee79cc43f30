/*
 * Runs the panels, the progress bar, the height marks, the continue countdown and the slow motion.
 * A panel opens or closes through setActivePanel, which starts a fade routine for each button,
 * slider, image and text it finds; these fades aim for the alphas recorded in Start, so Start has
 * to run before the first panel change. The continue panel also starts a countdown that ends in
 * closeContinuePanel, and closing the continue, restart or end panel can lead to a reset in
 * GameManager. LateUpdate fills the bar from the player's height measured against the static
 * max_Y.
 */
#include "games/skorvel/UIManager.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "games/skorvel/ExtensionMethods.h"
#include "games/skorvel/GameManager.h"
#include "games/skorvel/LevelGenerator.h"
#include "games/skorvel/LocalizationManager.h"
#include "games/skorvel/PlayerController.h"
#include "games/skorvel/SaveLoadManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/routine/Waits.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UITweens.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/MyAds.h"

namespace skorvel::game {

using engine::Time;

// Height that counts as full progress. Zero means not set yet, and LateUpdate then leaves the bar
// alone.
float UIManager::max_Y = 0.0f;

namespace {

// The constant is there only for its initializer, which registers the reset of max_Y; nothing
// reads it, hence maybe_unused.
[[maybe_unused]] const bool kStaticsRegistered = engine::StaticState::Register([] { UIManager::max_Y = 0.0f; });

constexpr const char* kStoreDetails = "https://play.google.com/store/apps/details?id=";

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void UIManager::Start() {
    // Records the alphas while they are still as laid out, since a closing fade drives them to
    // zero. Graphics already at zero are left out, so restingAlpha gives them 1; otherwise they
    // could never fade in. If a graphic is met twice, emplace keeps the first value.
    for (const auto& panel : {panels.pnl_menu, panels.pnl_inGame, panels.pnl_touch, panels.pnl_continue,
                              panels.pnl_restart, panels.pnl_rate, panels.pnl_gameEnd, panels.pnl_settings})
        if (panel)
            for (engine::Graphic* g : panel->GetComponentsInChildren<engine::Graphic>(true))
                if (g->color().a > 0.0f) _restingAlpha.emplace(g->GetInstanceID(), g->color().a);
    LocalizationManager::SetPermaTexts();
    if (SaveLoadManager::isAdmin()) {
        for (const auto& go : {fpsIndicator, buildButton, restartButton})
            if (go) go->SetActive(true);
    }
    if (SaveLoadManager::hasNoAds() && btns.btn_noAds) btns.btn_noAds->gameObject().SetActive(false);
    if (!SaveLoadManager::vibrationActive() && slds.sld_vibration) slds.sld_vibration->SetValue(0.0f);
    // Fade multiplies this delay into a wait, so a negative value becomes zero; with ads removed
    // the decline button doesn't wait at all.
    if (noThanksDelay < 0.0f || SaveLoadManager::hasNoAds()) noThanksDelay = 0.0f;
}

void UIManager::LateUpdate() {
    const GameManager* gm = GameManager::instance.Get();
    // The max_Y test also guards the division below.
    if (!gm || !gm->levelGenerator || !gm->levelGenerator->playerController || max_Y == 0.0f) return;
    const float height = gm->levelGenerator->playerController->transform().position().y;
    // Progress is squeezed into the part of the bar that was not already filled: with
    // alreadyFilled 0.3 and the player halfway up, fill is 0.3 + 0.7 * 0.5 = 0.65.
    const float fill = alreadyFilled + (1.0f - alreadyFilled) * (height / max_Y);
    fillRate = fill;
    // The bar only takes values above alreadyFilled and up to 1, while fillRate keeps the raw
    // result, which can lie outside that range.
    if (GameManager::isRunning && fill <= 1.0f && fill > alreadyFilled && imgs.img_bar) imgs.img_bar->SetFillAmount(fill);
}

void UIManager::startGameAnim() {
    if (handAnimation) handAnimation->SetActive(false);
    setActivePanel(panels.pnl_menu.Get(), false, 0.0f);
    if (MyAds::instance) MyAds::instance->Show(0);
}

// Fades the whole panel in or out; bg_a is the alpha for the image on the panel object itself and
// matters only when opening, because fade aims for zero on closing.
void UIManager::setActivePanel(engine::GameObject* panel, bool isActive, float bg_a) {
    if (!panel) return;
    if (panel == panels.pnl_continue.Get() && imgs.img_bar) {
        // The bar shows on the continue panel while it is up, and goes back to play with it.
        if (engine::Transform* holder = imgs.img_bar->transform().parent()) {
            engine::GameObject* home = isActive ? panels.pnl_continue.Get() : panels.pnl_inGame.Get();
            if (home) holder->SetParent(&home->transform(), true);
        }
    }
    const engine::Image* background = panel->GetComponent<engine::Image>();
    auto isDecline = [](const engine::GameObject& go) { return go.name() == kDeclineName; };
    // Buttons go before images on purpose: a button's image is met again in the image pass, and
    // that later fade, which has no control, replaces this tween. By then fade has already set the
    // button's interactable flag.
    for (engine::Button* b : panel->GetComponentsInChildren<engine::Button>(true)) {
        engine::Graphic* image = b->targetGraphic() ? b->targetGraphic() : b->GetComponent<engine::Image>();
        StartRoutine(fade(image, b, isActive, image ? restingAlpha(*image) : 1.0f, isDecline(b->gameObject())));
    }
    for (engine::Slider* s : panel->GetComponentsInChildren<engine::Slider>(true)) {
        // A slider without an Image of its own passes null here, and fade then switches the slider
        // at once with no tween.
        engine::Image* image = s->GetComponent<engine::Image>();
        StartRoutine(fade(image, s, isActive, image ? restingAlpha(*image) : 1.0f, false));
    }
    for (engine::Image* image : panel->GetComponentsInChildren<engine::Image>(true)) {
        const float alpha = image == background ? bg_a : restingAlpha(*image);
        StartRoutine(fade(image, nullptr, isActive, alpha, isDecline(image->gameObject())));
    }
    for (engine::Text* text : panel->GetComponentsInChildren<engine::Text>(false)) {
        const float alpha = text == txts.txt_csvCode.Get() ? kCsvCodeAlpha : restingAlpha(*text);
        const engine::Transform* parent = text->transform().parent();
        // A label carries its own name, so the parent is checked; the text on the decline button
        // thus appears together with the button.
        StartRoutine(fade(text, nullptr, isActive, alpha, parent && isDecline(parent->gameObject())));
    }
}

float UIManager::restingAlpha(const engine::Graphic& graphic) const {
    auto it = _restingAlpha.find(graphic.GetInstanceID());
    return it == _restingAlpha.end() ? 1.0f : it->second;
}

// The parameters are Refs taken by value because the routine outlives the loop that started it and
// may resume after a wait.
engine::Routine UIManager::fade(engine::Ref<engine::Graphic> graphic, engine::Ref<engine::Component> control,
                                bool isActive, float alpha, bool waitForDecline) {
    // WaitForSeconds counts scaled time, so multiplying by the time scale keeps the delay in real
    // seconds: a delay of 2 at scale 0.5 waits 1 scaled second, which is 2 real ones. The tween
    // length below is scaled for the same reason.
    if (isActive && waitForDecline) co_await engine::WaitForSeconds(noThanksDelay * Time::timeScale());
    // The element itself: a button's or slider's component, else the graphic.
    engine::Behaviour* element = control ? dynamic_cast<engine::Behaviour*>(control.Get()) : graphic.Get();
    if (auto* selectable = dynamic_cast<engine::Selectable*>(element)) selectable->SetInteractable(isActive);
    // Enabled before the tween so a fade-in can be seen; on closing, the flag is cleared only when
    // the tween completes, so the fade-out can be seen too.
    if (isActive && element) element->SetEnabled(true);
    if (!graphic) {
        if (element) element->SetEnabled(isActive);
        co_return;
    }
    engine::Color target = graphic->color();
    target.a = isActive ? alpha : 0.0f;
    engine::Ref<engine::Behaviour> keep = element;
    // A newer fade of the same graphic replaces this one; a replaced fade leaves the flags alone.
    engine::Tweens::Kill(graphic.Get());
    engine::ColorTween(*graphic, target, kFadeSeconds * Time::timeScale()).OnComplete([keep, isActive] {
        if (keep) keep->SetEnabled(isActive);
    });
}

void UIManager::resetFillAmount() {
    fillRate = alreadyFilled;
    if (imgs.img_bar) imgs.img_bar->SetFillAmount(alreadyFilled);
}

// The two ends of the bar show i and i + 1, but the stage texts use the saved level, not i.
void UIManager::setLevelTexts(int i) {
    SetText(txts.txt_lvlStart, std::to_string(i));
    SetText(txts.txt_lvlEnd, std::to_string(i + 1));
    const std::string stage = LocalizationManager::Stage() + std::to_string(SaveLoadManager::getLevel());
    SetText(txts.txt_continueStage, stage);
    SetText(txts.txt_restartStage, stage);
    if (txts.txt_welcome) txts.txt_welcome->SetText(stage);
    const GameManager* gm = GameManager::instance.Get();
    if (gm && gm->levelGenerator) SetText(txts.txt_csvCode, gm->levelGenerator->levelNumber);
}

void UIManager::setWelcomeTextHeight(float f) {
    if (!txts.txt_welcome) return;
    engine::Transform& t = txts.txt_welcome->transform();
    // Setting the world position can change the local z under a moved or turned parent, so the
    // local z is put back to zero afterwards.
    t.SetPosition({0.0f, f, t.position().z});
    engine::Vector3 local = t.localPosition();
    local.z = 0.0f;
    t.SetLocalPosition(local);
}

// Activates the mark as well as moving it, so a mark hidden earlier shows again and giveWayToBest
// can judge it.
void UIManager::placeMark(engine::TextMesh* mark, float height, float width) {
    if (!mark) return;
    mark->gameObject().SetActive(true);
    engine::Transform& t = mark->transform();
    t.SetPosition({width - kMarkInset, height, t.position().z});
    engine::Vector3 local = t.localPosition();
    local.z = 0.0f;
    t.SetLocalPosition(local);
}

// A quarter mark placed below a BEST already shown on this build checks it too, so the two never
// overlap whichever of them comes first.
void UIManager::placeQuarterMark(engine::TextMesh* mark, int value, float height, float width) {
    placeMark(mark, height, width);
    giveWayToBest(mark, value);
}

// Hides a quarter mark that is too near the BEST mark, either in percent or in actual height. With
// percentage at 27, the 25 mark differs by 2 and goes if kMarkHideRange is at least 2. Nothing
// happens while either mark is inactive.
void UIManager::giveWayToBest(engine::TextMesh* mark, int value) {
    const engine::TextMesh* best = txts.bestLine.Get();
    if (!mark || !best || !best->gameObject().activeSelf() || !mark->gameObject().activeSelf()) return;
    const float apart = std::abs(mark->transform().position().y - best->transform().position().y);
    if (std::abs(value - percentage) <= kMarkHideRange || apart < kMarkClearance) mark->gameObject().SetActive(false);
}

void UIManager::set25LineHeight(float height, float width) { placeQuarterMark(txts.line25.Get(), 25, height, width); }
void UIManager::set50LineHeight(float height, float width) { placeQuarterMark(txts.line50.Get(), 50, height, width); }
void UIManager::set75LineHeight(float height, float width) { placeQuarterMark(txts.line75.Get(), 75, height, width); }

void UIManager::setBestLineHeight(float height, engine::Color playerColor, float width) {
    // BEST has to be placed first: giveWayToBest reads its position and ignores it while it is
    // inactive.
    placeMark(txts.bestLine.Get(), height, width);
    giveWayToBest(txts.line25.Get(), 25);
    giveWayToBest(txts.line50.Get(), 50);
    giveWayToBest(txts.line75.Get(), 75);
    if (txts.bestLine) {
        txts.bestLine->SetText(LocalizationManager::Best());
        txts.bestLine->SetColor(playerColor);
    }
}

void UIManager::closePercentageTexts() {
    for (const auto& mark : {txts.line25, txts.line50, txts.line75, txts.bestLine})
        if (mark) mark->gameObject().SetActive(false);
}

void UIManager::setSuccessRateText() {}

void UIManager::gamOverAnimation(std::function<void()> onComplete) {
    // Must come before the tween is built, because the flash takes Time::timeScale() as its
    // length: read after the slowdown, it lasts about one real second.
    slowDownTimer();
    if (!imgs.img_flash) {
        // Without a flash image the callback still runs, at once, so the caller's next step isn't
        // lost.
        if (onComplete) onComplete();
        return;
    }
    engine::Ref<engine::Image> flash = imgs.img_flash;
    flash->SetEnabled(true);
    engine::Tweens::Kill(flash.Get());
    engine::ColorTween(*flash, kFlashEnd, Time::timeScale()).OnComplete([flash, onComplete] {
        if (flash) {
            flash->SetEnabled(false);
            // The tween leaves the image at kFlashEnd; going back to white gives the next flash
            // its starting colour.
            flash->SetColor(engine::Color::white());
        }
        if (onComplete) onComplete();
    });
}

void UIManager::slowDownTimer() {
    Time::SetTimeScale(kSlowMotionScale);
    // The physics step shrinks along with the time scale, which keeps the number of steps per real
    // second unchanged during slow motion.
    Time::SetFixedDeltaTime(Time::fixedDeltaTime() * kSlowMotionScale);
}

// Assigns fixed values instead of dividing, so normal speed returns whatever scale was in force.
void UIManager::speedUpTimer() {
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(kPhysicsStep);
}

void UIManager::openRestartPanel() { setActivePanel(panels.pnl_restart.Get(), true, 0.9f); }

void UIManager::openContinuePanel() {
    if (imgs.img_continueCountDownBar) imgs.img_continueCountDownBar->SetFillAmount(1.0f);
    SetText(txts.txt_timer, std::to_string(kCountdownSeconds));
    setActivePanel(panels.pnl_continue.Get(), true, 0.9f);
    StartRoutine(countdown());
}

engine::Routine UIManager::countdown() {
    if (imgs.img_continueCountDownBar)
        StartRoutine(ExtensionMethods::fillRateCoroutine(imgs.img_continueCountDownBar, 1.0f, 0.0f,
                                                         static_cast<float>(kCountdownSeconds)));
    // The opening text already shows the full count, so the loop starts one lower: from 5 it would
    // show 4, 3, 2, 1, 0, one per real second, unaffected by slow motion.
    for (int left = kCountdownSeconds - 1; left >= 0; --left) {
        co_await engine::WaitForSecondsRealtime(1.0f);
        // If a run has started meanwhile, the countdown ends without closing the panel or
        // resetting the game.
        if (GameManager::isRunning) co_return;
        SetText(txts.txt_timer, std::to_string(left));
    }
    co_await engine::WaitForSecondsRealtime(kAfterZero);
    // Has to stay the last step, as the call stops every routine of this component, this one
    // included.
    closeContinuePanel(false);
}

void UIManager::closeContinuePanel(bool isContinue) {
    // Ends the countdown and any fade still waiting for the decline delay, which would otherwise
    // bring the button back on a closed panel. It must precede the setActivePanel calls, since
    // they start new fade routines.
    StopAllRoutines();
    setActivePanel(panels.pnl_restart.Get(), false, 0.0f);
    setActivePanel(panels.pnl_continue.Get(), false, 0.0f);
    // With a run already going, only the panels are closed; a reset here would cut that run short.
    if (GameManager::isRunning) return;
    if (isContinue) {
        StartRoutine(continueAfterDelay());
        return;
    }
    if (GameManager::instance) GameManager::instance->resetGame(false);
    if (AdsAll::Instance) AdsAll::Instance->ShowInterstitial();
}

engine::Routine UIManager::continueAfterDelay() {
    co_await engine::WaitForSecondsRealtime(kContinueDelay);
    // The manager is looked up again after the wait, as it may have gone in the meantime.
    if (GameManager::instance) GameManager::instance->resetGame(true);
}

void UIManager::closeRestartPanel() {
    setActivePanel(panels.pnl_restart.Get(), false, 0.0f);
    if (GameManager::instance) GameManager::instance->resetGame(false);
}

void UIManager::openRatePanel() { setActivePanel(panels.pnl_rate.Get(), true, 0.9f); }

void UIManager::closeRatePanel() { setActivePanel(panels.pnl_rate.Get(), false, 0.0f); }

void UIManager::openEndGamePanel() { setActivePanel(panels.pnl_gameEnd.Get(), true, 1.0f); }

void UIManager::closeEndGamePanel() {
    setActivePanel(panels.pnl_gameEnd.Get(), false, 0.0f);
    if (!GameManager::instance) return;
    GameManager::instance->resetGame(false);
    GameManager::instance->SubmitAfterEndGame();
}

// Shows either the review form or the rating view. Both buttons end up non-interactable and the
// review text is emptied, so each swap starts from a blank state.
void UIManager::SwapRatePopupObjects(bool isReview) {
    auto show = [](const auto& ref, bool on) {
        if (ref) ref->gameObject().SetActive(on);
    };
    show(btns.btn_submit, isReview);
    show(inps.inp_review, isReview);
    show(txts.txt_review, isReview);
    show(btns.btn_rate, !isReview);
    show(txts.txt_rate, !isReview);
    if (inps.inp_review) inps.inp_review->SetText("");
    if (btns.btn_submit) btns.btn_submit->SetInteractable(false);
    if (btns.btn_rate) btns.btn_rate->SetInteractable(false);
}

void UIManager::openSettingsPanel() {
    engine::GameObject* panel = panels.pnl_settings.Get();
    if (!panel) return;
    const engine::Image* image = panel->GetComponent<engine::Image>();
    // The background image's enabled flag serves as the open state. Fade sets it when opening
    // starts and clears it when closing completes, so a press during the closing fade still counts
    // as open.
    if (!image || !image->enabled()) {
        setActivePanel(panel, true, 0.9f);
    } else {
        closeSettingsPanel();
    }
}

void UIManager::closeSettingsPanel() { setActivePanel(panels.pnl_settings.Get(), false, 0.0f); }

void UIManager::toggleVibration(engine::Slider& slider) {
    // Only the slider's far end counts as on; a value in between is saved as off and shows the
    // line image.
    const bool on = slider.value() == slider.maxValue();
    SaveLoadManager::setVibrationStatus(on ? 1 : 0);
    if (imgs.img_vibrationLine) imgs.img_vibrationLine->SetEnabled(!on);
}

// Saves nothing itself: it moves the slider to the end opposite to the saved setting.
void UIManager::toggleVibrationWithButton() {
    if (slds.sld_vibration) slds.sld_vibration->SetValue(SaveLoadManager::vibrationActive() ? 0.0f : 1.0f);
}

void UIManager::Rating() { engine::Application::OpenURL(kStoreDetails + engine::Application::identifier()); }

}  // namespace skorvel::game

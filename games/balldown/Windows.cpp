/*
 * Fills and switches the windows when they are shown and handles their buttons. Showing goes
 * through Window::Show, which activates the object and then calls the window's onShowWnd hook;
 * game over, win and message have their own Show overloads that call it first and then fill in
 * their texts. What must outlast a window, such as mute, ad removal and the asked-once marks, is
 * written to Stats and read back from there. The game-over window also runs a countdown from
 * Update that withdraws the continue offer.
 */
#include "games/balldown/Windows.h"

#include "games/balldown/ADs.h"
#include "games/balldown/Effects.h"
#include "games/balldown/SoundsMan.h"
#include "games/balldown/Stats.h"
#include "games/balldown/UIProc.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/ShellSettings.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/StoreLink.h"

namespace skorvel::balldown {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

void Message(const std::string& text) {
    if (UIProc* ui = UIProc::Instance()) ui->ShowMessage(text);
}

}  // namespace

// The hook runs after activation and is skipped on hiding. Showing a window that is already
// visible runs it again.
void Window::Show(bool visible) {
    gameObject().SetActive(visible);
    if (visible) onShowWnd();
}

// --- start menu ------------------------------------------------------------------------------

void WndMainMenu::Awake() {
    Stats& stats = Stats::Instance();
    // The saved flag picks one of the two buttons, so the choice made by an earlier purchase is
    // restored on each launch.
    SetActive(m_btnDubl, stats.adsRemoved());
    SetActive(m_btnNoAds, !stats.adsRemoved());
    SoundsMan::MuteSFX(stats.muteSFX());
}

void WndMainMenu::onShowWnd() {
    SetActive(m_settings, false);
    // The toggle is set without notifying, so bringing it in line with the saved value does not
    // count as a press. An on toggle means muted.
    if (m_sfxMute) m_sfxMute->SetIsOnWithoutNotify(Stats::Instance().muteSFX());
}

void WndMainMenu::onClickMute() {
    if (!m_sfxMute) return;
    Stats::Instance().SetMuteSFX(m_sfxMute->isOn());
    SoundsMan::MuteSFX(Stats::Instance().muteSFX());
}

void WndMainMenu::onClickSettings() {
    if (m_settings) m_settings->SetActive(!m_settings->activeSelf());
}

void WndMainMenu::onClickRateUS() { engine::Application::OpenURL(AppDetailsUrl()); }

std::string WndMainMenu::GetMyURL() const {
    return ShellSettings::Get().storeHost + "/store/apps/details?id=" + kOtherAppId;
}

// Other products are ignored. The button swap gives the same picture Awake builds from the saved
// flag, so the menu looks alike now and after the next launch; the flag also makes a later InitADS
// ask for rewarded ads alone.
void WndMainMenu::onPurchaseSuccess(const std::string& product) {
    if (product != kRemoveAdsProduct) return;
    SetActive(m_btnDubl, true);
    SetActive(m_btnNoAds, false);
    Stats::Instance().SetAdsRemoved(true);
    ADs::Instance().HideBanner(false);
    if (UIProc* ui = UIProc::Instance())
        if (ui->m_bannerCover) ui->m_bannerCover->HideBanner();
    Message("PURCHASE SUCCESSED!");
}

void WndMainMenu::onPurchaseFailed() { Message("PURCHASE FAILED! TRY AGAIN!"); }
void WndMainMenu::onPurchaseRestoreFailed() { Message("RESTORE PURCHASE FAILED!"); }

// --- game over -------------------------------------------------------------------------------

void WndGameOver::Show(bool canContinue, int scores, float) {
    Window::Show(true);
    // The score is written by the effect, counting from 0 to scores over 0.4 seconds, so the text
    // needs an EffectProc on its object.
    if (m_txtScores)
        if (auto* fx = m_txtScores->GetComponent<EffectProc>())
            fx->AddEffect(std::make_unique<FxScore>(0, scores, kScoreCountTime));
    if (m_txtBest) m_txtBest->SetText(std::to_string(Stats::Instance().bestScores()));
    // In the editor the offer skips the video check, so it can be tried without an ad loaded.
    // Restart and continue exclude each other: one is shown exactly when the other is hidden.
    const bool offer = canContinue && (engine::Application::isEditor() ||
                                       (AdsAll::Instance && AdsAll::Instance->CheckVideoAvailable()));
    SetActive(m_restart, !offer);
    SetActive(m_continue, offer);
    SetActive(m_noThanks, false);
    Invoke("ShowNoThanks", [this] { ShowNoThanks(); }, kNoThanksDelay);
    m_timeShow = kCountdown;
}

// The countdown runs whether or not a continue is offered.
void WndGameOver::Update() {
    if (m_timeShow <= 0.0f) return;
    if (m_txtTimer) m_txtTimer->SetText(std::to_string(static_cast<int>(m_timeShow)));
    m_timeShow -= engine::Time::deltaTime();
    // The count starts at 6.5, so 6 shows for about half a second, then 5 down to 1 for about a
    // second each. It ends on dropping below 1, some 5.5 seconds in, and 0 is not displayed.
    // Setting -1 makes the test at the top skip later frames.
    if (m_timeShow < 1.0f) {
        m_timeShow = -1.0f;
        CancelContinueInt();
    }
}

// Reached from both the timeout and the cancel click. It gives the same buttons as a game over
// without an offer, so repeating it changes nothing.
void WndGameOver::CancelContinueInt() {
    SetActive(m_restart, true);
    SetActive(m_continue, false);
}

void WndGameOver::ShowNoThanks() { SetActive(m_noThanks, true); }

// --- rate ------------------------------------------------------------------------------------

bool WndRateUS::CanShow() const {
    // The key's presence is what counts, not its value. onShowWnd writes it, so a window closed
    // without rating is not offered again. Level 9 is refused, level 10 accepted.
    return !Stats::Instance().HasParam(Stats::kRateUsShowedKey) && Stats::Instance().level() >= kFromLevel;
}

void WndRateUS::onShowWnd() { Stats::Instance().SetParam(Stats::kRateUsShowedKey, 1); }

void WndRateUS::EnableStars(int num) {
    if (!m_stars) return;
    int i = 0;
    // Stars light up in child order: with num 3, children 0 to 2 get full alpha and the rest 0.36.
    // A child without a Graphic still uses up a place.
    for (engine::Transform* star : m_stars->transform().children()) {
        if (auto* graphic = star->gameObject().GetComponent<engine::Graphic>())
            graphic->SetColor(engine::Color(1.0f, 1.0f, 1.0f, i < num ? 1.0f : kDimStarAlpha));
        ++i;
    }
}

void WndRateUS::onClickRate(int num) {
    m_starsRate = num;
    EnableStars(num);
    if (m_btnRateUs) m_btnRateUs->SetInteractable(true);
}

void WndRateUS::onClickRateUS() {
    Hide();
    // The store page opens for a full five stars; a lower choice just closes the window.
    if (m_starsRate == kStars) engine::Application::OpenURL(AppDetailsUrl());
}

// --- level complete and message --------------------------------------------------------------

void wndGameWin::Show(int level) {
    Window::Show(true);
    if (m_txtComplete) m_txtComplete->SetText("Level " + std::to_string(level) + "\nCOMPLETED!");
    Stats& stats = Stats::Instance();
    // The stored level is raised when the player leaves through onClickNext, so here it has not
    // yet moved on. The button needs level 5 or more and disappears for good once the press has
    // stored its key.
    SetActive(m_instagram, !stats.HasParam(Stats::kInstagramPressedKey) && stats.level() >= kShareFromLevel);
}

void wndGameWin::onClickInstagram() {
    Stats::Instance().SetParam(Stats::kInstagramPressedKey, 1);
    SetActive(m_instagram, false);
}

void wndMessage::Show(const std::string& message) {
    Window::Show(true);
    if (m_text) m_text->SetText(message);
}

}  // namespace skorvel::balldown

/*
 * Turns the end of a run and the button presses into window changes, house-ad moves, ad requests
 * and game restarts. Start schedules the ad setup and opens the menu; a win or a loss opens its
 * window, and that window's buttons lead back to the menu with the game restarted. Continuing
 * takes two steps: the click asks for a video, and Reward later resumes the run. Scene references
 * are tested before use, so a window left unset is skipped.
 */
#include "games/balldown/UIProc.h"

#include "games/balldown/BallDownGame.h"
#include "games/balldown/Stats.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/MyAds.h"

namespace skorvel::balldown {

engine::Ref<UIProc> UIProc::_instance;

namespace {

// Clears the static reference on a reset, so a fresh app does not start out with the hub of the
// previous one.
[[maybe_unused]] const bool kStaticsRegistered = engine::StaticState::Register([] { UIProc::_instance = nullptr; });

void HouseAd(int position) {
    if (MyAds* ads = MyAds::instance.Get()) ads->Show(position);
}

void ShowInterstitial() {
    if (AdsAll* ads = AdsAll::Instance.Get()) ads->ShowInterstitial();
}

}  // namespace

// The instance is the one last constructed.
UIProc::UIProc() { _instance = this; }
// The fields are copied by hand because the constructor must also claim _instance. A scene field
// added to the class has to be added here too, or a cloned hub loses it.
UIProc::UIProc(const UIProc& other) : engine::Behaviour(other) {
    m_txtDebug = other.m_txtDebug;
    m_gameUI = other.m_gameUI;
    m_game = other.m_game;
    m_mainMenu = other.m_mainMenu;
    m_wndGameOver = other.m_wndGameOver;
    m_wndGameWin = other.m_wndGameWin;
    m_wndRateUS = other.m_wndRateUS;
    m_msg = other.m_msg;
    m_bannerCover = other.m_bannerCover;
    m_txtDebugLines = other.m_txtDebugLines;
    _instance = this;
}

// Only the first scene start of an installation waits two seconds for the ads.
void UIProc::Start() {
    Stats& stats = Stats::Instance();
    Invoke("InitADS", [this] { InitADS(); }, stats.GetParamFloat(Stats::kInitAdsDelayKey, kInitAdsDelay));
    // The shorter delay is stored after the line above has read the old one. In the other order
    // the first start would find 0.1 and not fall back to 2.0.
    stats.SetParam(Stats::kInitAdsDelayKey, kLaterInitAdsDelay);
    ShowMainMenu(true);
    InvokeRepeating("WriteFPS", [this] { WriteFPS(); }, kFpsFirst, kFpsEvery);
}

void UIProc::ShowMainMenu(bool show) {
    if (!m_mainMenu) return;
    // Hiding a menu that is already hidden stops here, so the house ad stays where another window
    // put it.
    if (!show && !m_mainMenu->IsVisible()) return;
    m_mainMenu->Show(show);
    HouseAd(show ? MyAds::_SHOW_MIDLE_RIGHT : MyAds::_SHOW_TOP_RIGHT);
}

void UIProc::ShowGameOver(bool canContinue, int scores) {
    if (m_wndGameOver) m_wndGameOver->Show(canContinue, scores, 0.0f);
    HouseAd(MyAds::_SHOW_MIDLE_RIGHT);
}

void UIProc::ShowWin(int level) {
    if (m_wndGameWin) m_wndGameWin->Show(level);
    HouseAd(MyAds::_SHOW_MIDLE_RIGHT);
}

// Showing the window runs its onShowWnd, which records that the question was asked, so CanShow
// refuses from then on. The result tells the caller whether the window opened.
bool UIProc::ShowRateUS() {
    if (!m_wndRateUS || !m_wndRateUS->CanShow()) return false;
    m_wndRateUS->Show(true);
    return true;
}

void UIProc::ShowMessage(const std::string& text) {
    if (m_msg) m_msg->Show(text);
}

// Undoes ShowGameOver: the window closes and the house ad returns to the top right, while the run
// goes on without a restart.
void UIProc::Reward() {
    if (m_game) m_game->Continue();
    if (m_wndGameOver) m_wndGameOver->Hide();
    HouseAd(MyAds::_SHOW_TOP_RIGHT);
}

// The continue itself comes with the reward.
void UIProc::onClickContinue() {
    if (AdsAll* ads = AdsAll::Instance.Get()) ads->ShowVideo();
}

void UIProc::onClickNext() {
    ShowInterstitial();
    HouseAd(MyAds::_SHOW_TOP_RIGHT);
    Stats& stats = Stats::Instance();
    // The level is raised before Restart, so a read of it during the restart gets the new one, for
    // example 5 after winning level 4. The HUD then shows the stored score, whereas onClickRestart
    // shows 0 and leaves the level alone.
    stats.SetLevel(stats.level() + 1);
    if (m_wndGameWin) m_wndGameWin->Hide();
    if (m_game) m_game->Restart();
    if (m_gameUI) m_gameUI->UpdateUI(0.0f, stats.scores());
    ShowMainMenu(true);
}

void UIProc::onClickRestart() {
    ShowInterstitial();
    HouseAd(MyAds::_SHOW_TOP_RIGHT);
    if (m_wndGameOver) m_wndGameOver->Hide();
    ShowMainMenu(true);
    if (m_gameUI) m_gameUI->UpdateUI(0.0f, 0);
    if (m_game) m_game->Restart();
}

// Buying ad removal still leaves rewarded videos on, since the offer to continue a run depends on
// them.
void UIProc::InitADS() { ADs::Instance().Init(Stats::Instance().adsRemoved() ? ADType::Rewarded : ADType::All); }

// Nothing registers this as a log handler; the line is made and dropped.
void UIProc::HandleLog(const std::string& logString, const std::string&, engine::LogLevel type) {
    const std::string name = engine::LogLevelName(type);
    const std::string line =
        "log " + name.substr(0, 1) + (type == engine::LogLevel::Exception ? "x" : "") + " " + logString;
    (void)line;
}

void UIProc::WriteFPS() { (void)engine::Time::unscaledDeltaTime(); }

}  // namespace skorvel::balldown

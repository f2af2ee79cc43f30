/*
 * Decides what an interstitial slot shows and hands video rewards to the running game. Once enough
 * time has passed, ShowInterstitial gives the slot to the rating prompt, the house interstitial or
 * the network, depending on the slot's number and on what is available. Update keeps two clocks:
 * one prompts AdsAdmob to load an interstitial, the other limits how often RequestVideo passes a
 * request on. Reward and close events come back from AdsAdmob as routines that wait for the end of
 * the frame and then call the game's hooks.
 */
#include "shell/ads/AdsAll.h"

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/routine/Waits.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/GameHooks.h"
#include "shell/MainAll.h"
#include "shell/ShellSettings.h"
#include "shell/ads/AdsAdmob.h"
#include "shell/ads/InterMyAds.h"
#include "shell/ads/MyRate.h"
#include "shell/ads/MyTipView.h"
#include "shell/ads/StoreLink.h"

namespace skorvel {

engine::Ref<AdsAll> AdsAll::Instance;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { AdsAll::Instance = nullptr; });

constexpr float kInterstitialRequestWait = 1.0f;
constexpr float kVideoRequestWait = 0.1f;

bool ReadFlag(const char* key, int defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue) == 1;
}
void WriteFlag(const char* key, bool on) { engine::PlayerPrefs::SetInt(key, on ? 1 : 0); }

void LogInterstitial(const char* source) {
    engine::Services::analytics().LogEvent("Internstital", "ShowInterstitial", source);
}

}  // namespace

bool AdsAll::_RemoveAds() { return ReadFlag(keyRemoveAds, 0); }
void AdsAll::Set_RemoveAds(bool removed) { WriteFlag(keyRemoveAds, removed); }
// The default of 1 makes a missing key read as true, so the flag holds until it is first cleared.
// The remove-ads flag defaults to 0 for the opposite reason: ads stay until something removes
// them.
bool AdsAll::FirstInterstitial() { return ReadFlag(firstInterstitial_keySave, 1); }
void AdsAll::SetFirstInterstitial(bool first) { WriteFlag(firstInterstitial_keySave, first); }
bool AdsAll::FirstimeToPlayGame() { return ReadFlag(__FIRSTTIMETOPLAY, 1); }
void AdsAll::SetFirstimeToPlayGame(bool first) { WriteFlag(__FIRSTTIMETOPLAY, first); }

void AdsAll::Awake() {
    Instance = this;
    // Release builds keep the log quiet; the trace still records every line.
    engine::Debug::setLogEnabled(false);
    engine::Services::ads().StartMediation(ShellSettings::Get().adMediationAdapter);
}

void AdsAll::Start() {
    _removeFullScreenIn1Section = false;
    if (_RemoveAds() && _BoderBanner) _BoderBanner->SetActive(false);
}

void AdsAll::Update() {
    const float dt = engine::Time::deltaTime();
    // Advanced before the early return below, because rewarded videos stay on offer after
    // interstitials are switched off.
    _timeRequestVideo += dt;
    if (_RemoveAds() || _removeFullScreenIn1Section) return;
    _timeRequestIntern += dt;
    if (_timeRequestIntern < _maxTimeRequestIntern) return;
    // Cleared whether or not a request follows. If an interstitial is already loaded, the next
    // look comes 30 seconds later.
    _timeRequestIntern = 0.0f;
    AdsAdmob* admob = AdsAdmob::Instance.Get();
    if (admob && !(admob->interstitial && admob->interstitial->IsLoaded())) admob->RequestInterstitial();
}

void AdsAll::ShowInterstitial() {
    const engine::DateTime now = engine::Clock::UtcNow();
    // The run's first opportunity only starts the clock.
    if (_isFirestTimeCheck) {
        lastInterstitialTime = now;
        _isFirestTimeCheck = false;
    }
    // When the clock was started just above, this is 0 and below both delays, so a run's first
    // call returns here. The longer delay holds until a slot has been used, and that is remembered
    // between runs: a call after 50 seconds is refused while 60 are required, but passes once 45
    // are enough.
    const double elapsed = (now - lastInterstitialTime).TotalSeconds();
    const double required = FirstInterstitial() ? firstDelayBetweenInterstitial : delayBetweenInterstitial;
    if (elapsed < required) return;

    // The slot is spent from here on. Clock and count move forward even if nothing turns out to be
    // available.
    SetFirstInterstitial(false);
    lastInterstitialTime = now;
    const int slot = _countToShowMyAds++;
    // Tested before the remove-ads flag, so players without ads still reach the rating prompt.
    if (slot == kRateSlotA || slot == kRateSlotB) {
        if (MyRate* rate = MyRate::GetInstance()) rate->Show();
        return;
    }
    if (_RemoveAds() || _removeFullScreenIn1Section) return;

    InterMyAds* house = InterMyAds::GetInstance();
    const bool houseAvailable = house && house->CheckInsterstitialAvailable();
    // Only this slot prefers the house interstitial. In the others it is the fallback for when the
    // network has nothing loaded.
    if (slot == kHouseSlot && houseAvailable) {
        ShowHouseInterstitial();
        return;
    }
    AdsAdmob* admob = AdsAdmob::Instance.Get();
    if (admob && admob->interstitial && admob->interstitial->IsLoaded()) {
        LogInterstitial("AdsAdmob");
        admob->ShowInterstitial();
        return;
    }
    if (houseAvailable) {
        ShowHouseInterstitial();
        return;
    }
    const bool reachable =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    LogInterstitial(reachable ? "Noads_HasWify" : "Noads_NoWify");
}

void AdsAll::ShowHouseInterstitial() {
    if (InterMyAds* house = InterMyAds::GetInstance()) house->ShowInterstitial();
    // Logged even when no icon is loaded and nothing shows.
    LogInterstitial("InterMyAds");
}

bool AdsAll::CheckVideoAvailable() {
    const AdsAdmob* admob = AdsAdmob::Instance.Get();
    if (admob && admob->rewardBasedVideo && admob->rewardBasedVideo->IsLoaded()) return true;
    // The query has a side effect: a negative answer also asks for a video, so a caller that keeps
    // polling gets one loaded in time.
    RequestVideo();
    return false;
}

void AdsAll::ShowVideo() {
    if (!CheckVideoAvailable()) {
        MyTipView::ShowTips("No Video available! Check Wifi");
        return;
    }
    // Instance needs no null test here, because CheckVideoAvailable returns true only after
    // finding the adapter.
    AdsAdmob::Instance->ShowVideo();
    engine::Services::analytics().LogEvent("VideoRW", "Video", "AdsAdmob");
}

void AdsAll::RequestVideo() {
    // Requests that come too soon are dropped, not queued. The clock starts at 0, so this path
    // also stays closed for the first 7 seconds; AdsAdmob requests its first video itself.
    if (_timeRequestVideo < _MaxTimeRequestVideo) return;
    _timeRequestVideo = 0.0f;
    if (AdsAdmob* admob = AdsAdmob::Instance.Get()) admob->RequestVideo();
}

engine::Routine AdsAll::ReWardVideoDelay() {
    co_await engine::WaitForEndOfFrame();
    // Read after the wait, so the reward goes to the game that is current at the end of the frame.
    const int index = MainAll::_indexGame;
    if (index == MainAll::_PlayBuilding2048) MyTipView::ShowTips("Thank you, Get your free Item!");
    // One target per index; a game whose object is gone drops the reward itself.
    if (const auto& reward = GetGameHooks(index).reward) reward();
}

engine::Routine AdsAll::ReWardVideoFailDelay() {
    co_await engine::WaitForEndOfFrame();
    // Only this one game is told about a video closed without a reward; for the others the routine
    // ends here.
    if (MainAll::_indexGame != MainAll::_PlaySnake) co_return;
    if (const auto& closed = GetGameHooks(MainAll::_PlaySnake).closedWithoutReward) closed();
}

void AdsAll::ReWardVideo() { StartRoutine(ReWardVideoDelay()); }
void AdsAll::ReWardVideoFail() { StartRoutine(ReWardVideoFailDelay()); }

void AdsAll::GoToStore() { engine::Application::OpenURL(AppDetailsUrl()); }

engine::Routine AdsAll::RequestInterstitialDelay() {
    // The request goes out first. The wait after it only holds back a routine that awaits this
    // one.
    if (AdsAdmob* admob = AdsAdmob::Instance.Get()) admob->RequestInterstitial();
    co_await engine::WaitForSeconds(kInterstitialRequestWait);
}

engine::Routine AdsAll::RequestVideoDelay() {
    if (AdsAdmob* admob = AdsAdmob::Instance.Get()) admob->RequestVideo();
    co_await engine::WaitForSeconds(kVideoRequestWait);
}

}  // namespace skorvel

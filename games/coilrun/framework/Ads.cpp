/*
 * Paces interstitials and relays rewarded and banner requests to the selected ad caller. A scene
 * reports an opportunity to AdsManager, which hands it to AdsAll once enough time and
 * opportunities have gone by; direct show calls go through AdsCallManager to its caller instead. A
 * rewarded result travels back from caller to call manager to AdsManager, which raises its event
 * and then runs the requester's callback. The managers find each other through static instance
 * slots claimed in Awake, and a selector picks the caller in Start.
 */
#include "games/coilrun/framework/Ads.h"

#include <algorithm>

#include "games/coilrun/framework/SingletonSlot.h"
#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/ads/AdsAll.h"

namespace skorvel::OruAds {

engine::Ref<AdsManager> AdsManager::instance;
engine::Event<bool> AdsManager::onRewardedAdEnd;
engine::Event<bool> AdsManager::onShowBanner;
engine::Ref<RemoveAdsManager> RemoveAdsManager::instance;
engine::Event<> RemoveAdsManager::onRemoveAds;
bool RemoveAdsManager::debug_ForceRemoveAds = false;
engine::Ref<AdsCallManager> AdsCallManager::instance;

namespace {

// These statics outlive a scene, so listeners and the debug flag would carry over without this
// reset. The instance slots are left out; each manager releases its own in OnDestroy.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    AdsManager::onRewardedAdEnd.Clear();
    AdsManager::onShowBanner.Clear();
    RemoveAdsManager::onRemoveAds.Clear();
    RemoveAdsManager::debug_ForceRemoveAds = false;
});

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// --- AdsManager ----------------------------------------------------------------------------------

bool AdsManager::FirstInterstitial() { return engine::PlayerPrefs::GetInt(firstInterstitial_keySave, 1) == 1; }

// A missing key reads as 1, so the first delay applies until an opportunity has passed, and the
// saved 0 keeps the shorter one in later sessions. With the defaults that means 60 seconds, then
// 30.
float AdsManager::DelayBetweenInterstitial() const {
    return FirstInterstitial() ? firstDelayBetweenInterstitial : delayBetweenInterstitial;
}

bool AdsManager::RewardedAdAvailable() const {
    const AdsCallManager* calls = AdsCallManager::Instance();
    return calls && calls->RewardedAdAvailable();
}

float AdsManager::GetElapsedTimeSinceLastInterstitial() const {
    return static_cast<float>((engine::Clock::Now() - lastInterstitialTime).TotalSeconds());
}

void AdsManager::SaveLastInterstitialTime() { lastInterstitialTime = engine::Clock::Now(); }

void AdsManager::NotifyInterstitialPlacementOpportunity() {
    // Counted before the test, so the current opportunity is included: a frequency of 1 never
    // withholds by count, and a frequency of 3 lets the third one through.
    ++interstitialOpportunityCount;
    const float elapsed = GetElapsedTimeSinceLastInterstitial();
    // Both limits must be met. At 45 seconds the first interstitial is withheld (45 < 60), while a
    // later one passes (45 >= 30). A withheld opportunity keeps its count, so it still adds
    // towards the next.
    if (!debug_testInterstitial &&
        (elapsed < DelayBetweenInterstitial() || interstitialOpportunityCount < interstitialFrequency))
        return;
    // The first-time flag and the delay are updated whether or not AdsAll exists or shows
    // anything.
    engine::PlayerPrefs::SetInt(firstInterstitial_keySave, 0);
    SaveLastInterstitialTime();
    if (AdsAll* ads = AdsAll::Instance.Get()) ads->ShowInterstitial();
    interstitialOpportunityCount = 0;
}

bool AdsManager::AdsRemovedInScene() {
    if (const RemoveAdsManager* removeAds = RemoveAdsManager::Instance()) return removeAds->AdsRemoved();
    if (!_warnedNoRemoveAds) {
        engine::Debug::LogWarning("AdsManager : no remove-ads manager in the scene, ads are not removed");
        _warnedNoRemoveAds = true;
    }
    return false;
}

// Not paced: neither the delay nor the counter is read or changed. The result is true on every
// path, so it does not tell whether an ad was shown.
bool AdsManager::ShowInterstitial() {
    if (!AdsRemovedInScene()) {
        engine::Debug::Log("AdsManager : ShowInterstitial");
        if (AdsCallManager* calls = AdsCallManager::Instance()) {
            calls->ShowInterstitial();
        } else if (!_warnedNoCallsForInterstitial) {
            engine::Debug::LogWarning("AdsManager : no ads call manager in the scene, the interstitial is skipped");
            _warnedNoCallsForInterstitial = true;
        }
    }
    return true;
}

void AdsManager::ShowRewardedAd(std::function<void(bool)> onEnd) {
    _onRewardedAdEnd = std::move(onEnd);
    // Raised before the request goes out, because a caller may report its result from inside the
    // call, and OnRewardedAdEnd drops results that arrive while this is false.
    rewardedVideoInProgress = true;
    AdsCallManager* calls = AdsCallManager::Instance();
    if (!calls) {
        engine::Debug::LogWarning("AdsManager : no ads call manager in the scene");
        return;
    }
    calls->ShowRewardedAd([self = engine::Ref<AdsManager>(this)](bool success) {
        if (AdsManager* m = self.Get()) m->OnRewardedAdEnd(success);
    });
}

void AdsManager::OnRewardedAdEnd(bool success) {
    // The stored callback is kept after use, so this flag is what stops a repeated result from
    // running it twice.
    if (!rewardedVideoInProgress) return;
    engine::Debug::Log(std::string("AdsManager : OnRewardedAdEnd : ") + TrueFalse(success));
    rewardedVideoInProgress = false;
    // No interstitial straight after a rewarded ad.
    interstitialOpportunityCount = 0;
    onRewardedAdEnd(success);
    if (_onRewardedAdEnd) _onRewardedAdEnd(success);
}

void AdsManager::ShowBanner(bool visible) {
    if (AdsRemovedInScene()) return;
    onShowBanner(visible);
    if (AdsCallManager* calls = AdsCallManager::Instance()) calls->ShowBanner(visible);
}

void AdsManager::OnRemoveAds() {
    if (AdsCallManager* calls = AdsCallManager::Instance()) calls->DestroyBanner();
}

void AdsManager::Awake() {
    if (!oru::ClaimInstance(instance, this)) return;
    // The delay counts from here until the first interstitial, so none is due right after the
    // manager wakes.
    lastInterstitialTime = engine::Clock::Now();
    RemoveAdsManager::onRemoveAds.Add(this, &AdsManager::OnRemoveAds);
}

void AdsManager::OnDestroy() {
    RemoveAdsManager::onRemoveAds.Remove(this, &AdsManager::OnRemoveAds);
    oru::ReleaseInstance(instance, this);
}

// --- RemoveAdsManager ----------------------------------------------------------------------------

bool RemoveAdsManager::AdsRemovedSave() { return engine::PlayerPrefs::GetInt(adsRemoved_saveKey, 0) == 1; }

void RemoveAdsManager::RemoveAds() { engine::Debug::Log("GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG"); }

void RemoveAdsManager::Awake() {
    if (!oru::ClaimInstance(instance, this)) return;
    adsRemoved = AdsRemovedSave();
    // Raised on each Awake with ads already removed, not just at the moment of removal. Whatever
    // subscribes later misses it and has to read AdsRemoved().
    if (AdsRemoved()) onRemoveAds();
}

void RemoveAdsManager::OnDestroy() { oru::ReleaseInstance(instance, this); }

// --- AdsCallManager ------------------------------------------------------------------------------

bool AdsCallManager::BannerAvailable() const { return caller && caller->BannerAvailable(); }
// No selected caller counts as unavailable.
bool AdsCallManager::InterstitialAvailable() const { return caller && caller->InterstitialAvailable(); }
bool AdsCallManager::RewardedAdAvailable() const { return caller && caller->RewardedAdAvailable(); }

// The old caller is terminated before the new one is initialised, so the two never overlap. Null
// just clears the selection, and selecting the current caller again restarts it.
void AdsCallManager::Select(AdsCaller* newCaller) {
    if (AdsCaller* old = caller.Get()) old->Terminate();
    caller = newCaller;
    if (newCaller) newCaller->Initialize();
}

void AdsCallManager::ShowInterstitial() {
    engine::Debug::Log("AdsCallManager : ShowInterstitial");
    if (AdsCaller* c = caller.Get()) c->ShowInterstitial();
}

void AdsCallManager::ShowBanner(bool visible) {
    engine::Debug::Log(std::string("AdsCallManager : ShowBanner : ") + TrueFalse(visible));
    if (AdsCaller* c = caller.Get()) c->ShowBanner(visible);
}

void AdsCallManager::DestroyBanner() {
    engine::Debug::Log("AdsCallManager : DestroyBanner");
    if (AdsCaller* c = caller.Get()) c->DestroyBanner();
}

void AdsCallManager::ShowRewardedAd(std::function<void(bool)> onEnd) {
    engine::Debug::Log("AdsCallManager : ShowRewardedAd");
    onRewardAdEnd = std::move(onEnd);
    AdsCaller* c = caller.Get();
    if (!c) {
        engine::Debug::LogWarning("AdsCallManager : no ad caller selected");
        return;
    }
    // Set before the show call, since the caller may finish within it. The Ref is checked when the
    // result arrives, as the manager may be gone by then.
    c->onRewardedAdEnd = [self = engine::Ref<AdsCallManager>(this)](bool success) {
        if (AdsCallManager* m = self.Get()) m->OnRewardAdEnd(success);
    };
    c->ShowRewardedAd();
}

void AdsCallManager::OnRewardAdEnd(bool success) {
    engine::Debug::Log(std::string("AdsCallManager : OnRewardedAdEnd : ") + TrueFalse(success));
    if (onRewardAdEnd) onRewardAdEnd(success);
}

void AdsCallManager::Awake() { oru::ClaimInstance(instance, this, oru::SecondInstance::Silent); }

void AdsCallManager::OnDestroy() { oru::ReleaseInstance(instance, this); }

// --- selectors -------------------------------------------------------------------------------------

void AdsCallerSelector::Start() {
    // Selection waits for Start so that a call manager claiming its slot in Awake can be found.
    // The caller is taken from the selector's own object.
    if (!ShouldSelect()) return;
    if (AdsCallManager* calls = AdsCallManager::Instance())
        calls->Select(GetComponent<AdsCaller>());
    else
        engine::Debug::LogWarning("AdsCallerSelector : no ads call manager in the scene");
}

bool AdsCallerSelector_ByRuntimePlatform::ShouldSelect() const {
    // With invert off, the listed platforms select; with it on, the others do. An empty list
    // therefore selects nowhere, or everywhere when inverted.
    const bool listed = std::find(runtimePlatforms.begin(), runtimePlatforms.end(), engine::Application::platform()) !=
                        runtimePlatforms.end();
    return listed != invert;
}

}  // namespace skorvel::OruAds

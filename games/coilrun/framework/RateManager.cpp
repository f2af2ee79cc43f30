/*
 * Counts rating opportunities in PlayerPrefs and answers each one with a single event: either the
 * player is asked to rate, or the follow-up event fires. The ad placement at the end listens to
 * the follow-up, so an opportunity spent on asking raises no ad opportunity from here. Rate
 * records the rating and opens the store page.
 */
#include "games/coilrun/framework/RateManager.h"

#include "games/coilrun/framework/Ads.h"
#include "games/coilrun/framework/SingletonSlot.h"
#include "platform/core/Application.h"
#include "platform/core/StaticState.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/ShellSettings.h"

namespace skorvel::OruRate {

using engine::PlayerPrefs;

engine::Ref<SnakeRateManager> SnakeRateManager::instance;
engine::Event<> SnakeRateManager::onAskToRate;
engine::Event<> SnakeRateManager::afterRateOpportunity;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    SnakeRateManager::onAskToRate.Clear();
    SnakeRateManager::afterRateOpportunity.Clear();
});
}

int SnakeRateManager::OpportunityCount() { return PlayerPrefs::GetInt(kOpportunityCountKey, 0); }
void SnakeRateManager::SetOpportunityCount(int count) { PlayerPrefs::SetInt(kOpportunityCountKey, count); }
std::string SnakeRateManager::LastVersion() { return PlayerPrefs::GetString(kLastVersionKey, ""); }
void SnakeRateManager::SetLastVersion(const std::string& version) { PlayerPrefs::SetString(kLastVersionKey, version); }
bool SnakeRateManager::AlreadyAsked() { return PlayerPrefs::GetInt(kAlreadyAskedKey, 0) == 1; }
void SnakeRateManager::SetAlreadyAsked(bool asked) { PlayerPrefs::SetInt(kAlreadyAskedKey, asked ? 1 : 0); }
bool SnakeRateManager::AlreadyRated() { return PlayerPrefs::GetInt(kAlreadyRatedKey, 0) == 1; }
void SnakeRateManager::SetAlreadyRated(bool rated) { PlayerPrefs::SetInt(kAlreadyRatedKey, rated ? 1 : 0); }

void SnakeRateManager::NotifyRateOpportunity() {
    int count = OpportunityCount();
    bool asked = AlreadyAsked();
    const bool rated = AlreadyRated();
    const std::string& version = engine::Application::version();
    // The HasKey test makes a missing entry count as a new version, whatever LastVersion returns
    // for it.
    if (version != LastVersion() || !PlayerPrefs::HasKey(kLastVersionKey)) {
        SetLastVersion(version);
        // A new version starts the count again and allows another request, but the rated mark is
        // kept, so a player who has rated is not asked again.
        SetAlreadyAsked(false);
        asked = false;
        count = 0;
    }
    SetOpportunityCount(count + 1);
    const int n = OpportunityCount();
    // With a threshold of 3, opportunities 1 and 2 go to the follow-up and the third asks; after
    // that the asked mark sends later ones to the follow-up until the version changes. The debug
    // flag skips all these conditions.
    if (debug_forceCanRate || (!rated && !asked && n >= opportunityCountBeforeCanRate))
        AskToRate();
    else
        AfterRateOpportunity();
}

void SnakeRateManager::AskToRate() {
    // Stored before the event, so ignoring the request still uses it up for this version.
    SetAlreadyAsked(true);
    onAskToRate();
}

void SnakeRateManager::AfterRateOpportunity() { afterRateOpportunity(); }

void SnakeRateManager::Rate() {
    // Opening the page counts as having rated; no result comes back from the store here.
    SetAlreadyRated(true);
    engine::Application::OpenURL(ShellSettings::Get().storeHost + kStoreDetailsPath + engine::Application::identifier());
}

void SnakeRateManager::Awake() { oru::ClaimInstance(instance, this, oru::SecondInstance::Silent); }

void SnakeRateManager::OnDestroy() { oru::ReleaseInstance(instance, this); }

namespace Ads {

void InterstitialPlacementAfterRateOpportunity::Awake() {
    SnakeRateManager::afterRateOpportunity.Add(this, &InterstitialPlacementAfterRateOpportunity::AfterRateOpportunity);
}

void InterstitialPlacementAfterRateOpportunity::OnDestroy() {
    // The event is static and outlives this component, so the handler added in Awake has to be
    // taken off.
    SnakeRateManager::afterRateOpportunity.Remove(this,
                                                  &InterstitialPlacementAfterRateOpportunity::AfterRateOpportunity);
}

void InterstitialPlacementAfterRateOpportunity::AfterRateOpportunity() {
    if (OruAds::AdsManager* ads = OruAds::AdsManager::Instance()) ads->NotifyInterstitialPlacementOpportunity();
}

}  // namespace Ads

}  // namespace skorvel::OruRate

/*
 * Requests and shows the ad network's banner, interstitials and rewarded videos, and passes the
 * video's outcome on to AdsAll. The optional members record what has been requested, while the
 * question of whether an ad is loaded goes to the network at the time of asking. Start attaches
 * the handlers, initialises the network and then makes the first banner and video requests, in
 * that order. A video's reward and close events are tied together by _isReceiveReward, which
 * decides whether the close counts as a failure.
 */
#include "shell/ads/AdsAdmob.h"

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/routine/Waits.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Services.h"
#include "shell/ShellSettings.h"
#include "shell/ads/AdsAll.h"

namespace skorvel {

engine::Ref<AdsAdmob> AdsAdmob::Instance;

namespace {

// Nothing reads this constant: its initialiser is there for the side effect of registering a
// function that clears Instance.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { AdsAdmob::Instance = nullptr; });

constexpr float kInterstitialRetryWait = 5.0f;
constexpr const char* kTestDevice = "SIMULATOR";
constexpr const char* kKeyword = "game";
constexpr int kBirthYear = 1985;
constexpr const char* kBackgroundColorExtra = "color_bg";
constexpr const char* kBackgroundColor = "9B30FF";

engine::AdNetwork& Network() { return engine::Services::ads(); }

}  // namespace

const std::string& DataGame::IDApp() { return ShellSettings::Get().adAppId; }
const std::string& DataGame::AdmobBannerAndorid() { return ShellSettings::Get().adBannerUnit; }
const std::string& DataGame::AdmobInerstitialAndorid() { return ShellSettings::Get().adInterstitialUnit; }
const std::string& DataGame::AdmobReWardD() { return ShellSettings::Get().adRewardedUnit; }

// The loaded state lives in the network, not in these structs. A present optional therefore means
// only that a request was made, which is why callers test both.
bool NetworkInterstitial::IsLoaded() const { return Network().IsInterstitialLoaded(); }
bool NetworkRewardedVideo::IsLoaded() const { return Network().IsRewardedLoaded(); }

void AdsAdmob::Awake() { Instance = this; }

void AdsAdmob::Start() {
    // The network has one event per format rather than one per ad object: attach once.
    engine::AdNetwork& ads = Network();
    // The handlers go on before Initialize and the first requests, so an event raised by either
    // finds them attached.
    ads.onBannerLoaded.Add(this, &AdsAdmob::HandleAdLoaded);
    ads.onBannerFailedToLoad.Add(this, &AdsAdmob::HandleAdFailedToLoad);
    ads.onInterstitialLoaded.Add(this, &AdsAdmob::HandleInterstitialLoaded);
    ads.onInterstitialFailedToLoad.Add(this, &AdsAdmob::HandleInterstitialFailedToLoad);
    ads.onInterstitialOpened.Add(this, &AdsAdmob::HandleInterstitialOpened);
    ads.onInterstitialClosed.Add(this, &AdsAdmob::HandleInterstitialClosed);
    ads.onRewardedFailedToLoad.Add(this, &AdsAdmob::HandleRewardBasedVideoFailedToLoad);
    _logHandlersSet = true;

    ads.Initialize(DataGame::IDApp(), nullptr);
    RequestBanner();
    StartRoutine(ShowBannerAtEndOfFrame());
    RequestVideo();
}

void AdsAdmob::OnDestroy() {
    // Either flag alone means there is something to detach, because RequestVideo is public and can
    // attach its two handlers before Start has run. With neither set, the network is not touched.
    if (!_logHandlersSet && !rewardBasedEventHandlersSet) return;
    engine::AdNetwork& ads = Network();
    ads.onBannerLoaded.RemoveOwner(this);
    ads.onBannerFailedToLoad.RemoveOwner(this);
    ads.onInterstitialLoaded.RemoveOwner(this);
    ads.onInterstitialFailedToLoad.RemoveOwner(this);
    ads.onInterstitialOpened.RemoveOwner(this);
    ads.onInterstitialClosed.RemoveOwner(this);
    ads.onRewardedFailedToLoad.RemoveOwner(this);
    ads.onUserEarnedReward.RemoveOwner(this);
    ads.onRewardedClosed.RemoveOwner(this);
}

engine::Routine AdsAdmob::ShowBannerAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    // ShowBaner checks the remove-ads flag and bannerView again, so a banner destroyed before the
    // end of the frame is not shown.
    ShowBaner();
}

void AdsAdmob::RequestBanner() {
    if (AdsAll::_RemoveAds()) return;
    // The network's show, hide and destroy calls name no particular banner, so the old one has to
    // go before the next is loaded.
    if (bannerView) DestroyBanner();
    bannerView = NetworkBanner{DataGame::AdmobBannerAndorid()};
    Network().LoadBanner(bannerView->unitId, engine::BannerPosition::Bottom);
}

void AdsAdmob::ShowBaner() {
    if (AdsAll::_RemoveAds() || !bannerView) return;
    Network().ShowBanner();
}

void AdsAdmob::HideBaner() {
    // bannerView stays set, so ShowBaner can bring the same banner back without a new request.
    if (bannerView) Network().HideBanner();
}

void AdsAdmob::DestroyBanner() {
    if (!bannerView) return;
    Network().HideBanner();
    Network().DestroyBanner();
    bannerView.reset();
}

engine::AdRequest AdsAdmob::createAdRequest() {
    engine::AdRequest request;
    request.testDevices = {kTestDevice};
    request.keywords = {kKeyword};
    request.gender = engine::AdRequest::Gender::Male;
    request.birthYear = kBirthYear;
    request.birthMonth = 1;
    request.birthDay = 1;
    request.childDirected = false;
    request.extras[kBackgroundColorExtra] = kBackgroundColor;
    return request;
}

void AdsAdmob::RequestInterstitial() {
    // There is no check here for an interstitial that is already loaded; AdsAll::Update makes that
    // check before it calls.
    interstitial = NetworkInterstitial{DataGame::AdmobInerstitialAndorid()};
    Network().LoadInterstitial(interstitial->unitId, createAdRequest());
}

void AdsAdmob::ShowInterstitial() {
    if (interstitial && interstitial->IsLoaded()) Network().ShowInterstitial();
}

void AdsAdmob::RequestVideo() {
    rewardBasedVideo = NetworkRewardedVideo{};
    Network().LoadRewarded(DataGame::AdmobReWardD());
    // This runs again after each closed video, so the handlers are attached the first time only.
    // Attaching them again could start the reward routine twice for one video.
    if (rewardBasedEventHandlersSet) return;
    Network().onUserEarnedReward.Add(this, &AdsAdmob::HandleRewardBasedVideoRewarded);
    Network().onRewardedClosed.Add(this, &AdsAdmob::HandleRewardBasedVideoClosed);
    rewardBasedEventHandlersSet = true;
}

void AdsAdmob::ShowVideo() {
    if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) return;
    // Forgets the previous video's reward. Without this, leaving the next video early would still
    // look rewarded when it closes.
    _isReceiveReward = false;
    Network().ShowRewarded();
}

bool AdsAdmob::CheckInsterstitialAvailable() const { return interstitial && interstitial->IsLoaded(); }
bool AdsAdmob::CheckVideoAvailable() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

engine::Routine AdsAdmob::DestroyInterstitial() {
    interstitial.reset();
    // Restarts AdsAll's request clock, so its Update lets the full 30 seconds pass before it
    // considers another request.
    if (AdsAll* ads = AdsAll::Instance.Get()) ads->_timeRequestIntern = 0.0f;
    co_await engine::WaitForSeconds(kInterstitialRetryWait);
    interstitial.reset();
}

// The network's events only set the flag and start routines: the reward target always runs at the
// end of the frame, on the ad layer.
void AdsAdmob::HandleRewardBasedVideoRewarded(const std::string&, double) {
    // HandleRewardBasedVideoClosed reads this flag. A reward followed by a close starts only
    // ReWardVideoDelay; a close with no reward starts only ReWardVideoFailDelay.
    _isReceiveReward = true;
    if (AdsAll* ads = AdsAll::Instance.Get()) ads->StartRoutine(ads->ReWardVideoDelay());
}

void AdsAdmob::HandleRewardBasedVideoClosed() {
    // The next video is requested whether or not this one was rewarded. The call goes straight to
    // this class's own method, so the 7-second limit in AdsAll::RequestVideo does not apply to it.
    RequestVideo();
    if (_isReceiveReward) return;
    if (AdsAll* ads = AdsAll::Instance.Get()) ads->StartRoutine(ads->ReWardVideoFailDelay());
}

void AdsAdmob::HandleAdLoaded() { engine::Debug::Log("AdsAdmob: banner loaded"); }
void AdsAdmob::HandleAdFailedToLoad(const std::string& message) {
    engine::Debug::Log("AdsAdmob: banner failed to load: " + message);
}
void AdsAdmob::HandleInterstitialLoaded() { engine::Debug::Log("AdsAdmob: interstitial loaded"); }
void AdsAdmob::HandleInterstitialFailedToLoad(const std::string& message) {
    engine::Debug::Log("AdsAdmob: interstitial failed to load: " + message);
}
void AdsAdmob::HandleInterstitialOpened() { engine::Debug::Log("AdsAdmob: interstitial opened"); }
void AdsAdmob::HandleInterstitialClosed() { engine::Debug::Log("AdsAdmob: interstitial closed"); }
void AdsAdmob::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    engine::Debug::Log("AdsAdmob: rewarded video failed to load: " + message);
}

}  // namespace skorvel

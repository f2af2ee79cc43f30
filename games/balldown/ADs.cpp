/*
 * Decides when an interstitial may be shown and counts ad impressions, while the show calls for
 * interstitials and rewarded videos succeed only in the editor. ShowInterstitialAuto picks a rule
 * from the ad counter and the remote settings, and passes timed cases to ShowInterstitialInterval,
 * which compares the clock with the last show time kept in the Stats temp vars. ADs holds no data
 * per object: its flag and rewarded callback are static, and counters and times live in Stats.
 * BannerCover is separate and fits a backdrop image to a banner's height.
 */
#include "games/balldown/ADs.h"

#include <algorithm>
#include <memory>

#include "games/balldown/Stats.h"
#include "games/balldown/UIProc.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace skorvel::balldown {

bool ADs::_initialized = false;
std::function<void(int)> ADs::_RewardedCompleted;

namespace {

std::unique_ptr<ADs>& Slot() {
    static std::unique_ptr<ADs> instance;
    return instance;
}

[[maybe_unused]] const bool kStaticsRegistered = engine::StaticState::Register([] {
    Slot().reset();
    ADs::_initialized = false;
    ADs::_RewardedCompleted = nullptr;
});

// Whole seconds of unscaled time, so slowing or stopping the game's time scale does not stretch
// the wait between ads.
int NowSeconds() { return static_cast<int>(engine::Time::unscaledTime()); }

}  // namespace

ADs& ADs::Instance() {
    if (!Slot()) Slot() = std::make_unique<ADs>();
    return *Slot();
}

void ADs::Init(ADType) { _initialized = true; }

bool ADs::ShowBanner(bool) const { return !Stats::Instance().adsRemoved(); }
bool ADs::HasInterstitial() const { return engine::Application::isEditor(); }
bool ADs::ShowInterstitial() { return engine::Application::isEditor(); }
bool ADs::HasRewardedVideo() const { return engine::Application::isEditor(); }

// In the editor the callback runs with 0 before this returns, and it stays stored for
// onRewardedClosed. On a false return the new callback is dropped uncalled and the earlier one
// stays.
bool ADs::ShowRewardedVideo(std::function<void(int)> _rewEvent) {
    if (!engine::Application::isEditor()) return false;
    _RewardedCompleted = std::move(_rewEvent);
    if (_RewardedCompleted) _RewardedCompleted(0);
    return true;
}

void ADs::onBannerLoaded(const std::string&) { Stats::Instance().ParamIncInt(Stats::kBannerImpressionsKey, 1); }

void ADs::onInterstitialCompleted(const std::string&) {
    Stats::Instance().ParamIncInt(Stats::kInterstitialImpressionsKey, 1);
}

// A rewarded video restarts the interstitial interval too, unless remote settings say otherwise.
void ADs::onRewardedCompleted(const std::string&) {
    Stats& stats = Stats::Instance();
    stats.ParamIncInt(Stats::kRewardedImpressionsKey, 1);
    if (stats.GetRemoteBool("ad_interstitial_rewarded_interval", true))
        stats.SetTempVar(Stats::kLastInterstitialTimeVar, NowSeconds());
}

void ADs::onRewardedClosed(const std::string&, int value) {
    if (_RewardedCompleted) _RewardedCompleted(value);
}

bool ADs::ShowInterstitialAuto() {
    Stats& stats = Stats::Instance();
    if (stats.adsRemoved()) return false;
    const int c = stats.adCounter();
    bool result = false;
    // The default of -1 matches no counter from 0 up. A match skips the interval check.
    if (c == stats.GetRemoteInt("ad_interstitial_show_at_level", -1)) {
        result = ShowInterstitial();
    } else if (c >= stats.GetRemoteInt("ad_interstitial_start_at", 1)) {
        // The key for the current day wins, then the "day_x" key, then 44 seconds. On day 3 the
        // first key read is "ad_interstitial_interval_day3".
        const int fallback = stats.GetRemoteInt("ad_interstitial_interval_day_x", kDefaultIntervalSeconds);
        const int seconds =
            stats.GetRemoteInt("ad_interstitial_interval_day" + std::to_string(stats.DaysFromStart()), fallback);
        result = ShowInterstitialInterval(seconds);
    }
    // The counter moves on even when nothing was shown, but stands still once ads are removed.
    stats.SetAdCounter(c + 1);
    return result;
}

bool ADs::ShowInterstitialInterval(int seconds) {
    Stats& stats = Stats::Instance();
    if (stats.adsRemoved()) return false;
    const int now = NowSeconds();
    // With no time stored, the fallback lets the first call through: at now 10 and seconds 44,
    // last is -34 and the difference is exactly 44.
    const int last = stats.GetTempVarInt(Stats::kLastInterstitialTimeVar, now - seconds);
    if (now - last < seconds) return false;
    if (!ShowInterstitial()) return false;
    // Stamped only after a successful show, so a failed try does not restart the wait.
    stats.SetTempVar(Stats::kLastInterstitialTimeVar, now);
    return true;
}

void BannerCover::Start() { m_img = GetComponent<engine::Image>(); }

void BannerCover::BannerAdLoadedEvent(const std::string& adUnitId, float height) {
    const auto* scaler = m_canvas ? m_canvas->GetComponent<engine::CanvasScaler>() : nullptr;
    const float reference = scaler ? scaler->referenceResolution().y : static_cast<float>(engine::Screen::height());
    const float screen = static_cast<float>(std::max(1, engine::Screen::height()));
    // Converts screen height to canvas units: reference 960 on a 1920 screen turns a height of 50
    // into 25, then 75 with kScale. The image is clamped to 150, while the debug line prints the
    // unclamped value.
    const float h = reference / screen * height * kScale;
    if (m_img) {
        m_img->SetEnabled(true);
        m_img->rectTransform().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                         std::clamp(h, 0.0f, kMaxHeight));
    }
    if (UIProc* ui = UIProc::Instance())
        ui->DebugOut("banner " + adUnitId + " height " + std::to_string(height) + " cover " + std::to_string(h));
}

void BannerCover::HideBanner() {
    if (m_img) m_img->SetEnabled(false);
}

}  // namespace skorvel::balldown

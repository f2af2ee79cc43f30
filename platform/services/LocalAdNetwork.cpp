/*
 * Simulates an ad network's load, show and close cycle with work posted to ServiceQueue. A load
 * fills in its format's slot and queues CompleteLoad, which reads the fill setting and raises the
 * loaded or failed event. Show uses up a loaded interstitial or rewarded slot, holds _showing as a
 * lock for both formats, and queues the opened event and the timed end. EndShow releases that lock
 * and then raises the reward and close events. Banners skip the lock and only change the flags in
 * their own slot. Queued work captures this, so the object has to be alive when it runs.
 */
#include "platform/services/LocalAdNetwork.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/services/TraceText.h"
#include "platform/services/RecentRecords.h"

namespace engine {

namespace {

void TraceAd(std::string_view op, AdFormat format, const std::string& unitId,
             nlohmann::ordered_json extra = {}) {
    if (!Trace::enabled()) return;
    nlohmann::ordered_json f{{"op", op}, {"format", AdFormatName(format)}, {"unit", TraceText(unitId)}};
    // The default extra is JSON null rather than an object, so it is skipped. A field in extra
    // replaces a base field of the same name.
    if (extra.is_object()) f.update(extra);
    Trace::Emit("ad", f);
}

// Only what the request says: a plain request traces nothing extra.
nlohmann::ordered_json RequestFields(const AdRequest& r) {
    nlohmann::ordered_json f = nlohmann::ordered_json::object();
    if (!r.testDevices.empty()) f["testDevices"] = r.testDevices;
    if (!r.keywords.empty()) f["keywords"] = r.keywords;
    if (r.gender != AdRequest::Gender::Unknown) f["gender"] = r.gender == AdRequest::Gender::Male ? "male" : "female";
    // A birthday is traced only when all three parts are set, so 2001, 3 and 9 give "2001-03-09"
    // and a missing day gives nothing.
    if (r.birthYear && r.birthMonth && r.birthDay) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", *r.birthYear, *r.birthMonth, *r.birthDay);
        f["birthday"] = date;
    }
    // The test is for presence, so an explicit false is still traced.
    if (r.childDirected) f["childDirected"] = *r.childDirected;
    for (const auto& [key, value] : r.extras) f["extras"][TraceText(key)] = TraceText(value);
    return f;
}

const char* PositionName(BannerPosition position) {
    return position == BannerPosition::Top ? "top" : "bottom";
}

}  // namespace

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    return "unknown";
}

void LocalAdNetwork::Initialize(const std::string& appId, std::function<void()> onInitialized) {
    detail::Record(calls, "Initialize");
    Trace::Emit("ad", {{"op", "initialize"}, {"app", TraceText(appId)}, {"result", "requested"}});
    // The answer is queued, so isInitialized() stays false when this call returns. The flag is set
    // before done runs, which lets the callback rely on it.
    ServiceQueue::Post([this, done = std::move(onInitialized)] {
        _initialized = true;
        Trace::Emit("ad", {{"op", "initialize"}, {"result", "ok"}});
        if (done) done();
    });
}

void LocalAdNetwork::StartMediation(const std::string& adapter) {
    detail::Record(calls, "StartMediation(" + adapter + ")");
    Trace::Emit("ad", {{"op", "mediation"}, {"adapter", TraceText(adapter)}, {"result", "started"}});
}

// Loading again moves the banner and undoes an earlier HideBanner. It still isn't visible until
// CompleteLoad sets loaded, because isBannerVisible needs exists, loaded and shown together.
void LocalAdNetwork::LoadBanner(const std::string& unitId, BannerPosition position) {
    detail::Record(calls, "LoadBanner(" + unitId + "," + PositionName(position) + ")");
    _banner.exists = true;
    _banner.position = position;
    // A network's banner view shows itself once loaded unless it is hidden.
    _banner.shown = true;
    Load(AdFormat::Banner, unitId);
}

void LocalAdNetwork::ShowBanner() {
    detail::Record(calls, "ShowBanner");
    // exists is set as soon as a load is requested, so showing or hiding during the load is
    // accepted and takes effect when the banner fills.
    if (!_banner.exists) {
        Debug::Log("Ads: ShowBanner with no banner loaded.");
        return;
    }
    _banner.shown = true;
    TraceAd("show", AdFormat::Banner, _banner.unitId);
}

void LocalAdNetwork::HideBanner() {
    detail::Record(calls, "HideBanner");
    if (!_banner.exists) return;
    _banner.shown = false;
    TraceAd("hide", AdFormat::Banner, _banner.unitId);
}

void LocalAdNetwork::DestroyBanner() {
    detail::Record(calls, "DestroyBanner");
    if (!_banner.exists) return;
    // Cancel and trace come before the reset, which wipes the load id and the unit they use.
    // Without the cancel, the queued CompleteLoad would still report on a destroyed banner.
    ServiceQueue::Cancel(_banner.pendingLoad);
    TraceAd("destroy", AdFormat::Banner, _banner.unitId);
    _banner = Banner{};
}

// Gives the state shared by all formats; a banner is seen through its Slot base, so Load and
// CompleteLoad leave its position and visibility alone.
LocalAdNetwork::Slot& LocalAdNetwork::SlotOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return _banner;
        case AdFormat::Interstitial:
            return _interstitial;
        case AdFormat::Rewarded:
            break;
    }
    return _rewarded;
}

void LocalAdNetwork::LoadInterstitial(const std::string& unitId, const AdRequest& request) {
    detail::Record(calls, "LoadInterstitial(" + unitId + ")");
    Load(AdFormat::Interstitial, unitId, request);
}

void LocalAdNetwork::LoadRewarded(const std::string& unitId) {
    detail::Record(calls, "LoadRewarded(" + unitId + ")");
    Load(AdFormat::Rewarded, unitId);
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unitId, const AdRequest& request) {
    Slot& slot = SlotOf(format);
    // A slot has one outstanding load. Without this, a second request would leave two queued
    // answers, and the first would be reported under the new unit.
    ServiceQueue::Cancel(slot.pendingLoad);
    slot.unitId = unitId;
    // An ad that was already loaded is given up here, even if the new request later fails to fill.
    slot.loaded = false;
    nlohmann::ordered_json fields{{"result", "requested"}};
    if (auto asked = RequestFields(request); !asked.empty()) fields["request"] = std::move(asked);
    TraceAd("load", format, unitId, std::move(fields));
    // The delay is taken now, but _fill is read when the load answers, so SetFill still affects
    // loads in progress.
    slot.pendingLoad = ServiceQueue::Post([this, format] { CompleteLoad(format); }, _loadDelay);
}

void LocalAdNetwork::CompleteLoad(AdFormat format) {
    Slot& slot = SlotOf(format);
    // Cleared before the events, because a handler may start another load and its new id must not
    // be overwritten.
    slot.pendingLoad = 0;
    if (_fill) {
        slot.loaded = true;
        TraceAd("load", format, slot.unitId, {{"result", "loaded"}});
        switch (format) {
            case AdFormat::Banner:
                onBannerLoaded();
                break;
            case AdFormat::Interstitial:
                onInterstitialLoaded();
                break;
            case AdFormat::Rewarded:
                onRewardedLoaded();
                break;
        }
        return;
    }
    const std::string error = kNoFillError;
    TraceAd("load", format, slot.unitId, {{"result", "failed"}, {"error", error}});
    switch (format) {
        case AdFormat::Banner:
            onBannerFailedToLoad(error);
            break;
        case AdFormat::Interstitial:
            onInterstitialFailedToLoad(error);
            break;
        case AdFormat::Rewarded:
            onRewardedFailedToLoad(error);
            break;
    }
}

// Returns true only when the ad opens; a refusal is logged and traced but raises no event. The
// busy check comes first, so an unloaded ad requested during another reports "busy".
bool LocalAdNetwork::Show(AdFormat format) {
    detail::Record(calls, format == AdFormat::Interstitial ? "ShowInterstitial" : "ShowRewarded");
    Slot& slot = SlotOf(format);
    if (_showing) {
        Debug::Log(std::string("Ads: cannot show the ") + AdFormatName(format) +
                   " while another ad is showing.");
        TraceAd("show", format, slot.unitId, {{"result", "busy"}});
        return false;
    }
    if (!slot.loaded) {
        Debug::Log(std::string("Ads: the ") + AdFormatName(format) + " is not loaded yet.");
        TraceAd("show", format, slot.unitId, {{"result", "not_loaded"}});
        return false;
    }
    // A loaded ad can be shown once; the next show needs another load.
    slot.loaded = false;
    _showing = format;
    // Copied because the slot may be reloaded for another unit while this ad is still on screen.
    _shownUnit = slot.unitId;
    TraceAd("show", format, _shownUnit, {{"result", "opened"}});
    ServiceQueue::Post([this, format] {
        if (format == AdFormat::Interstitial)
            onInterstitialOpened();
        else
            onRewardedOpened();
    });
    _showEnd = ServiceQueue::Post([this] { EndShow(true); }, _adSeconds);
    // Serves the countdown only; the queued EndShow is what ends the ad.
    _shownUntil = Time::unscaledTimeAsDouble() + _adSeconds;
    return true;
}

double LocalAdNetwork::shownSecondsLeft() const {
    // An ad opened at 12.0 for 1.0 second has 0.75 left at 12.25. The clamp keeps the result at 0
    // if the time has passed but EndShow hasn't run yet.
    return _showing ? std::max(0.0, _shownUntil - Time::unscaledTimeAsDouble()) : 0.0;
}

void LocalAdNetwork::CloseShownAd() {
    detail::Record(calls, "CloseShownAd");
    if (!_showing) return;
    // The timed end must go first, or EndShow would run twice and read an empty _showing. _showing
    // stays set until the queued end runs, so other shows remain busy until then.
    ServiceQueue::Cancel(_showEnd);
    _showEnd = ServiceQueue::Post([this] { EndShow(false); });
}

void LocalAdNetwork::EndShow(bool watchedToEnd) {
    const AdFormat format = *_showing;
    const std::string unit = _shownUnit;
    // The state is released before any event, so a handler can show the next ad at once; clearing
    // it afterwards would wipe that new ad's state.
    _showing.reset();
    _shownUnit.clear();
    _showEnd = 0;
    if (format == AdFormat::Rewarded && watchedToEnd && _reward) {
        TraceAd("reward", format, unit, {{"type", kTestRewardType}, {"amount", kTestRewardAmount}});
        // The close must follow even when a reward handler throws, or the app would wait for it.
        try {
            onUserEarnedReward(kTestRewardType, kTestRewardAmount);
        } catch (const std::exception& e) {
            Debug::LogException(e.what());
        }
    }
    TraceAd("close", format, unit, {{"result", watchedToEnd ? "completed" : "skipped"}});
    if (format == AdFormat::Interstitial)
        onInterstitialClosed();
    else
        onRewardedClosed();
}

}  // namespace engine

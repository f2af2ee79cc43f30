#pragma once
// Test ads that behave like a network's: loads answer after a delay with fill or "No fill", a shown
// ad covers the app for adSeconds of unscaled time, then a rewarded video pays out (when rewards
// are on) and closes. The window draws the shown ad and may close it early through CloseShownAd.
#include <optional>
#include <string>
#include <vector>

#include "platform/services/AdNetwork.h"
#include "platform/services/ServiceQueue.h"

namespace engine {

class LocalAdNetwork : public AdNetwork {
public:
    static constexpr double kDefaultLoadDelay = 1.0;
    static constexpr double kDefaultAdSeconds = 1.0;
    static constexpr const char* kNoFillError = "No fill";
    static constexpr const char* kTestRewardType = "Reward";
    static constexpr double kTestRewardAmount = 10;

    void Initialize(const std::string& appId, std::function<void()> onInitialized) override;
    bool isInitialized() const override { return _initialized; }
    void StartMediation(const std::string& adapter) override;

    void LoadBanner(const std::string& unitId, BannerPosition position) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    bool isBannerVisible() const override { return _banner.exists && _banner.loaded && _banner.shown; }

    void LoadInterstitial(const std::string& unitId, const AdRequest& request = {}) override;
    bool IsInterstitialLoaded() const override { return _interstitial.loaded; }
    bool ShowInterstitial() override { return Show(AdFormat::Interstitial); }
    void LoadRewarded(const std::string& unitId) override;
    bool IsRewardedLoaded() const override { return _rewarded.loaded; }
    bool ShowRewarded() override { return Show(AdFormat::Rewarded); }
    bool IsShowing() const override { return _showing.has_value(); }

    // Loads that answer from now on fill (or fail with "No fill").
    void SetFill(bool fill) { _fill = fill; }
    bool fill() const { return _fill; }
    // Whether a rewarded video watched to its end pays out.
    void SetReward(bool reward) { _reward = reward; }
    bool reward() const { return _reward; }
    void SetAdSeconds(double seconds) { _adSeconds = seconds; }
    double adSeconds() const { return _adSeconds; }
    void SetLoadDelay(double seconds) { _loadDelay = seconds; }
    double loadDelay() const { return _loadDelay; }

    // Ends the shown ad at the next frame, as its close button does. A rewarded video closed
    // before its full length is a skip: it closes without a reward.
    void CloseShownAd();
    // What covers the screen, for the window to draw.
    std::optional<AdFormat> shownFormat() const { return _showing; }
    const std::string& shownUnit() const { return _shownUnit; }
    // Unscaled seconds until the shown ad ends by itself; 0 when none shows.
    double shownSecondsLeft() const;

    struct Slot {
        std::string unitId;
        bool loaded = false;
        ServiceQueue::Id pendingLoad = 0;
    };
    struct Banner : Slot {
        bool exists = false;
        BannerPosition position = BannerPosition::Bottom;
        bool shown = false;
    };
    const Banner& banner() const { return _banner; }

    // What was asked, in order: "Initialize", "LoadRewarded(unit)", "ShowRewarded", ...
    std::vector<std::string> calls;

private:
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request = {});
    void CompleteLoad(AdFormat format);
    bool Show(AdFormat format);
    void EndShow(bool watchedToEnd);
    Slot& SlotOf(AdFormat format);

    bool _initialized = false;
    bool _fill = true;
    bool _reward = true;
    double _adSeconds = kDefaultAdSeconds;
    double _loadDelay = kDefaultLoadDelay;
    Banner _banner;
    Slot _interstitial;
    Slot _rewarded;
    std::optional<AdFormat> _showing;
    std::string _shownUnit;
    double _shownUntil = 0;
    ServiceQueue::Id _showEnd = 0;
};

}  // namespace engine

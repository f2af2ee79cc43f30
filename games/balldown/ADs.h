#pragma once
// The game's own ad facade: banner, interstitial and rewarded placements with interstitial pacing
// from remote settings and impression counters. No network stands behind it in this app: off the
// development editor every placement reports that nothing is there. The game's real ads go
// through the hub's ad layer; only Init is called here, once after start.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace skorvel::balldown {

enum class ADType { All = 0, Banner = 1, Interstitial = 2, Rewarded = 3, None = 4 };

class ADs {
public:
    static constexpr int kDefaultIntervalSeconds = 44;

    static ADs& Instance();
    static bool _initialized;
    static std::function<void(int)> _RewardedCompleted;

    void Init(ADType adType);
    void Cache(ADType) {}
    void HideBanner(bool) {}
    void OnApplicationPause(bool) {}
    bool HasBanner() const { return false; }
    bool ShowBanner(bool top) const;
    bool HasInterstitial() const;
    bool ShowInterstitial();
    bool HasRewardedVideo() const;
    bool ShowRewardedVideo(std::function<void(int)> _rewEvent);

    void onBannerLoaded(const std::string& adSource);
    void onInterstitialCompleted(const std::string& adSource);
    void onRewardedCompleted(const std::string& adSource);
    void onRewardedClosed(const std::string& adSource, int value);

    bool ShowInterstitialAuto();
    bool ShowInterstitialInterval(int seconds);
};

// A backdrop meant to sit behind a banner, as tall as the banner on the canvas.
class BannerCover : public engine::Behaviour {
public:
    static constexpr float kScale = 3.0f;
    static constexpr float kMaxHeight = 150.0f;

    engine::Ref<engine::Canvas> m_canvas;  // scene data

    void Start() override;
    void BannerAdLoadedEvent(const std::string& adUnitId, float height);
    void HideBanner();

private:
    engine::Ref<engine::Image> m_img;
};

}  // namespace skorvel::balldown

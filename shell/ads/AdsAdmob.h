#pragma once
// The thin layer over the ad network: a bottom banner, network interstitials and rewarded videos,
// and the video's reward and close events handed on to the ad layer's dispatch.
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/services/AdNetwork.h"

namespace skorvel {

// The ad account's identifiers, read from the shell's settings.
struct DataGame {
    static const std::string& IDApp();
    static const std::string& AdmobBannerAndorid();
    static const std::string& AdmobInerstitialAndorid();
    static const std::string& AdmobReWardD();
};

// The network's ad objects as the adapter holds them: present once requested.
struct NetworkBanner {
    std::string unitId;
};
struct NetworkInterstitial {
    std::string unitId;
    bool IsLoaded() const;
};
struct NetworkRewardedVideo {
    bool IsLoaded() const;
};

class AdsAdmob : public engine::Behaviour {
public:
    static engine::Ref<AdsAdmob> Instance;

    std::optional<NetworkBanner> bannerView;
    std::optional<NetworkInterstitial> interstitial;
    std::optional<NetworkRewardedVideo> rewardBasedVideo;
    bool rewardBasedEventHandlersSet = false;
    bool _isReceiveReward = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RequestBanner();
    void ShowBaner();
    void HideBaner();
    void DestroyBanner();
    void RequestInterstitial();
    void ShowInterstitial();
    void RequestVideo();
    void ShowVideo();
    bool CheckInsterstitialAvailable() const;
    bool CheckVideoAvailable() const;
    engine::Routine DestroyInterstitial();
    // The interstitial's request: a test device, a keyword, the audience and the page colour.
    static engine::AdRequest createAdRequest();

    void HandleRewardBasedVideoRewarded(const std::string& type, double amount);
    void HandleRewardBasedVideoClosed();

    // The other events only write debug lines.
    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);

private:
    engine::Routine ShowBannerAtEndOfFrame();
    bool _logHandlersSet = false;
};

}  // namespace skorvel

/*
 * Implements the ad, analytics and native-bridge interfaces with fixed answers and no state of
 * their own. Since nothing is remembered between calls, no order is needed: showing works without
 * Init or a load before it. Availability checks return constants, so a caller that asks first goes
 * on to the show call, whose callback then fires.
 */
#pragma once
// Stand-in services that answer at once: ads always loaded, rewards always earned, analytics and
// the native bridge only logging.
#include "games/merger13/framework/ServiceInterfaces.h"

namespace skorvel::merger13 {

class AdsMock : public IAdsService {
public:
    void Init(const AdsConfig&) override {}
    void ShowFullAds(Callback closeCallback) override;
    void LoadFullAds(Callback loadedCallback) override;
    // True even if LoadFullAds was never called, and still true after an ad has been shown.
    bool IsFullAdsLoaded() override { return true; }
    void LoadAndShowBannerBot() override {}
    void LoadAndShowBannerTop() override {}
    void LoadBannerBot() override {}
    void LoadBannerTop() override {}
    // Banner calls do nothing and report nothing, so callers get no sign of whether a banner is
    // visible.
    void ShowBanner(bool) override {}
    void HideBanner() override {}
    void RefreshBanner() override {}
    void ShutDown() override {}
};

class AdsRewardMock : public IAdsRewardService {
public:
    void Init() override {}
    void ShowAds(Callback rewardCallback, Callback notRewardCallback) override;
    bool IsAdsAvailable() override { return true; }
};

class AnalyticEventMock : public IAnalyticEvent {
public:
    void Init() override {}
    // Events are dropped here: the empty body neither logs nor keeps its arguments.
    void PushEvent(const std::string&, const std::string&, const std::map<std::string, std::string>&) override {}
};

// One native stand-in per platform; they behave alike.
class NativeMock : public IPlatformNative {
public:
    void Share(const std::string& title, const std::string& message) override;
    // Logs the same line as the overload without an image; the image argument is ignored.
    void Share(const std::string& title, const std::string& message, const std::string& image) override;
    void ShowPreloader() override;
    void HidePreloader() override;
    void SendMail(const std::string& title, const std::string& message, const std::string& address) override;
    void ShowConfirm(const std::string& title, const std::string& message, ResultCallback callback,
                     const std::string& positiveBtnText, const std::string& negativeBtnText) override;
    void ShowAlert(const std::string& title, const std::string& message, ResultCallback callback,
                   const std::string& btnText) override;
};
// The three platform types add nothing, so a change in NativeMock reaches them all.
class AndroidNativeMock : public NativeMock {};
class EditorNativeMock : public NativeMock {};
class IOSNativeMock : public NativeMock {};

}  // namespace skorvel::merger13

/*
 * Plays the local ad network through loading, showing and closing, and compares the events it
 * raises with an exact list. Calls such as LoadRewarded and ShowRewarded only start something; the
 * answers come as events during a later Step, which advances the clock by 0.25 s. The fixture
 * subscribes to the events before each test and logs them with their frame, so both order and
 * timing can be checked. Unless a test changes them, a load and a rewarded show take one second
 * each, that is four steps. The network also keeps a list of calls and writes trace records, which
 * some tests read back.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "ServicesFixture.h"
#include "platform/core/Time.h"
#include "platform/services/LocalAdNetwork.h"

using engine::LocalAdNetwork;
using engine::Services;
using ::testing::ElementsAre;

namespace {

constexpr const char* kUnit = "ca-app-pub-3940256099942544/5224354917";

// Every event of the network, in the order raised, with the frame it came in.
class AdNetworkTest : public ServicesTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so the handlers below are added to the services as it
        // leaves them.
        ServicesTest::SetUp();
        auto& a = ads();
        a.onInterstitialLoaded.Add([this] { Log("interstitial loaded"); });
        a.onInterstitialFailedToLoad.Add([this](const std::string& e) { Log("interstitial failed: " + e); });
        a.onInterstitialOpened.Add([this] { Log("interstitial opened"); });
        a.onInterstitialClosed.Add([this] { Log("interstitial closed"); });
        a.onRewardedLoaded.Add([this] { Log("rewarded loaded"); });
        a.onRewardedFailedToLoad.Add([this](const std::string& e) { Log("rewarded failed: " + e); });
        a.onRewardedOpened.Add([this] { Log("rewarded opened"); });
        a.onUserEarnedReward.Add([this](const std::string& type, double amount) {
            Log("reward " + type + " " + std::to_string(static_cast<int>(amount)));
        });
        a.onRewardedClosed.Add([this] { Log("rewarded closed"); });
        a.onBannerLoaded.Add([this] { Log("banner loaded"); });
        a.onBannerFailedToLoad.Add([this](const std::string& e) { Log("banner failed: " + e); });
    }
    static LocalAdNetwork& ads() { return Services::localAds(); }
    // Both vectors grow together, so events[i] was raised in frames[i].
    void Log(const std::string& what) {
        events.push_back(what);
        frames.push_back(engine::Time::frameCount());
    }

    std::vector<std::string> events;
    std::vector<int> frames;
};

TEST_F(AdNetworkTest, RewardedLoadsAfterTheDelayThenShowsRewardsAndClosesOnUnscaledTime) {
    // The game paused itself; ads still run on unscaled time.
    engine::Time::SetTimeScale(0);
    ads().LoadRewarded(kUnit);
    Step(3);  // 0.75 s
    EXPECT_FALSE(ads().IsRewardedLoaded());
    EXPECT_TRUE(events.empty());
    Step();  // 1 s
    ASSERT_TRUE(ads().IsRewardedLoaded());
    EXPECT_THAT(events, ElementsAre("rewarded loaded"));

    ASSERT_TRUE(ads().ShowRewarded());
    EXPECT_TRUE(ads().IsShowing());
    EXPECT_FALSE(ads().IsRewardedLoaded()) << "showing consumes the loaded ad";
    // Opening is an event of its own and arrives in the step after ShowRewarded, although
    // IsShowing is true at once.
    Step();
    EXPECT_THAT(events, ElementsAre("rewarded loaded", "rewarded opened"));
    Step(2);  // 0.75 s into the show
    EXPECT_TRUE(ads().IsShowing());
    EXPECT_EQ(events.size(), 2u);
    Step();  // 1 s: reward, then close, in the same frame
    EXPECT_FALSE(ads().IsShowing());
    EXPECT_THAT(events,
                ElementsAre("rewarded loaded", "rewarded opened", "reward Reward 10", "rewarded closed"));
    // Entries 2 and 3 are the reward and the close.
    EXPECT_EQ(frames[2], frames[3]);

    EXPECT_FALSE(ads().ShowRewarded()) << "the ad was used up";
    // The refused second show is listed too, because the call is recorded whatever its result.
    EXPECT_THAT(ads().calls,
                ElementsAre(std::string("LoadRewarded(") + kUnit + ")", "ShowRewarded", "ShowRewarded"));
}

struct AdCase {
    const char* name;
    // With fill off a load is answered by the failure event; with reward off the ad plays to its
    // end but pays nothing.
    bool fill;
    bool reward;
    std::vector<std::string> expected;
};

class AdSettingsTest : public AdNetworkTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(AdSettingsTest, RewardedFlowFollowsFillAndRewardSwitches) {
    const AdCase& c = GetParam();
    ads().SetFill(c.fill);
    ads().SetReward(c.reward);
    ads().SetLoadDelay(0);
    ads().SetAdSeconds(0.5);
    ads().LoadRewarded(kUnit);
    // A load delay of zero is still answered in a later step, not inside LoadRewarded.
    Step();
    // In the FillOff case nothing is loaded, so the show is skipped and the failure stays the only
    // event.
    if (ads().IsRewardedLoaded()) {
        EXPECT_TRUE(ads().ShowRewarded());
    }
    // Three steps are 0.75 s, enough for the 0.5 s ad to open, reward and close.
    Step(3);
    EXPECT_EQ(events, c.expected);
    EXPECT_FALSE(ads().IsShowing());
}

INSTANTIATE_TEST_SUITE_P(
    Switches, AdSettingsTest,
    ::testing::Values(
        AdCase{"RewardOff", true, false, {"rewarded loaded", "rewarded opened", "rewarded closed"}},
        AdCase{"FillOff", false, true, {"rewarded failed: No fill"}},
        AdCase{"Both",
               true,
               true,
               {"rewarded loaded", "rewarded opened", "reward Reward 10", "rewarded closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworkTest, ShowWithoutALoadedAdIsRefused) {
    EXPECT_FALSE(ads().ShowInterstitial());
    ads().SetLoadDelay(0);
    ads().LoadInterstitial(kUnit);
    EXPECT_FALSE(ads().ShowInterstitial()) << "still loading";
    Step(4);
    EXPECT_THAT(events, ElementsAre("interstitial loaded"));
    // The earlier refused shows were not queued, so the finished load does not start one.
    EXPECT_FALSE(ads().IsShowing());
    const auto ad = Traced("ad");
    ASSERT_GE(ad.size(), 2u);
    // The first record belongs to the show made before any load.
    EXPECT_EQ(ad[0]["result"], "not_loaded");
    EXPECT_EQ(ad[0]["format"], "interstitial");
}

TEST_F(AdNetworkTest, AFreshLoadDropsTheEarlierAdAndItsPendingAnswer) {
    ads().LoadInterstitial("first");
    Step(2);
    ads().LoadInterstitial("second");
    Step(3);  // 1.25 s after the first request: only the second counts
    EXPECT_TRUE(events.empty());
    // Now the second request is 4 x 0.25 = 1 s old and is answered. A single event proves that the
    // first request was never answered.
    Step();
    EXPECT_THAT(events, ElementsAre("interstitial loaded"));
}

TEST_F(AdNetworkTest, ClosingARewardedVideoEarlyIsASkipWithoutReward) {
    ads().SetLoadDelay(0);
    ads().LoadRewarded(kUnit);
    Step();
    ASSERT_TRUE(ads().ShowRewarded());
    EXPECT_FALSE(ads().ShowInterstitial()) << "one full-screen ad at a time";
    Step();
    ads().CloseShownAd();
    EXPECT_TRUE(ads().IsShowing()) << "the close is reported in the next frame";
    Step();
    EXPECT_THAT(events, ElementsAre("rewarded loaded", "rewarded opened", "rewarded closed"));
    // Two seconds go by, well past the natural end of the one-second ad, whose reward and close
    // would otherwise appear here.
    Step(8);
    EXPECT_EQ(events.size(), 3u) << "the scheduled end was dropped";
}

TEST_F(AdNetworkTest, AThrowingRewardHandlerStillLetsTheCloseThrough) {
    // Added after the logging handler, so the reward is still logged before this one throws. The
    // exception must not escape Step or hold back the close event.
    ads().onUserEarnedReward.Add([](const std::string&, double) { throw std::runtime_error("game bug"); });
    ads().SetLoadDelay(0);
    ads().SetAdSeconds(0);
    ads().LoadRewarded(kUnit);
    Step();
    ASSERT_TRUE(ads().ShowRewarded());
    // With a show time of zero, opening, reward and close all fall into this one step.
    Step();
    EXPECT_THAT(events,
                ElementsAre("rewarded loaded", "rewarded opened", "reward Reward 10", "rewarded closed"));
    EXPECT_FALSE(ads().IsShowing());
}

TEST_F(AdNetworkTest, BannerShowsOnceLoadedAndHidesOnRequest) {
    ads().LoadBanner(kUnit, engine::BannerPosition::Bottom);
    EXPECT_FALSE(ads().isBannerVisible());
    Step(4);
    EXPECT_THAT(events, ElementsAre("banner loaded"));
    // No ShowBanner was needed: a banner becomes visible by loading, and that call only brings
    // back a hidden one.
    EXPECT_TRUE(ads().isBannerVisible());
    ads().HideBanner();
    EXPECT_FALSE(ads().isBannerVisible());
    ads().ShowBanner();
    EXPECT_TRUE(ads().isBannerVisible());
    ads().DestroyBanner();
    EXPECT_FALSE(ads().isBannerVisible());
    // Hiding keeps the banner so that it can be shown again; destroying removes it altogether.
    EXPECT_FALSE(ads().banner().exists);
}

TEST_F(AdNetworkTest, InitializeAnswersOnTheNextFrameAndTracesEachStep) {
    bool initialised = false;
    ads().Initialize("ca-app-pub-3940256099942544~3347511713", [&] { initialised = true; });
    EXPECT_FALSE(initialised);
    Step();
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(ads().isInitialized());

    ads().SetLoadDelay(0);
    ads().LoadInterstitial(kUnit);
    Step();
    const auto ad = Traced("ad");
    // Initialising and loading give four records in all; the first carries the app id and the last
    // the load result.
    ASSERT_EQ(ad.size(), 4u);
    EXPECT_EQ(ad[0]["app"], "ca-app-pub-3940256099942544~3347511713");
    // Comparing the dumped text fixes the order of the keys as well as their values.
    EXPECT_EQ(ad[3].dump(), R"({"op":"load","format":"interstitial","unit":")" + std::string(kUnit) +
                                R"(","result":"loaded"})");
}

}  // namespace

/*
 * Checks when the ad layer opens an interstitial slot and what fills it. The tests move the
 * simulated clock, make an opportunity through the fixture, and compare the short word it returns
 * with what is expected. That word is worked out from the layer's slot counter, the rate prompt
 * and the newest analytics event. The first opportunity of a run opens no slot but stamps the time
 * the next ones are measured from, so the tests of slots begin with one that returns an empty
 * string.
 */
#include <gmock/gmock.h>

#include "ShellFixture.h"
#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/render/Sprites.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/ads/AdsAdmob.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/InterMyAds.h"
#include "shell/ads/MyAds.h"
#include "shell/ads/MyRate.h"

namespace {

using engine::PlayerPrefs;
using skorvel::AdsAll;

// The ad layer on the run's objects, its first opportunity made, and a clock the test moves.
class Pacing : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Load("MainMenuGame");
        ads = AdsAll::Instance.Get();
        ASSERT_NE(ads, nullptr);
    }

    // One opportunity; answers what filled its slot: "rate", "network", "house", "none", or "" for no slot.
    std::string Opportunity() {
        const size_t before = Events().size();
        // The counter tells a refused opportunity from a slot that opened but found nothing to
        // show: if it has not moved, there was no slot.
        const int slotsBefore = ads->_countToShowMyAds;
        ads->ShowInterstitial();
        // The rate prompt is looked for first and closed at once; left open, it would make the
        // next opportunity read as "rate" too.
        if (skorvel::MyRate::instance && skorvel::MyRate::instance->gameObject().activeSelf()) {
            skorvel::MyRate::instance->CloseRate();
            return "rate";
        }
        if (ads->_countToShowMyAds == slotsBefore) return "";
        // The last event counts only if this call added one, otherwise an older slot's event would
        // be taken for this one. Values other than the two sources, such as "Noads_HasWify", come
        // out as "none".
        const std::string value = Events().size() == before ? "" : Events().back().value;
        if (value == "AdsAdmob") return "network";
        if (value == "InterMyAds") return "house";
        return "none";
    }
    // Moves the clock without running a frame, so waits measured in game time do not progress.
    static void Later(double seconds) { engine::Clock::Advance(seconds); }

    // A house-ad list of one app whose icon is in.
    static void GiveHouseList() {
        // The app list, the installed flags and the icons run in parallel, one entry each, and
        // _numberAds has to agree with their length.
        skorvel::MyAds* myAds = skorvel::MyAds::GetInstance();
        myAds->MyAdsClass = {
            {"PromoA", "App A", "https://s.example/a", "com.x.a", 1, "https://i.example/a", "", 0}};
        myAds->_numberAds = 1;
        myAds->isAppInstall = {false};
        myAds->_SpriteAdsGame = {engine::Sprites::Load("ads/promo_a")};
    }
    // Lets an ad on screen close, then loads the next one.
    static void LoadNetworkInterstitial() {
        Step(70);
        skorvel::AdsAdmob::Instance->RequestInterstitial();
        Step(70);
    }

    AdsAll* ads = nullptr;
};

TEST_F(Pacing, FirstSlotOnADeviceNeedsSixtySecondsFromTheRunsFirstOpportunity) {
    EXPECT_EQ(Opportunity(), "");  // starts the clock, measures nothing
    Later(59.9);
    EXPECT_EQ(Opportunity(), "");
    // A refused opportunity leaves the first-slot flag set; the slot that opens at 59.9 + 0.1 = 60
    // s clears it, and from then on the wait is 45 s, with the limit itself included.
    EXPECT_TRUE(AdsAll::FirstInterstitial());
    Later(0.1);
    EXPECT_EQ(Opportunity(), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("AdsManager_FirstInterstitial8", 1), 0);
    Later(44.9);
    EXPECT_EQ(Opportunity(), "");
    Later(0.1);
    EXPECT_EQ(Opportunity(), "none");
}

TEST_F(Pacing, ADeviceThatHadItsFirstSlotWaitsFortyFiveSeconds) {
    AdsAll::SetFirstInterstitial(false);
    EXPECT_EQ(Opportunity(), "");
    Later(45.0);
    EXPECT_EQ(Opportunity(), "none");
}

TEST_F(Pacing, AClockSetBackOpensNoSlotUntilItPassesTheStampAgain) {
    AdsAll::SetFirstInterstitial(false);
    EXPECT_EQ(Opportunity(), "");
    // The refused call at 600 s before the stamp must not move the stamp. After +644 s the clock
    // is 44 s past it and still refused, and one more second makes 45. Had the stamp moved back,
    // 644 s would already have been enough.
    Later(-600.0);
    EXPECT_EQ(Opportunity(), "");
    Later(644.0);
    EXPECT_EQ(Opportunity(), "");
    Later(1.0);
    EXPECT_EQ(Opportunity(), "none");
}

TEST_F(Pacing, SlotsOfARunFollowTheTable) {
    AdsAll::SetFirstInterstitial(false);
    GiveHouseList();
    EXPECT_EQ(Opportunity(), "");
    std::vector<std::string> shown;
    for (int slot = 1; slot <= 12; ++slot) {
        // A network ad is loaded before each slot, so "house" in the third and "rate" in the
        // fourth and eleventh come from the table and not from a lack of network ads.
        LoadNetworkInterstitial();
        // A house interstitial stays active once shown, so it is put away before the next slot.
        skorvel::InterMyAds::GetInstance()->gameObject().SetActive(false);
        Later(45.0);
        shown.push_back(Opportunity());
    }
    EXPECT_THAT(shown, ::testing::ElementsAre("network", "network", "house", "rate", "network", "network",
                                              "network", "network", "network", "network", "rate", "network"));
}

TEST_F(Pacing, WithoutANetworkAdTheHouseAdFillsInAndWithoutEitherTheReasonIsLogged) {
    AdsAll::SetFirstInterstitial(false);
    EXPECT_EQ(Opportunity(), "");
    Later(45.0);
    EXPECT_EQ(Opportunity(), "none");
    EXPECT_TRUE(Logged("Internstital", "ShowInterstitial", "Noads_HasWify"));
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Later(45.0);
    Opportunity();
    EXPECT_TRUE(Logged("Internstital", "ShowInterstitial", "Noads_NoWify"));
    GiveHouseList();
    // Moves the count past the house ad's own slot and the first rate prompt, to where the table
    // asks for a network ad. "house" here is therefore the fill-in.
    ads->_countToShowMyAds = 4;
    Later(45.0);
    EXPECT_EQ(Opportunity(), "house");
    EXPECT_TRUE(skorvel::InterMyAds::GetInstance()->gameObject().activeSelf());
}

TEST_F(Pacing, RemovedAdsAndAnInstalledPromotionLeaveOnlyTheRatePrompts) {
    AdsAll::SetFirstInterstitial(false);
    GiveHouseList();
    LoadNetworkInterstitial();
    EXPECT_EQ(Opportunity(), "");
    struct Setting {
        const char* why;
        bool removed;
        bool installedOffer;
    };
    for (const Setting s :
         {Setting{"ads removed", true, false}, Setting{"promotion installed", false, true}}) {
        SCOPED_TRACE(s.why);
        AdsAll::Set_RemoveAds(s.removed);
        ads->_removeFullScreenIn1Section = s.installedOffer;
        // Restarts the table for each setting, so the rate prompts fall on slots 4 and 11 again.
        // Both kinds of ad were made available above, so "none" is the work of the setting.
        ads->_countToShowMyAds = 0;
        std::vector<std::string> shown;
        for (int slot = 1; slot <= 11; ++slot) {
            Later(45.0);
            shown.push_back(Opportunity());
        }
        EXPECT_THAT(shown, ::testing::ElementsAre("none", "none", "none", "rate", "none", "none", "none",
                                                  "none", "none", "none", "rate"));
    }
}

TEST_F(Pacing, TheNetworkInterstitialIsAskedForEveryThirtySecondsOfGameTimeWhileNoneIsLoaded) {
    auto requests = [] {
        int n = 0;
        for (const auto& call : engine::Services::localAds().calls)
            n += call.rfind("LoadInterstitial", 0) == 0;
        return n;
    };
    constexpr float kTenth = 0.1f;
    // 294 steps of 0.1 s make 29.4 s, just short of the interval; ten more make 30.4 s and bring
    // the first request.
    Step(294, kTenth);
    EXPECT_EQ(requests(), 0);
    Step(10, kTenth);
    EXPECT_EQ(requests(), 1);
    Step(300, kTenth);  // loaded and waiting: no new request
    EXPECT_EQ(requests(), 1);
    engine::Time::SetTimeScale(0.0f);
    Step(600, kTenth);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(requests(), 1);
    AdsAll::Set_RemoveAds(true);
    // Showing the ad straight through the network uses up the loaded one. For the next 90 s none
    // is loaded, and the count stays at 1 because ads are removed.
    engine::Services::localAds().ShowInterstitial();
    Step(900, kTenth);
    EXPECT_EQ(requests(), 1);
}

}  // namespace

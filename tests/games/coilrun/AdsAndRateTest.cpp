// Coilrun's own interstitial gate in front of the hub's, the rate policy, the rate popup and the
// placements that feed them after a game over.
#include <string>
#include <vector>

#include "CoilrunFixture.h"
#include "games/coilrun/framework/Ads.h"
#include "games/coilrun/framework/ContinueManager.h"
#include "games/coilrun/framework/GameScreenButton.h"
#include "games/coilrun/framework/RateManager.h"
#include "games/coilrun/framework/RatePopUp.h"
#include "platform/core/Application.h"
#include "platform/ui/Toggle.h"
#include "shell/ads/AdsAll.h"

namespace skorvel::coilrun::testing {
namespace {

using engine::GameObject;
using OruAds::AdsManager;
using OruRate::SnakeRateManager;

class AdsGateTest : public FrameworkTest {
protected:
    AdsManager* MakeManager() { return Make("Ads")->AddComponent<AdsManager>(); }
    // An opportunity that passed the gate resets the count.
    static bool Passes(AdsManager& ads) {
        ads.NotifyInterstitialPlacementOpportunity();
        return ads.interstitialOpportunityCount == 0;
    }
    static void Wait(double seconds) { engine::Clock::Advance(seconds); }
};

TEST_F(AdsGateTest, TheFirstInterstitialEverWaitsAMinuteThenEveryThirtySeconds) {
    AdsManager& ads = *MakeManager();
    Wait(59.0);
    EXPECT_FALSE(Passes(ads));
    Wait(2.0);
    EXPECT_TRUE(Passes(ads));
    EXPECT_FALSE(AdsManager::FirstInterstitial());
    Wait(29.0);
    EXPECT_FALSE(Passes(ads));
    Wait(2.0);
    EXPECT_TRUE(Passes(ads));
    // A new scene's manager: once one was ever requested, 30 s from its creation.
    engine::Object::DestroyImmediate(&ads.gameObject());
    AdsManager& next = *MakeManager();
    Wait(31.0);
    EXPECT_TRUE(Passes(next));
}

TEST_F(AdsGateTest, FrequencyDebugAndRewardedAdsShapeTheGate) {
    AdsManager& ads = *MakeManager();
    ads.interstitialFrequency = 2;
    Wait(61.0);
    EXPECT_FALSE(Passes(ads));
    EXPECT_TRUE(Passes(ads)) << "the second opportunity meets the frequency";
    ads.debug_testInterstitial = true;
    EXPECT_TRUE(Passes(ads)) << "debug lets every opportunity through";

    // A rewarded ad through the manager resets the count; without a caller nothing is available.
    ads.debug_testInterstitial = false;
    ads.NotifyInterstitialPlacementOpportunity();
    EXPECT_EQ(ads.interstitialOpportunityCount, 1);
    EXPECT_FALSE(ads.RewardedAdAvailable());
    auto* calls = Make("Calls")->AddComponent<OruAds::AdsCallManager>();
    auto* caller = calls->gameObject().AddComponent<OruAds::AdsCaller>();
    calls->Select(caller);
    EXPECT_TRUE(ads.RewardedAdAvailable());
    std::vector<bool> ends;
    AdsManager::onRewardedAdEnd.Add([&](bool ok) { ends.push_back(ok); });
    ads.ShowRewardedAd([&](bool ok) { ends.push_back(ok); });
    caller->NotifyRewardAdEnd(true);
    EXPECT_EQ(ends, (std::vector<bool>{true, true}));
    EXPECT_EQ(ads.interstitialOpportunityCount, 0);
    EXPECT_FALSE(ads.rewardedVideoInProgress);
}

class RateTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        rate = Make("Rate")->AddComponent<SnakeRateManager>();
        SnakeRateManager::onAskToRate.Add([this] { ++asks; });
        SnakeRateManager::afterRateOpportunity.Add([this] { ++afters; });
    }
    SnakeRateManager* rate = nullptr;
    int asks = 0, afters = 0;
};

TEST_F(RateTest, TheTenthOpportunityOfAVersionAsksOnceUnlessRated) {
    for (int i = 0; i < 9; ++i) rate->NotifyRateOpportunity();
    EXPECT_EQ(asks, 0);
    EXPECT_EQ(afters, 9);
    rate->NotifyRateOpportunity();
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(afters, 9) << "no interstitial opportunity while the request is pending";
    for (int i = 0; i < 20; ++i) rate->NotifyRateOpportunity();
    EXPECT_EQ(asks, 1) << "asked at most once per version";
    EXPECT_EQ(SnakeRateManager::OpportunityCount(), 30);

    // A new version starts a new count of ten.
    SnakeRateManager::SetLastVersion("0.9");
    for (int i = 0; i < 10; ++i) rate->NotifyRateOpportunity();
    EXPECT_EQ(asks, 2);
    EXPECT_EQ(SnakeRateManager::LastVersion(), engine::Application::version());
    // A player who rated is never asked again.
    SnakeRateManager::SetAlreadyRated(true);
    SnakeRateManager::SetLastVersion("0.8");
    for (int i = 0; i < 10; ++i) rate->NotifyRateOpportunity();
    EXPECT_EQ(asks, 2);
}

TEST_F(RateTest, StarsAtOrAboveTheGoodRatingOpenTheStore) {
    GameObject* popUpObject = Make("PopUp");
    auto* popUp = popUpObject->AddComponent<GameFramework::SimpleGame::Rate::RatePopUp>();
    auto* stars = popUpObject->AddComponent<GameFramework::SimpleGame::Rate::Stars>();
    stars->popUp = popUp;
    std::vector<GameFramework::SimpleGame::Rate::Star*> all;
    for (int i = 0; i < 5; ++i) {
        GameObject* go = Make("Star");
        go->SetActive(false);
        go->AddComponent<engine::Toggle>();
        auto* star = go->AddComponent<GameFramework::SimpleGame::Rate::Star>();
        auto* select = go->AddComponent<GameFramework::SimpleGame::Rate::SelectStarButton>();
        select->star = star;
        star->stars = stars;
        star->selectStarButton = select;
        stars->stars.emplace_back(star);
        all.push_back(star);
        go->SetActive(true);
    }
    popUp->Open();
    all[2]->selectStarButton->Button()->SetIsOn(true);
    EXPECT_EQ(stars->selectStarsCount, 3);
    EXPECT_TRUE(all[0]->Selected() && all[1]->Selected() && all[2]->Selected());
    EXPECT_FALSE(all[3]->Selected() || all[4]->Selected());
    Seconds(0.6f);
    EXPECT_FALSE(popUp->IsOpen());
    EXPECT_EQ(afters, 1) << "closing reports the end of the request";
    EXPECT_FALSE(SnakeRateManager::AlreadyRated()) << "three stars are below the good rating of four";

    popUp->Open();
    stars->OnEnable();
    all[3]->selectStarButton->Button()->SetIsOn(true);
    Seconds(0.6f);
    EXPECT_TRUE(SnakeRateManager::AlreadyRated());
}

// Through the scene: a confirmed game over feeds the gate through the rate policy, and the restart
// tap goes to the hub's ad layer itself.
class PlacementTest : public CoilrunTest {};

TEST_F(PlacementTest, OnlyTheRatePathFeedsTheGateAndTheRestartGoesToTheHub) {
    Enter();
    Tap();
    while (snake().BallCount() > 0) head()->Hit(nullptr);
    Seconds(5.5f);  // no video in this test: the offer is not made, the game over is final at once
    AdsManager& ads = *AdsManager::Instance();
    EXPECT_EQ(ads.interstitialOpportunityCount, 1);
    EXPECT_EQ(SnakeRateManager::OpportunityCount(), 1);
    ASSERT_TRUE(game().CanRestart());
    ASSERT_TRUE(AdsAll::Instance->_isFirestTimeCheck);
    GameFramework::GameScreenButton::Instance()->TriggerDown();
    EXPECT_FALSE(AdsAll::Instance->_isFirestTimeCheck) << "the hub's ad layer heard the restart";
    EXPECT_EQ(ads.interstitialOpportunityCount, 1) << "the gate did not";
}

}  // namespace
}  // namespace skorvel::coilrun::testing

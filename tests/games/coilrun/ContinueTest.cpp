// The continue after a game over, through the scene and the hub's ad layer: the offer, the
// rewarded video that brings the snake back, the allowance of one, and the confirmations.
#include "CoilrunFixture.h"
#include "games/coilrun/TrackItems.h"
#include "games/coilrun/framework/Activation.h"
#include "games/coilrun/framework/Ads.h"
#include "games/coilrun/framework/ContinueManager.h"
#include "games/coilrun/framework/Menus.h"
#include "games/coilrun/framework/RateManager.h"
#include "games/coilrun/framework/RatePopUp.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/UI.h"
#include "shell/ads/AdsAdmob.h"
#include "shell/ads/AdsAll.h"

namespace skorvel::coilrun::testing {
namespace {

using GameFramework::SimpleGame::ContinueManager;

class ContinueTest : public CoilrunTest {
protected:
    void SetUp() override {
        CoilrunTest::SetUp();
        Seconds(9.3f);  // the splash and loading screens; the first video loads meanwhile
        ASSERT_TRUE(AdsAll::Instance->CheckVideoAvailable());
        Enter();
        ContinueManager::onGameOverConfirmed.Add([this] { ++confirmed; });
    }
    // The last ball meets a block: the game is over where it died.
    static void LoseEveryBall() {
        while (snake().BallCount() > 0) {
            Ball* ball = head();
            ball->Hit(nullptr);
        }
    }
    static void Press(const std::string& handler) {
        auto buttons = engine::UI::FindButtonsByHandler(handler);
        ASSERT_FALSE(buttons.empty()) << handler;
        const engine::Vector2 at = engine::UI::ScreenCenter(buttons.front()->rectTransform());
        Tap(at);
    }
    static bool HasButton(const std::string& handler) { return !engine::UI::FindButtonsByHandler(handler).empty(); }
    int confirmed = 0;
};

TEST_F(ContinueTest, AVideoRewardContinuesOnceAndTheNextGameOverIsFinal) {
    Tap();
    Seconds(0.5f);
    LoseEveryBall();
    Step();
    ContinueManager& continues = *ContinueManager::Instance();
    EXPECT_TRUE(game().IsGameOver());
    EXPECT_TRUE(continues.continueCountdownInProgress);
    EXPECT_TRUE(HasButton("ContinueButton.OnClick")) << "the offer is on screen";
    EXPECT_EQ(confirmed, 0);
    const engine::Vector3 death = snake().deathPosition;

    engine::Services::localAds().SetReward(true);
    Press("ContinueButton.OnClick");
    // The video plays; its reward comes back by game index 7 at the end of a frame.
    for (int frame = 0; frame < 120 && continues.continueUsedThisPlay == 0; ++frame) Step();
    EXPECT_FALSE(game().IsGameOver());
    EXPECT_EQ(continues.continueUsedThisPlay, 1);
    EXPECT_EQ(snake().BallCount(), 5);
    EXPECT_NEAR(head()->transform().position().y, death.y, 0.2f) << "relaunched where it died";
    EXPECT_EQ(confirmed, 0);

    LoseEveryBall();
    Step();
    EXPECT_TRUE(game().IsGameOver());
    EXPECT_FALSE(continues.continueCountdownInProgress);
    EXPECT_EQ(confirmed, 1) << "one continue per game";
}

TEST_F(ContinueTest, AnOfferLeftToRunOutIsConfirmedOnceAfterFiveSeconds) {
    Tap();
    LoseEveryBall();
    Seconds(4.9f);
    EXPECT_EQ(confirmed, 0);
    Seconds(0.2f);
    EXPECT_EQ(confirmed, 1);
    Seconds(3.0f);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(ContinueTest, AVideoClosedWithoutRewardConfirmsTheGameOver) {
    Tap();
    LoseEveryBall();
    Step();
    engine::Services::localAds().SetReward(false);
    Press("ContinueButton.OnClick");
    Seconds(1.5f);
    EXPECT_TRUE(game().IsGameOver());
    EXPECT_EQ(confirmed, 1);
}

// When no video can start, the ad layer calls neither outcome back: the game over is final at once.
TEST_F(ContinueTest, AVideoThatCannotStartConfirmsTheGameOver) {
    Tap();
    LoseEveryBall();
    Step();
    engine::Services::localAds().SetFill(false);
    AdsAdmob::Instance->rewardBasedVideo.reset();  // the loaded video went away
    Press("ContinueButton.OnClick");
    Step();
    EXPECT_EQ(confirmed, 1);
    Seconds(6.0f);
    EXPECT_EQ(confirmed, 1);
}

// The screens follow the game state: cover 0, play 1, game over 2, and play again after a continue.
TEST_F(ContinueTest, TheScreensFollowTheStateAndOnlyAFinalGameOverIsAnOpportunity) {
    auto* screens = engine::FindObjectOfType<GameFramework::SimpleGame::ActivatorController_GameState>();
    OruActivation::Activator& states = *screens->activator;
    auto* atGameOver = engine::GameObject::Create("AtGameOver")->AddComponent<GameFramework::Ads::InterstitialPlacementAtGameOver>();
    (void)atGameOver;
    OruAds::AdsManager& ads = *OruAds::AdsManager::Instance();
    EXPECT_EQ(states.SelectedIndex(), 0);
    Tap();
    EXPECT_EQ(states.SelectedIndex(), 1);
    LoseEveryBall();
    Step();
    EXPECT_EQ(states.SelectedIndex(), 2);
    EXPECT_EQ(ads.interstitialOpportunityCount, 1) << "the at-game-over placement reports every game over";
    GameFramework::SimpleGame::ContinueManager::Instance()->Continue();
    EXPECT_EQ(states.SelectedIndex(), 1);
    EXPECT_EQ(ads.interstitialOpportunityCount, 1) << "a continued game over is no rate or confirmed opportunity";
    EXPECT_EQ(OruRate::SnakeRateManager::OpportunityCount(), 0);
}

TEST_F(ContinueTest, TheRatePopUpCannotBeClosedInItsFirstTwoSeconds) {
    auto* popUp = engine::FindObjectOfType<GameFramework::SimpleGame::Rate::RatePopUp>();
    popUp->Open();
    Step();
    Press("CloseRatePopUp.OnClick");
    EXPECT_TRUE(popUp->IsOpen());
    Seconds(2.0f);
    Press("CloseRatePopUp.OnClick");
    EXPECT_FALSE(popUp->IsOpen());
}

}  // namespace
}  // namespace skorvel::coilrun::testing

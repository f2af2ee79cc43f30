/*
 * Checks how a rewarded video's outcome reaches the game the player is in. MainAll::_indexGame
 * names the game, and the ad layer runs that game's hook at the end of the frame in which the
 * network reported the reward. Tests set the index, create the object the hook acts on or replace
 * the hook with a counter, then watch a video through the fixture. The index must be set before
 * the video. The later tests cover how often a new video is asked for and that removing ads leaves
 * videos working.
 */
#include <gmock/gmock.h>

#include "ShellFixture.h"
#include "games/balldown/BallDownGame.h"
#include "games/balldown/Register.h"
#include "games/balldown/UIProc.h"
#include "games/coilrun/CoilrunHooks.h"
#include "games/coilrun/framework/ContinueManager.h"
#include "games/merger13/Components.h"
#include "games/merger13/Merger13Hooks.h"
#include "games/merger13/SkillController.h"
#include "games/waterball/GameControl.h"
#include "games/waterball/PlayView.h"
#include "games/waterball/WaterBallHooks.h"
#include "games/zib/ZibHooks.h"
#include "platform/core/Time.h"
#include "shell/MainAll.h"
#include "shell/ads/AdsAdmob.h"
#include "shell/ads/AdsAll.h"

namespace {

using skorvel::AdsAll;
using skorvel::MainAll;

// The ad layer with its first video loaded, and every game's hooks as the app registers them.
class Reward : public ShellTest {
protected:
    void SetUp() override {
        // The base set-up empties the hooks of the games, so the real ones are registered after
        // it.
        ShellTest::SetUp();
        skorvel::waterball::RegisterWaterBallHooks();
        skorvel::zib::RegisterZibHooks();
        skorvel::coilrun::RegisterCoilrunHooks();
        skorvel::merger13::RegisterMerger13Hooks();
        skorvel::balldown::RegisterBallDown();
        // The hub stays until the player leaves it, so the targets made here stay too.
        Load("MainMenuGame");
        // 70 frames, about 1.2 s, let the first video load; WatchVideo relies on one being ready.
        Step(70);
        ASSERT_TRUE(AdsAll::Instance->CheckVideoAvailable());
    }
    // Watches a video to its end; the next one loads a second after.
    void WatchVideo(bool rewarded) {
        // The outcome is fixed before the video starts. Each wait of 62 frames is a little over a
        // second: the first sees the video to its end, the second lets the next one load, so calls
        // can follow each other directly.
        engine::Services::localAds().SetReward(rewarded);
        AdsAll::Instance->ShowVideo();
        Step(62);
        Step(62);
    }
    static engine::GameObject* Target() { return engine::GameObject::Create("Target"); }
};

TEST_F(Reward, ReachesTheRewardTargetOfTheGameNamedByTheIndex) {
    auto* ui = Target()->AddComponent<skorvel::balldown::UIProc>();
    ui->m_game = ui->gameObject().AddComponent<skorvel::balldown::BallDownGame>();
    auto* view = Target()->AddComponent<skorvel::waterball::PlayView>();
    view->SetBtnState(true);  // a level is running
    auto* coil = Target()->AddComponent<skorvel::GameFramework::SimpleGame::ContinueManager>();
    int continued = 0;
    skorvel::GameFramework::SimpleGame::ContinueManager::onContinue.Add([&] { ++continued; });

    // The three targets exist side by side, so the index alone decides which one a reward reaches.
    MainAll::_indexGame = MainAll::_PlayBallDwon;
    WatchVideo(true);
    EXPECT_TRUE(ui->m_game->continueUsed());
    MainAll::_indexGame = MainAll::_PlayWater;
    WatchVideo(true);
    EXPECT_TRUE(skorvel::waterball::GameControl::Instance()->isShowPromptLine);
    MainAll::_indexGame = MainAll::_PlaySnake;
    WatchVideo(true);
    EXPECT_EQ(coil->continueUsedThisPlay, 1);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(LoggedLine("Continue"));
    // Each went to its own game only.
    EXPECT_TRUE(ui->m_game->continueUsed());
    // Still 1 after three videos: the two meant for other games did not count here.
    EXPECT_EQ(coil->continueUsedThisPlay, 1);
}

// Remembers the frame of its last LateUpdate: the last per-frame callback before the end of frame.
class LateProbe : public engine::Behaviour {
public:
    // -1 stands for no LateUpdate so far.
    int lastLateFrame = -1;
    void LateUpdate() override { lastLateFrame = engine::Time::frameCount(); }
};

TEST_F(Reward, ArrivesAtTheEndOfTheFrameTheNetworkReportedIt) {
    auto* probe = Target()->AddComponent<LateProbe>();
    int rewardFrame = -1;
    // Starts at a different value from rewardFrame, so the equality at the end cannot hold unless
    // the hook has run.
    int lateFrameThen = -2;
    skorvel::SetGameHooks(MainAll::_PlaySkorvel, {.reward = [&] {
                              rewardFrame = engine::Time::frameCount();
                              lateFrameThen = probe->lastLateFrame;
                          }});
    MainAll::_indexGame = MainAll::_PlaySkorvel;
    skorvel::AdsAdmob::Instance->HandleRewardBasedVideoRewarded("Reward", 1);
    EXPECT_EQ(rewardFrame, -1);  // never inside the network's handler
    WatchVideo(true);
    EXPECT_GE(rewardFrame, 0);
    // The probe had already noted the same frame number when the hook ran, so the reward came
    // after that frame's LateUpdate.
    EXPECT_EQ(lateFrameThen, rewardFrame);
}

TEST_F(Reward, AMissingTargetOrAnIndexOutOfRangeIsDropped) {
    // Three ways to have no receiver: a game whose scene is not running, an index past the end and
    // a negative one. The test passes if the app is still in the hub and the next video has
    // loaded.
    MainAll::_indexGame = MainAll::_PlayZib;  // no Zib scene running
    WatchVideo(true);
    MainAll::_indexGame = 9;
    WatchVideo(true);
    MainAll::_indexGame = -1;
    WatchVideo(true);
    EXPECT_EQ(ActiveScene(), "MainMenuGame");
    EXPECT_TRUE(AdsAll::Instance->CheckVideoAvailable());
}

TEST_F(Reward, Building2048ThanksThePlayerBeforeItsItemsArrive) {
    std::vector<std::string> toastsAtReward;
    // Copies the toasts at the moment the hook runs, so the thanks must already be there; reading
    // them afterwards would not show the order.
    skorvel::SetGameHooks(MainAll::_PlayBuilding2048, {.reward = [&] { toastsAtReward = Toasts(); }});
    MainAll::_indexGame = MainAll::_PlayBuilding2048;
    WatchVideo(true);
    EXPECT_THAT(toastsAtReward, ::testing::ElementsAre("Thank you, Get your free Item!"));
}

TEST_F(Reward, AVideoClosedWithoutARewardConfirmsOnlyCoilrunsGameOver) {
    auto* coil = Target()->AddComponent<skorvel::GameFramework::SimpleGame::ContinueManager>();
    int confirmed = 0;
    skorvel::GameFramework::SimpleGame::ContinueManager::onGameOverConfirmed.Add([&] { ++confirmed; });
    int fireBallCalls = 0;
    // Both hooks raise the same counter, so 0 shows that a close without a reward runs neither for
    // this game, even with a closedWithoutReward hook registered.
    skorvel::SetGameHooks(MainAll::_PlayFireBall, {.reward = [&] { ++fireBallCalls; },
                                                   .closedWithoutReward = [&] { ++fireBallCalls; }});
    MainAll::_indexGame = MainAll::_PlayFireBall;
    WatchVideo(false);
    EXPECT_EQ(fireBallCalls, 0);
    MainAll::_indexGame = MainAll::_PlaySnake;
    WatchVideo(false);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(coil->continueUsedThisPlay, 0);
    // A reward followed by the close starts only the reward.
    WatchVideo(true);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(coil->continueUsedThisPlay, 1);
}

TEST_F(Reward, Merger13UndoesOnlyInPlayWithASavedBoard) {
    using skorvel::merger13::Components;
    Target()->AddComponent<skorvel::merger13::SkillController>();
    MainAll::_indexGame = MainAll::_PlayMerger13;
    // GameBoard and GameData are static and shared with the hook, so the test sets the saved undo
    // directly. The first video leaves the count at 1 because the state is not PLAY; the second,
    // in play, uses it and brings it to 0.
    Components::GameBoard.InitUndo(1, 1);
    Components::GameBoard.undoCount = 1;
    WatchVideo(true);
    EXPECT_EQ(Components::GameBoard.undoCount, 1) << "not in play";
    Components::GameData.state = skorvel::merger13::MergerGameState::PLAY;
    WatchVideo(true);
    EXPECT_EQ(Components::GameBoard.undoCount, 0);
}

TEST_F(Reward, NoVideoLoadedTellsThePlayerAndAsksAtMostOnceEverySevenSeconds) {
    auto requests = [] {
        int n = 0;
        for (const auto& call : engine::Services::localAds().calls) n += call.rfind("LoadRewarded", 0) == 0;
        return n;
    };
    // Fill is switched off while one video is still loaded: that one plays, and the request after
    // it fails, leaving none.
    engine::Services::localAds().SetFill(false);
    WatchVideo(true);  // uses the loaded one; the close asks for the next at once, which fails
    // Taken after the close has made its own request, so the counts below show just those that
    // pass the seven-second gate.
    const int afterClose = requests();
    Seconds(5.0);  // 7 s since the ad layer started, when it last asked through the gate
    EXPECT_FALSE(AdsAll::Instance->CheckVideoAvailable());
    Seconds(3.0);
    // Three seconds after the last gated request the gate is shut: the player gets the toast, but
    // the count stays at one more than after the close.
    AdsAll::Instance->ShowVideo();
    EXPECT_EQ(Toasts().back(), "No Video available! Check Wifi");
    EXPECT_EQ(requests(), afterClose + 1);
    // 3 + 4 = 7 s since that request, and the gate opens again at exactly seven.
    Seconds(4.0);
    EXPECT_FALSE(AdsAll::Instance->CheckVideoAvailable());
    EXPECT_EQ(requests(), afterClose + 2);
}

TEST_F(Reward, TheFirstSevenSecondsAskNothingMoreThanTheStartUpRequest) {
    // Booted afresh so that fill is off before the start-up request; the fixture's own boot has
    // already loaded a video.
    engine::Engine::Reset();
    engine::Services::Start();
    engine::Services::localAds().SetFill(false);
    skorvel::RegisterShell();
    engine::Engine::Boot();
    Load("MainMenuGame");
    // The checks fall about 0, 2 and 4 s after the hub loads, inside the first seven seconds, so
    // none of them adds a request.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(AdsAll::Instance->CheckVideoAvailable());
        Seconds(2.0);
    }
    int requests = 0;
    for (const auto& call : engine::Services::localAds().calls)
        requests += call.rfind("LoadRewarded", 0) == 0;
    EXPECT_EQ(requests, 1);
}

TEST_F(Reward, RemovedAdsStillLoadAndPlayVideos) {
    skorvel::AdsAll::Set_RemoveAds(true);
    int calls = 0;
    skorvel::SetGameHooks(MainAll::_PlaySkorvel, {.reward = [&] { ++calls; }});
    MainAll::_indexGame = MainAll::_PlaySkorvel;
    WatchVideo(true);
    // The first video was loaded before ads were removed. The second had to load afterwards, so a
    // count of 2 proves both loading and playing.
    WatchVideo(true);
    EXPECT_EQ(calls, 2);
}

}  // namespace

#include <algorithm>

#include "ZibFixture.h"
#include "games/zib/ZibKeys.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"
#include "shell/MainAll.h"
#include "shell/ads/AdsAll.h"

namespace skorvel::zib::testing {

// A miss offers a revive; the rewarded video's reward (through the shell's hook for game index 4)
// lines the track up again, a tap resumes on the missed tile as a perfect landing, and the clock
// ramps back up from 0.6.
TEST_F(ZibTest, ARewardedVideoRevivesTheRunAndATapResumesIt) {
    LoadGame();
    Seconds(1.0f);  // the first video has loaded
    StartRun();
    Miss();
    ASSERT_TRUE(gs().gameOver);
    Seconds(1.2f);
    engine::Services::localAds().SetReward(true);
    Press("GameScript.StartVideo");
    Seconds(2.0f);  // the video's second, the slide back and the half second before the tap
    EXPECT_FALSE(Shown(gs().reviveContainer));
    EXPECT_TRUE(Shown(gs().tapToPlay));
    for (const auto& tile : gs().tilesPool) EXPECT_NEAR(tile->position().z, 0.0f, 1e-4f);
    EXPECT_EQ(gs().score, 0);
    Tap();
    EXPECT_FALSE(gs().gameOver);
    EXPECT_EQ(gs().score, 1);
    EXPECT_EQ(gs().comboCounter, 1) << "ball and tiles lined up at z 0";
    EXPECT_LT(engine::Time::timeScale(), 1.0f);
    Seconds(2.5f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ZibTest, WithoutAVideoTheAcceptButtonSaysSoAndTheOfferStays) {
    engine::Services::localAds().SetFill(false);
    LoadGame();
    StartRun();
    Miss();
    Seconds(1.2f);
    Press("GameScript.StartVideo");
    EXPECT_EQ(toasts, std::vector<std::string>{"No Video Available!, try again after 7s"});
    Seconds(12.0f);
    EXPECT_TRUE(Shown(gs().reviveContainer)) << "the count's end changes nothing";
}

// The best is saved at the miss, so leaving during the revive offer keeps it; declining still
// shows "New Score" for a run that beat the best it started from. An equal score is no new best.
TEST_F(ZibTest, ANewBestIsKeptAtTheMissAndAnnouncedOnConfirm) {
    engine::PlayerPrefs::SetInt(keys::kBestScore, 2);
    LoadGame();
    StartRun();
    for (int i = 0; i < 3; ++i) LandAt(0.0f);
    Miss();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::kBestScore, 0), 3);
    Seconds(2.6f);  // "no thanks" grows in after two seconds
    Press("GameScript.HideRevive");
    Seconds(1.0f);
    EXPECT_EQ(gs().gameplayBestCounter->text(), "New Score");
    EXPECT_TRUE(Shown(gs().gameoverContainer));

    Press("GameScript.Retry");
    StartRun();
    for (int i = 0; i < 3; ++i) LandAt(0.0f);
    Miss();
    Seconds(2.6f);  // "no thanks" grows in after two seconds
    Press("GameScript.HideRevive");
    Seconds(1.0f);
    EXPECT_EQ(gs().gameplayBestCounter->text(), "3") << "equalling the best is not a new one";

    // Leaving during the offer: the next visit starts from the kept best.
    Press("GameScript.Retry");
    StartRun();
    for (int i = 0; i < 5; ++i) LandAt(0.0f);
    Miss();
    MainAll::BackMM();
    Step(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::kBestScore, 0), 5);
}

// A video watched from the game-over screen's panel pays rubies; the revive only answers the
// revive offer.
TEST_F(ZibTest, AVideoFromTheGameOverScreenPaysRubiesNotARevive) {
    LoadGame();
    Seconds(1.0f);
    StartRun();
    Miss();
    Seconds(2.6f);  // "no thanks" grows in after two seconds
    Press("GameScript.HideRevive");
    Seconds(1.5f);
    ASSERT_TRUE(Shown(gs().videoPanel));
    const int before = gs().rubies;
    engine::Services::localAds().SetReward(true);
    Press("GameScript.StartVideo");
    Seconds(3.0f);  // the video, then the gift box's drop
    EXPECT_TRUE(Shown(gs().rewardContainer));
    EXPECT_FALSE(Shown(gs().videoPanel));
    EXPECT_EQ(gs().rubies, before + gs().rubiesPerVideo);
    EXPECT_TRUE(gs().gameOver) << "no revive from the game-over screen";
}

// Each visit starts in ENDLESS; the first two runs ever see the reduced menu.
TEST_F(ZibTest, FirstVisitsShowTheReducedMenuAndEveryVisitStartsEndless) {
    LoadGame();
    EXPECT_FALSE(HasButton("GameScript.OpenShop"));
    EXPECT_FALSE(HasButton("GameScript.ToggleGameMode"));
    for (int run = 0; run < 2; ++run) {
        StartRun();
        Miss();
        Seconds(2.6f);
        Press("GameScript.HideRevive");
        Seconds(1.0f);
        Press("GameScript.Retry");
    }
    EXPECT_TRUE(HasButton("GameScript.OpenShop"));
    Press("GameScript.ToggleGameMode");
    EXPECT_EQ(gs().gameMode, GameScript::GameMode::LEVELS);
    engine::SceneManager::LoadScene("GameScene");
    Seconds(0.5f);
    EXPECT_EQ(gs().gameMode, GameScript::GameMode::ENDLESS);
}

// The reset flag clears Zib's keys at the next entry and nobody else's.
TEST_F(ZibTest, TheResetDeletesOnlyZibsKeys) {
    using engine::PlayerPrefs;
    PlayerPrefs::SetInt(keys::kRubies, 300);
    PlayerPrefs::SetInt(keys::kBestScore, 40);
    PlayerPrefs::SetString(keys::kBall, "zibBallLime");
    PlayerPrefs::SetInt("zibBallLime", 1);
    PlayerPrefs::SetString(keys::kGiftTimer, "-8584000000000000000");
    PlayerPrefs::SetInt("RemoveAds1", 1);
    PlayerPrefs::SetInt("BestScore", 7);
    PlayerPrefs::SetInt(keys::kReset, 1);
    LoadGame();
    EXPECT_EQ(gs().rubies, 0);
    EXPECT_EQ(gs().bestScore, 0);
    EXPECT_EQ(gs().currentBall, kDefaultBall);
    EXPECT_EQ(gs().currentTile, kDefaultTile);
    EXPECT_FALSE(PlayerPrefs::HasKey("zibBallLime"));
    EXPECT_FALSE(PlayerPrefs::HasKey(keys::kGiftTimer));
    EXPECT_EQ(PlayerPrefs::GetInt(keys::kReset, 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("RemoveAds1", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("BestScore", 0), 7);
}

}  // namespace skorvel::zib::testing

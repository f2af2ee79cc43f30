// The level rules as a player meets them: the crowns by ink, the ink bar, passing and unlocking,
// the hint rule, the time-out that fails a level and the win that opens the result screen.
#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "WaterBallFixture.h"
#include "games/waterball/ControlCountReWard.h"
#include "games/waterball/ObsBase.h"
#include "games/waterball/ScoreView.h"
#include "games/waterball/TipsView.h"
#include "games/waterball/WWWJsonData.h"
#include "games/waterball/WaterGameManager.h"
#include "games/waterball/framework/PlayerPrefsTools.h"
#include "platform/core/Prefabs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/ads/AdsAll.h"

namespace skorvel::waterball::testing {
namespace {

using engine::PlayerPrefs;
using engine::Vector2;
using P = PlayerPrefsTools;

class GameRules : public WaterBallTest {
protected:
    // A level of the shipped table, started from the start screen.
    void PlayLevel(int level) {
        PlayerPrefs::SetInt(P::NowSelectLevel, level);
        PlayerPrefs::SetInt(P::MaxUnLockLevel, level - 1);
        Enter();
        StartLevel();
    }
    static std::string Tip() {
        TipsView* tip = TipsView::instance.Get();
        return tip && tip->gameObject().activeSelf() && tip->lblText ? tip->lblText->text() : std::string();
    }
    static bool IconShown(int crown) {
        return Play().crownItem[static_cast<size_t>(crown - 1)].objCronwIcon->activeSelf();
    }
    // A stroke in an empty corner of the level: it becomes a line, and the water starts.
    static void Doodle() { Draw(Straight({-51.5f, 2.8f}, {-50.5f, 2.8f}, 6)); }
};

TEST_F(GameRules, AFreshInstallStartsOnLevelOneWithAHundredGold) {
    Enter();
    EXPECT_EQ(Levels().NowSelectLevel(), 1);
    EXPECT_EQ(WaterGameManager::Instance()->Gold(), 100);
    EXPECT_TRUE(Levels().GetDataByID(1)->IsUnLock());
    EXPECT_FALSE(Levels().GetDataByID(2)->IsUnLock());
    // Selecting past the last level selects the last.
    Levels().SetNowSelectLevel(500);
    EXPECT_EQ(Levels().NowSelectLevel(), Levels().LastLevel());
    EXPECT_EQ(PlayerPrefs::GetInt(P::NowSelectLevel), Levels().LastLevel());
}

TEST_F(GameRules, CrownsCountTheKeptInkAgainstTheLevelsLimits) {
    PlayLevel(2);
    Doodle();
    const float ink = Lines().GetAllLineLength();
    ASSERT_GT(ink, 5.0f);
    LevelDataItem& level = *Levels().GetSelectLevelData();
    struct Case {
        float two, three;
        int crowns;
    };
    const Case cases[] = {
        {ink + 5.0f, ink + 0.01f, 3},
        {ink + 5.0f, ink, 2},  // exactly the 3-crown limit is not under it
        {ink + 0.01f, ink - 1.0f, 2},
        {ink, ink - 1.0f, 1},
        {ink - 1.0f, ink - 2.0f, 1},
    };
    for (const Case& c : cases) {
        level.dicCrown = {{1, 100.0f}, {2, c.two}, {3, c.three}};
        EXPECT_EQ(GameControl::Instance()->CheckCrown(), c.crowns) << c.two << " " << c.three;
    }
}

TEST_F(GameRules, TheInkBarDropsItsCrownsPastTheirLimits) {
    PlayLevel(1);
    LevelDataItem& level = *Levels().GetSelectLevelData();
    level.dicCrown = {{1, 100.0f}, {2, 70.0f}, {3, 50.0f}};
    Play().SetMap(Play().nowMap.Get());
    auto ink = [](float value) { Bus()->InvokeTrigger(EventNameList::Event_OnDrawingLine, value); };
    ink(50.0f);
    EXPECT_TRUE(IconShown(3));  // exactly the 3-crown limit keeps it on the bar
    EXPECT_NEAR(Play().sldLine->value(), 0.5f, 1e-5f);
    EXPECT_EQ(Play().lblSliderValue->text(), "50%");
    ink(0.5f);
    EXPECT_FALSE(IconShown(3));
    EXPECT_TRUE(IconShown(2));
    EXPECT_EQ(Play().lblSliderValue->text(), "49%");
    ink(20.0f);
    EXPECT_FALSE(IconShown(2));
    EXPECT_TRUE(IconShown(1));
    // The 2- and 3-crown marks sit where those limits leave the bar.
    const float w = Play().rtfBg->rect().width;
    EXPECT_NEAR(Play().crown2Node->anchoredPosition().x, 0.3f * w, 1e-3f);
    EXPECT_NEAR(Play().crown3Node->anchoredPosition().x, 0.5f * w, 1e-3f);
    ink(100.0f);
    EXPECT_EQ(Play().sldLine->value(), 0.0f);
    EXPECT_EQ(Play().lblSliderValue->text(), "0%");
    // The next level's bar is full again with all three crowns.
    GameControl::Instance()->RestartGame();
    for (int i = 0; i < 120 && State() != GameState::Start; ++i) Step();
    EXPECT_TRUE(IconShown(3) && IconShown(2));
    EXPECT_EQ(Play().lblSliderValue->text(), "100%");
}

TEST_F(GameRules, PassingALevelUnlocksTheNextAndTheTotalGrowsByImprovements) {
    Enter();
    PlayerPrefs::SetInt(P::MaxUnLockLevel, 2);
    DataModuleManager::Instance()->RegisterDataModule();
    EXPECT_FALSE(Levels().GetDataByID(4)->IsUnLock());
    std::vector<int> refreshed;
    const EventHandler watch(&refreshed, [&refreshed](const std::any& d) { refreshed.push_back(std::any_cast<int>(d)); });
    Bus()->AddListenerTrigger(EventNameList::Event_RefreshLevelItem, watch);
    const int before = GameControl::Instance()->StarNum();
    Levels().OnLevelPassed(3, 3);
    EXPECT_EQ(PlayerPrefs::GetInt(P::MaxUnLockLevel), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Level_3_SucceedNum"), 1);
    EXPECT_TRUE(Levels().GetDataByID(4)->IsUnLock());
    EXPECT_THAT(refreshed, ::testing::ElementsAre(3, 4));
    Levels().OnLevelPassed(3, 1);
    Levels().OnLevelPassed(3, 3);
    EXPECT_EQ(GameControl::Instance()->StarNum(), before + 5);
    EXPECT_EQ(PlayerPrefs::GetInt(P::UnlockLevelStarNum), before + 5);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCrownCount_3_"), 3);
    Levels().OnLevelPassed(3, 2);
    EXPECT_EQ(Levels().GetDataByID(3)->CrownCount(), 2);  // the latest result shows
    EXPECT_EQ(GameControl::Instance()->StarNum(), before + 5);
    // Passing a lower level keeps the highest passed.
    Levels().OnLevelPassed(1, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(P::MaxUnLockLevel), 3);
}

TEST_F(GameRules, FreeHintsCountDownThenAskForAVideo) {
    PlayLevel(2);
    EXPECT_TRUE(Lines().listPromptLine.empty());
    Press("PlayView.OnClickPromptBtn");
    EXPECT_FALSE(Lines().listPromptLine.empty());
    EXPECT_TRUE(GameControl::Instance()->isShowPromptLine);
    EXPECT_EQ(PlayerPrefs::GetInt(ControlCountReWard::GlassVideoCount), 2);
    EXPECT_EQ(ControlCountReWard::_current->_CountReward->GetComponentInChildren<engine::Text>()->text(), "2");
    // Asking again on the same level costs nothing.
    Press("PlayView.OnClickPromptBtn");
    EXPECT_EQ(Tip(), "Draw line follow green line !");
    EXPECT_EQ(PlayerPrefs::GetInt(ControlCountReWard::GlassVideoCount), 2);
    // A restart shows the bought hint again without asking; another level does not.
    GameControl::Instance()->RestartGame();
    for (int i = 0; i < 120 && State() != GameState::Start; ++i) Step();
    EXPECT_FALSE(Lines().listPromptLine.empty());
    Levels().SetNowSelectLevel(3);
    GameControl::RaiseState(GameState::Load);
    for (int i = 0; i < 120 && State() != GameState::Start; ++i) Step();
    EXPECT_TRUE(Lines().listPromptLine.empty());
}

TEST_F(GameRules, WithoutFreeHintsTheHintIsARewardedVideo) {
    PlayerPrefs::SetInt(ControlCountReWard::GlassVideoCount, 0);
    engine::Services::localAds().SetFill(false);
    PlayLevel(2);
    EXPECT_TRUE(ControlCountReWard::_current->_VideoReward->activeSelf());
    Press("PlayView.OnClickPromptBtn");
    EXPECT_EQ(Tip(), "Check again after 7s !");
    EXPECT_TRUE(Lines().listPromptLine.empty());
    // The ad layer asks again at most every 7 s; the next video then loads.
    engine::Services::localAds().SetFill(true);
    Seconds(7.5f);
    AdsAll::Instance->CheckVideoAvailable();
    Seconds(1.5f);
    ASSERT_TRUE(AdsAll::Instance->CheckVideoAvailable());
    Press("PlayView.OnClickPromptBtn");
    Seconds(2.5f);  // the video plays to its end and pays out
    EXPECT_FALSE(Lines().listPromptLine.empty());
    EXPECT_EQ(PlayerPrefs::GetInt(ControlCountReWard::GlassVideoCount), 0);
}

TEST_F(GameRules, AMapWithoutHintLinesSpendsNoFreeHint) {
    // Level 2's map again under a number no hint file has.
    static const bool registered = [] {
        engine::Prefabs::Register("Prefabs/Map/map99", [](engine::GameObject& root) {
            engine::GameObject* map2 = engine::Prefabs::Load("Prefabs/Map/map2");
            for (engine::Transform* child : map2->transform().children()) engine::Instantiate(child->gameObject(), &root.transform());
            root.AddComponent<MapElement>();
        });
        return true;
    }();
    (void)registered;
    PlayerPrefs::SetInt(P::NowSelectLevel, 2);
    Enter();
    Levels().GetSelectLevelData()->data->Map = 99;
    StartLevel();
    Press("PlayView.OnClickPromptBtn");
    EXPECT_EQ(PlayerPrefs::GetInt(ControlCountReWard::GlassVideoCount, 3), 3);
    EXPECT_FALSE(GameControl::Instance()->isShowPromptLine);
}

TEST_F(GameRules, WaterThatMissesEveryCupFailsAfterTheTimeOutAndTheLevelStartsOver) {
    PlayLevel(2);
    Logs logs;
    Doodle();
    ASSERT_EQ(State(), GameState::Flowing);
    // Sixty drops at one a frame, then ten seconds without an entry, then 3-2-1.
    Seconds(1.2f);
    EXPECT_FALSE(FlowObjectGenerator::Instance()->isCanGeneratoring);
    Seconds(9.9f);
    EXPECT_TRUE(Play().groupOutTime->activeSelf());
    EXPECT_EQ(Play().lblOutTime->text(), "3");
    Seconds(1.0f);
    EXPECT_EQ(Play().lblOutTime->text(), "2");
    Seconds(1.0f);
    EXPECT_EQ(Play().lblOutTime->text(), "1");
    EXPECT_EQ(State(), GameState::Flowing);
    Seconds(1.05f);
    EXPECT_TRUE(logs.Has("fail"));
    EXPECT_EQ(CountEvents("Level", "Lose"), 1);
    EXPECT_EQ(State(), GameState::Load);
    for (int i = 0; i < 120 && State() != GameState::Start; ++i) Step();
    EXPECT_EQ(State(), GameState::Start);
    EXPECT_TRUE(Lines().listLine.empty());
}

TEST_F(GameRules, FillingEveryCupWinsAndTheResultShowsTheCrownsOneByOne) {
    PlayLevel(1);
    Logs logs;
    const GameLine& hint = *Lines().listPromptLine.front();
    const Vector2 middle = hint.listPoint[hint.listPoint.size() / 2];
    Draw(Straight(middle + Vector2(0.0f, 0.3f), middle - Vector2(0.0f, 0.3f), 4));
    ASSERT_EQ(RunUntil({GameState::WinLVL, GameState::Load}, 30.0f), GameState::WinLVL);
    EXPECT_TRUE(logs.Has("succeed"));
    EXPECT_FALSE(Lines().IsDrawLineEnable());
    EXPECT_FALSE(Play().isCanClickBtn);
    for (int i = 0; i < 200 && !WaterUIManager::Live<ScoreView>("ScoreView"); ++i) Step();
    ScoreView* score = WaterUIManager::Live<ScoreView>("ScoreView");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->lblLevel->text(), "Level 1");
    EXPECT_FALSE(score->crownArray[0].objCronwIcon->activeSelf());
    Seconds(0.22f);
    EXPECT_TRUE(score->crownArray[0].objCronwIcon->activeSelf());
    EXPECT_FALSE(score->crownArray[1].objCronwIcon->activeSelf());
    Seconds(0.4f);
    EXPECT_TRUE(score->crownArray[2].objCronwIcon->activeSelf());  // the hint lines cost no ink
    EXPECT_EQ(PlayerPrefs::GetInt("Level_1_SucceedNum"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(P::MaxUnLockLevel), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCrownCount_1_"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(P::UnlockLevelStarNum), 3);
    // The map, the water and the lines are gone behind the fade.
    EXPECT_EQ(FlowObjectGenerator::Instance()->LiveParticles(), 0);

    // A prize pool with nothing in it shows no prize instead of picking from it.
    auto& tables = DataModuleManager::Instance()->tables();
    std::vector<int> kept;
    for (const auto& row : tables.GetVideoReward_ItemModelInstance().GetAllElements()) kept.push_back(std::exchange(row->Probability, 0));
    score->PickPrize();
    auto restore = kept.begin();
    for (const auto& row : tables.GetVideoReward_ItemModelInstance().GetAllElements()) row->Probability = *restore++;
    EXPECT_TRUE(score->poolList.empty());
    EXPECT_EQ(score->videoRewardItem, nullptr);
    EXPECT_EQ(score->rewardGoldValue, 0);
    for (auto* display : {score->objRewardGold.Get(), score->objRewardWater.Get(), score->objRewardFlower.Get(),
                          score->objRewardPen.Get(), score->RewardTurntable.Get(), score->objFree.Get()})
        EXPECT_FALSE(display->activeSelf());
}

TEST_F(GameRules, NextOnTheLastLevelOnlySaysSo) {
    Enter();
    const int last = Levels().LastLevel();
    Levels().SetNowSelectLevel(last);
    StartLevel();
    EXPECT_FALSE(GameControl::Instance()->NextGame());
    EXPECT_EQ(Tip(), "The new level will be released soon!");
    EXPECT_EQ(CountEvents("Level", "Win"), 0);
    EXPECT_EQ(Levels().NowSelectLevel(), last);
}


// The remote pacing values are taken only when they make a table, and a tier past the intervals
// reads the last one.
TEST(Pacing, OnlyATableOfRisingTiersAndSomeIntervalsIsTaken) {
    struct Case {
        const char* text;
        bool taken;
    };
    const Case cases[] = {
        {R"({"GameLevelPoints":[10,50,100],"GameTimesInteral":[9]})", true},
        {R"({"GameLevelPoints":[],"GameTimesInteral":[4]})", true},
        {R"([10,50])", false},
        {R"(not json)", false},
        {R"({"GameLevelPoints":[10,50]})", false},
        {R"({"GameLevelPoints":[10,50],"GameTimesInteral":[]})", false},
        {R"({"GameLevelPoints":[50,10],"GameTimesInteral":[20,5,3]})", false},
        {R"({"GameLevelPoints":[10,-5],"GameTimesInteral":[20,5,3]})", false},
        {R"({"GameLevelPoints":[10,50],"GameTimesInteral":[20,"5",3]})", false},
        {R"({"GameLevelPoints":[10,50],"GameTimesInteral":[20,5.5,3]})", false},
        {R"({"GameLevelPoints":[10,50],"GameTimesInteral":[20,5,3000000000]})", false},
    };
    for (const Case& c : cases) EXPECT_EQ(WWWJsonData::Parse(c.text).has_value(), c.taken) << c.text;
}

TEST(Pacing, TheTierCountsPassedPointsAndStaysInsideTheIntervals) {
    engine::Engine::Reset();
    EXPECT_EQ(WaterGameManager::PacingInterval(9), 20);
    EXPECT_EQ(WaterGameManager::PacingInterval(10), 5);
    EXPECT_EQ(WaterGameManager::PacingInterval(50), 3);
    const JsonData remote = *WWWJsonData::Parse(R"({"GameLevelPoints":[10,50,100],"GameTimesInteral":[9]})");
    GameConfigs::GameLevelPoints = remote.GameLevelPoints;
    GameConfigs::GameTimesInteral = remote.GameTimesInteral;
    EXPECT_EQ(WaterGameManager::PacingInterval(0), 9);
    EXPECT_EQ(WaterGameManager::PacingInterval(500), 9);  // tier 3 of one interval
    engine::Engine::Reset();
    EXPECT_EQ(WaterGameManager::PacingInterval(50), 3);
}

}  // namespace
}  // namespace skorvel::waterball::testing

/*
 * Checks what happens around the hub when a player starts a game, leaves it and passes through the
 * return scene. Static calls on MainAll act at once on time, input, hooks, events and widgets,
 * while the scene they request becomes active in a later Step, so many checks are placed on
 * purpose before or after that Step. The index of the current game, the hooks and the services are
 * shared state that the tests set directly. The remaining tests cover the return scene's bar, the
 * toast and the audio player, with frame counts chosen to fall just short of or past a time limit.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "ShellFixture.h"
#include "games/merger13/Components.h"
#include "games/merger13/Merger13Hooks.h"
#include "games/waterball/framework/EventDispatcher.h"
#include "games/waterball/WaterBallHooks.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/LoadingBackMM.h"
#include "shell/MainAll.h"
#include "shell/Sound.h"
#include "shell/ads/MyAds.h"
#include "shell/ads/MyTipView.h"

namespace {

using skorvel::MainAll;
using skorvel::MyAds;

// A snapshot of which widget positions are active, in list order, so the first value belongs to
// Show(0).
std::vector<bool> Widgets() {
    std::vector<bool> shown;
    for (const auto& w : MyAds::GetInstance()->_WERE_APP_APPEAR) shown.push_back(w->activeSelf());
    return shown;
}

class Hub : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Load("MainMenuGame");
        Step();
    }
};

TEST_F(Hub, BackRestoresWhatGamesLeaveBehindAndReachesTheReturnScene) {
    // The state a game may leave behind: single touch, paused time, and a fixed step of 0.004, a
    // fifth of the normal 0.02.
    engine::Input::SetMultiTouchEnabled(false);
    engine::Time::SetTimeScale(0.0f);
    engine::Time::SetFixedDeltaTime(0.004f);
    MainAll::BackMM();
    // Checked before the Step: BackMM itself restores these values and does not leave it to the
    // next scene.
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_THAT(Widgets(), ::testing::ElementsAre(true, false, false));
    Step();
    EXPECT_EQ(ActiveScene(), "LoadingBackMM");
}

TEST_F(Hub, BackLogsTheGamesBackEventAndLeavesTheIndex) {
    // Indexed by game. A nullptr marks a game whose back logs nothing, here 2 and 4. The loop runs
    // to kGameCount, so a new game needs an entry here or the read goes past the end.
    const char* expected[] = {"PlaySkorvel", "PlayBallDown",     nullptr,        "PlayWater",
                              nullptr,       "PlayBuilding2048", "PlayMerger13", "PlaySnake"};
    for (int index = 0; index < skorvel::kGameCount; ++index) {
        // Cleared on each round, so ElementsAre also proves that the game logs exactly one event.
        Events().clear();
        MainAll::_indexGame = index;
        MainAll::BackMM();
        Step();
        EXPECT_EQ(MainAll::_indexGame, index);
        if (expected[index]) {
            EXPECT_THAT(Events(),
                        ::testing::ElementsAre(engine::AnalyticsEvent{"Game", expected[index], "Back"}));
        } else {
            EXPECT_TRUE(Events().empty()) << "game " << index;
        }
    }
}

TEST_F(Hub, AFailingCleanUpStillTakesThePlayerBack) {
    // The hook throws in the middle of BackMM. The event and the scene change must still happen,
    // or the player would be stuck in the game.
    skorvel::SetGameHooks(MainAll::_PlayBuilding2048,
                          {.backCleanup = [] { throw std::runtime_error("no board"); }});
    MainAll::_indexGame = MainAll::_PlayBuilding2048;
    MainAll::BackMM();
    Step();
    EXPECT_EQ(ActiveScene(), "LoadingBackMM");
    EXPECT_TRUE(Logged("Game", "PlayBuilding2048", "Back"));
}

TEST_F(Hub, WaterBallGetsAFreshBusOnEveryStartAndNoneAfterItsBack) {
    using skorvel::waterball::EventDispatcher;
    skorvel::waterball::RegisterWaterBallHooks();
    const auto before = EventDispatcher::Instance;
    MainAll::PlayWaterBall();
    const auto first = EventDispatcher::Instance;
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, before);
    EXPECT_TRUE(first->EnableEventUI && first->EnableEventTrigger);
    EXPECT_EQ(first->eventList.size(), 2u);
    // A second start with no back in between must also replace the bus, so that listeners of the
    // earlier run are not carried over.
    MainAll::PlayWaterBall();
    EXPECT_NE(EventDispatcher::Instance, first);
    MainAll::BackMM();
    EXPECT_EQ(EventDispatcher::Instance, nullptr);
}

TEST_F(Hub, LeavingMerger13ResetsItsTileMapsAndScratchButKeepsTheRecords) {
    using skorvel::merger13::Components;
    skorvel::merger13::RegisterMerger13Hooks();
    // Dirties three kinds of state: a tile in the map, a scratch value and the game record. The
    // first two must be reset by leaving, and the record must survive.
    Components::MapTile->AddNew(7);
    Components::Temp.starAdd = 3;
    Components::GameData.state = skorvel::merger13::MergerGameState::PLAY;
    const auto oldTiles = Components::MapTile;
    const size_t maps = Components::s_ListMap.size();
    MainAll::_indexGame = MainAll::_PlayMerger13;
    MainAll::BackMM();
    EXPECT_NE(Components::MapTile, oldTiles);
    EXPECT_FALSE(Components::MapTile->IsContain(7));
    EXPECT_EQ(Components::Temp.starAdd, 0);
    EXPECT_EQ(Components::GameData.state, skorvel::merger13::MergerGameState::PLAY);
    // The clean-up leaves the list of maps two entries longer than before.
    EXPECT_EQ(Components::s_ListMap.size(), maps + 2);
}

TEST_F(Hub, PlayButtonsMoveTheHouseAdWidgetAfterTheirSceneRequest) {
    MyAds::GetInstance()->Show(0);
    std::vector<bool> atRequest;
    // Reads the widgets at the moment the scene is requested. Position 0 is still shown then, so
    // the widget moves after the request; PlaySkorvel then hides it, and position 1 appears with
    // the new scene.
    const int token =
        engine::SceneManager::sceneRequested.Add([&](const std::string&) { atRequest = Widgets(); });
    MainAll::PlaySkorvel();
    // The listener holds a reference to a local variable, so it is removed before the test goes on
    // to other scenes.
    engine::SceneManager::sceneRequested.Remove(token);
    EXPECT_THAT(atRequest, ::testing::ElementsAre(true, false, false));
    EXPECT_THAT(Widgets(), ::testing::ElementsAre(false, false, false));
    EXPECT_EQ(MainAll::_indexGame, MainAll::_PlaySkorvel);
    EXPECT_TRUE(Logged("Game", "PlaySkorvel", "Click"));
    Step();
    EXPECT_THAT(Widgets(), ::testing::ElementsAre(false, true, false));

    MainAll::PlayBuilding2018();
    Step();
    EXPECT_THAT(Widgets(), ::testing::ElementsAre(true, false, false));
    EXPECT_EQ(MainAll::_indexGame, MainAll::_PlayBuilding2048);
    // The start event is "Play2048", while the back event of the same game is "PlayBuilding2048".
    EXPECT_TRUE(Logged("Game", "Play2048", "Click"));
}

// Show(n) leaves position n alone active, and a number with no widget, such as 5, hides them all.
// Hide(n) is not its plain opposite: it hides n and activates the others, so after Hide(0)
// positions 1 and 2 are on. ShowDelay(n) hides everything at once and shows n after the next scene
// has loaded; -1 shows none.
TEST_F(Hub, WidgetPositionsFollowShowShowDelayAndHide) {
    MyAds* ads = MyAds::GetInstance();
    ads->Show(1);
    EXPECT_THAT(Widgets(), ::testing::ElementsAre(false, true, false));
    ads->Show(5);
    EXPECT_THAT(Widgets(), ::testing::ElementsAre(false, false, false));
    ads->Hide(0);
    EXPECT_THAT(Widgets(), ::testing::ElementsAre(false, true, true));
    ads->Show(0);
    ads->ShowDelay(1);  // right before a scene switch
    EXPECT_THAT(Widgets(), ::testing::ElementsAre(false, false, false));
    Load("LoadingBackMM");
    EXPECT_THAT(Widgets(), ::testing::ElementsAre(false, true, false));
    ads->ShowDelay(-1);
    EXPECT_THAT(Widgets(), ::testing::ElementsAre(false, false, false));
    ads->Show(2);
    ads->HideAll();
    EXPECT_THAT(Widgets(), ::testing::ElementsAre(false, false, false));
}

// The return scene at frames of a quarter second, so 3 s is reached exactly.
class ReturnScene : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Load("LoadingBackMM");
        // Looked up after Load, since the component is made with the scene.
        back = engine::FindObjectOfType<skorvel::LoadingBackMM>();
        ASSERT_NE(back, nullptr);
    }
    std::string Label() const { return back->_loading->text(); }
    skorvel::LoadingBackMM* back = nullptr;
};

// Twelve frames of 0.25 s add up to exactly 3.0, with no rounding in binary, so the times can be
// compared with EXPECT_EQ. At exactly 3 s the bar is full and a touch already counts, but the
// prompt needs more than 3 s.
TEST_F(ReturnScene, ATouchCountsOnceTheBarIsFullThePromptOnlyAfterIt) {
    Step(1, 0.25f);
    EXPECT_EQ(Label(), "LOADING...");
    // Too early, at 0.25 s: the call is dropped and not remembered, as the scene is still the same
    // one after the next frame.
    back->Close();
    Step(1, 0.25f);
    EXPECT_EQ(ActiveScene(), "LoadingBackMM");
    Step(10, 0.25f);
    EXPECT_EQ(back->_currentTime, 3.0f);
    EXPECT_EQ(back->_slide->value(), 1.0f);
    EXPECT_EQ(Label(), "LOADING...");
    EXPECT_TRUE(back->_slide->gameObject().activeSelf());
    back->Close();
    // The widget moves to position 2 inside Close, while the scene changes in the following frame.
    EXPECT_THAT(Widgets(), ::testing::ElementsAre(false, false, true));
    Step(1, 0.25f);
    EXPECT_EQ(ActiveScene(), "MainMenuGame");
}

TEST_F(ReturnScene, PastThreeSecondsThePromptReplacesTheBar) {
    // 13 * 0.25 = 3.25 s, the first frame past the limit.
    Step(13, 0.25f);
    EXPECT_EQ(Label(), "TOUCH TO CONTINUE!");
    EXPECT_FALSE(back->_slide->gameObject().activeSelf());
    back->Rate();
    EXPECT_TRUE(Logged("Rating", "MM", "BackMM"));
    EXPECT_THAT(
        engine::Services::localNative().openedUrls,
        ::testing::ElementsAre("https://play.google.com/store/apps/details?id=com.marvok.skorvelrise"));
}

// The second message changes the text but not the end time. It comes after 60 frames, or 1 s;
// after 59 more, 119 in all, the toast is still there, and at 121 it is gone, 2 s after the first
// call.
TEST_F(Hub, ToastsLastTwoSecondsFromTheFirstCallStillRunning) {
    auto* toast = skorvel::MyTipView::instance.Get();
    ASSERT_NE(toast, nullptr);
    skorvel::MyTipView::ShowTips("first");
    Step(60);
    skorvel::MyTipView::ShowTips("second");
    EXPECT_EQ(toast->lblText->text(), "second");
    Step(59);
    EXPECT_TRUE(toast->gameObject().activeSelf());
    Step(2);
    EXPECT_FALSE(toast->gameObject().activeSelf());
    // Slowed time stretches it: at a fifth, ten seconds.
    engine::Time::SetTimeScale(0.2f);
    skorvel::MyTipView::ShowTips("slow");
    // 2 s of game time at a scale of 0.2 last 10 real seconds, or 600 frames: visible at 595, gone
    // at 605.
    Step(595);
    EXPECT_TRUE(toast->gameObject().activeSelf());
    Step(10);
    EXPECT_FALSE(toast->gameObject().activeSelf());
}

// Each kind of sound treats a repeated call differently: background music and a plain effect play
// on, a looped effect adds a copy up to a limit, and an MC sound starts again from 0.
TEST_F(Hub, TheAudioPlayerNeitherRestartsMusicNorDoublesAnEffect) {
    skorvel::Sound* sound = skorvel::Sound::Instance.Get();
    ASSERT_NE(sound, nullptr);
    auto* music = sound->SoundBG[0]->GetComponent<engine::AudioSource>();
    sound->PlaySoundBG(0);
    Step(10);
    const float played = music->time();
    sound->PlaySoundBG(0);
    EXPECT_GE(music->time(), played);
    EXPECT_GT(played, 0.0f);

    // Six calls leave five copies, all playing: the sixth adds none.
    for (int i = 0; i < 6; ++i) sound->PlaySoundFXLoop(0);
    int playing = 0;
    for (const auto& copy : sound->SourceFXLoop) playing += copy->isPlaying();
    EXPECT_EQ(sound->SourceFXLoop.size(), 5u);
    EXPECT_EQ(playing, 5);

    auto* fx = sound->SourceSFX[0].Get();
    sound->PlaySoundFX(0);
    Step(3);
    const float fxTime = fx->time();
    // No frame passes between the two readings, so an equal time means that the running effect was
    // left alone.
    sound->PlaySoundFX(0);
    EXPECT_EQ(fx->time(), fxTime);
    auto* mc = sound->SoundMC[0]->GetComponent<engine::AudioSource>();
    sound->PlaySoundMC(0);
    Step(3);
    sound->PlaySoundMC(0);
    EXPECT_EQ(mc->time(), 0.0f);

    // The music stops inside BackMM, without a Step.
    MainAll::BackMM();
    EXPECT_FALSE(music->isPlaying());
}

}  // namespace

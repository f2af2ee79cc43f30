// The game-state machine: its notifications, listeners that catch up with a load or start, the
// screen tap, the restart delay, and a scene set up without a Game.
#include <string>
#include <vector>

#include "CoilrunFixture.h"
#include "games/coilrun/framework/Game.h"
#include "games/coilrun/framework/GameScreenButton.h"

namespace skorvel::coilrun::testing {
namespace {

using namespace GameFramework;
using engine::GameObject;

// Writes down the callbacks in the order they arrive, so a test can compare a whole history at
// once, including callbacks that are caught up late.
class Listener : public GameBehaviour {
public:
    std::vector<std::string> heard;
    std::vector<bool> firstLoads;
    void OnLoadGame() override {
        heard.push_back("load");
        // Read inside the callback because the answer belongs to this load: true for the first,
        // false for the one after a restart.
        firstLoads.push_back(FirstLevelStart());
    }
    void OnLoadGameEnd() override { heard.push_back("end"); }
    void OnGameStart() override { heard.push_back("start"); }
    void OnGameOver() override { heard.push_back("over"); }
};

using Heard = std::vector<std::string>;

// Makes the Game before any listener. With ManagedRestart, a restart ends the current load and
// loads again within the same scene, so the game and listener pointers stay usable across it.
class GameStateTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        game = Make("Game")->AddComponent<Game>();
        game->restartMode = EGameRestartMode::ManagedRestart;
    }
    Listener* MakeListener(bool active = true) {
        GameObject* go = Make("Listener");
        // The object is switched off before the component is added, so an inactive listener does
        // not wake at creation.
        go->SetActive(active);
        return go->AddComponent<Listener>();
    }
    Game* game = nullptr;
};

TEST_F(GameStateTest, ListenersHearLoadStartOverAndAManagedRestart) {
    Listener* l = MakeListener();
    int stateChanges = 0;
    Game::onGameStateChange.Add([&] { ++stateChanges; });
    game->LoadGame();
    EXPECT_EQ(game->State(), EGameState::Cover);
    game->GameStart();
    // Starting twice, like ending twice below, must add neither a callback nor a state change.
    game->GameStart();
    EXPECT_EQ(game->State(), EGameState::Play);
    game->GameOver();
    game->GameOver();
    EXPECT_EQ(game->State(), EGameState::GameOver);
    game->Restart();
    EXPECT_EQ(game->State(), EGameState::Cover);
    EXPECT_EQ(l->heard, (Heard{"load", "start", "over", "end", "load"}));
    EXPECT_EQ(l->firstLoads, (std::vector<bool>{true, false}));
    // Cover, Play, GameOver and Cover again. The repeated calls do not count, nor does the end of
    // the old load inside Restart.
    EXPECT_EQ(stateChanges, 4);
}

// Catching up happens in two stages: a missed load is delivered when the listener wakes, a missed
// start just before its first frame. A listener can thus rely on hearing load before start.
TEST_F(GameStateTest, LateListenersCatchUpWithWhatAlreadyHappened) {
    game->LoadGame();
    game->GameStart();
    Listener* late = MakeListener();
    EXPECT_EQ(late->heard, (Heard{"load"})) << "made after the load: loaded at creation";
    Step();
    EXPECT_EQ(late->heard, (Heard{"load", "start"})) << "made after the start: started before its first frame";

    // Inactive at a first load: loaded when first enabled.
    Listener* sleeper = MakeListener(false);
    game->Restart();
    EXPECT_TRUE(sleeper->heard.empty());
    sleeper->gameObject().SetActive(true);
    // One load and no start: the restart put the game back on the cover, so there is no start to
    // catch up with.
    EXPECT_EQ(sleeper->heard, (Heard{"load"}));
    // Inactive at a later load after it has known one: loaded at once.
    sleeper->gameObject().SetActive(false);
    game->Restart();
    // Having been loaded once, the listener now hears the end and the new load even while
    // inactive, so its load and end calls stay paired.
    EXPECT_EQ(sleeper->heard, (Heard{"load", "end", "load"}));
}

// The clock stands still on the cover and after a game over, carries on from its old value when
// the game over is cancelled, and goes back to zero on a restart.
TEST_F(GameStateTest, PlayTimeRunsOnlyInPlay) {
    game->LoadGame();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(game->PlayTime(), 0.0f);
    game->GameStart();
    Seconds(1.0f);
    game->GameOver();
    const float played = game->PlayTime();
    EXPECT_NEAR(played, 1.0f, 0.02f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(game->PlayTime(), played);
    game->CancelGameOver();
    Seconds(0.5f);
    EXPECT_NEAR(game->PlayTime(), played + 0.5f, 0.02f);
    game->Restart();
    EXPECT_FLOAT_EQ(game->PlayTime(), 0.0f);
}

// After a continue the next game over waits its own delay before a tap may restart.
TEST_F(GameStateTest, EveryGameOverWaitsTheRestartDelayAfresh) {
    game->LoadGame();
    game->GameStart();
    game->GameOver();
    // The delay lies between 0.4 s and 0.6 s after the game over.
    Seconds(0.4f);
    EXPECT_FALSE(game->CanRestart());
    Seconds(0.2f);
    EXPECT_TRUE(game->CanRestart());
    game->CancelGameOver();
    Seconds(1.0f);
    game->GameOver();
    // More than 1.6 s have passed since the first game over, so a delay still measured from there
    // would already allow the restart.
    EXPECT_FALSE(game->CanRestart());
    Seconds(0.6f);
    EXPECT_TRUE(game->CanRestart());
}

TEST_F(GameStateTest, TheScreenTapStartsAndRestartsOnlyWhenAllowed) {
    auto* tap = Make("Screen")->AddComponent<GameScreenButton>();
    int downs = 0;
    GameScreenButton::onDown.Add([&] { ++downs; });
    game->LoadGame();
    tap->TriggerDown();
    EXPECT_EQ(game->State(), EGameState::Play);
    // A tap during play is reported through onDown but leaves the state alone.
    tap->TriggerDown();
    EXPECT_EQ(game->State(), EGameState::Play);
    game->GameOver();
    tap->TriggerDown();
    EXPECT_EQ(game->State(), EGameState::GameOver) << "without handleRestart a tap never restarts";
    tap->handleRestart = true;
    tap->TriggerDown();
    EXPECT_EQ(game->State(), EGameState::GameOver) << "too early";
    Seconds(0.6f);
    tap->TriggerDown();
    EXPECT_EQ(game->State(), EGameState::Cover) << "a managed restart loads again";
    // All five TriggerDown calls are counted, including those that changed nothing: onDown reports
    // the tap, not its effect.
    EXPECT_EQ(downs, 5);
}

TEST_F(GameStateTest, AFingerHeldWhenTheScreenAppearsIsNotATap) {
    engine::InputInjector::FingerDown(0, {10.0f, 10.0f});
    // The frame makes the finger one that was already down before the screen button is created.
    Step();
    auto* tap = Make("Screen")->AddComponent<GameScreenButton>();
    game->LoadGame();
    int downs = 0;
    GameScreenButton::onDown.Add([&] { ++downs; });
    tap->TriggerDown();
    EXPECT_EQ(game->State(), EGameState::Cover);
    EXPECT_EQ(downs, 0);
    // The finger was never lifted, so the button swallows the first down and not each one that
    // comes while the finger stays.
    tap->TriggerDown();
    EXPECT_EQ(game->State(), EGameState::Play);
    // A second screen button removes itself with the warning.
    LogLines log;
    Make("Again")->AddComponent<GameScreenButton>();
    EXPECT_TRUE(log.HasLine("A singleton can only be instantiated once!"));
}

// Uses no fixture, since the fixture would create a Game, and so resets the engine itself before
// and after.
TEST(GameStateSetUp, ListenersAndTriggersWithoutAGameWarnAndCarryOn) {
    engine::Engine::Reset();
    // Starts listening before the objects are made, because a component may warn as early as its
    // creation.
    LogLines log;
    auto* l = GameObject::Create("Listener")->AddComponent<Listener>();
    GameObject::Create("First")->AddComponent<CallFirstLoadGame_OnStart>();
    auto* tap = GameObject::Create("Screen")->AddComponent<GameScreenButton>();
    Step();
    tap->TriggerDown();
    // The missing Game costs the listener a warning but does not stop its waking halfway.
    EXPECT_TRUE(l->Awaken());
    EXPECT_TRUE(log.HasLine("GameBehaviour: the scene has no Game"));
    EXPECT_TRUE(log.HasLine("CallFirstLoadGame_OnStart: the scene has no Game"));
    EXPECT_TRUE(log.HasLine("GameScreenButton: the scene has no Game"));
    engine::Engine::Reset();
}

}  // namespace
}  // namespace skorvel::coilrun::testing

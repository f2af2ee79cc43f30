/*
 * Drives the life of a game and passes it on to listeners. In a load, start or game over, Game
 * sets its own flags first, then walks gameBehaviours, then raises the matching static event, so
 * registered listeners act before event subscribers. GameBehaviour keeps loaded and started flags
 * of its own beside those of Game, which lets it drop repeated notifications and catch up on a
 * load it missed. Its Awake registers it and its OnDestroy takes it off again.
 */
#include "games/coilrun/framework/Game.h"

#include <algorithm>

#include "games/coilrun/framework/SingletonSlot.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"

namespace skorvel::GameFramework {

engine::Ref<Game> Game::instance;
engine::Event<> Game::onLoadGame;
engine::Event<> Game::onLoadGameEnd;
engine::Event<> Game::onGameStart;
engine::Event<> Game::onGameOver;
engine::Event<> Game::onGameStateChange;
engine::Ref<GameBehaviourSingletonTemplate> GameBehaviourSingletonTemplate::instance;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    Game::onLoadGame.Clear();
    Game::onLoadGameEnd.Clear();
    Game::onGameStart.Clear();
    Game::onGameOver.Clear();
    Game::onGameStateChange.Clear();
});

constexpr const char* kNoGame = "GameBehaviour: the scene has no Game";

// By index: a pass must survive a listener that joins the list while it runs.
template <class Call>
void ForEach(const std::vector<IGameBehaviour*>& list, Call call) {
    for (size_t i = 0; i < list.size(); ++i) call(*list[i]);
}

void Erase(std::vector<IGameBehaviour*>& list, IGameBehaviour* behaviour) {
    if (auto it = std::find(list.begin(), list.end(), behaviour); it != list.end()) list.erase(it);
}

}  // namespace

EGameState Game::State() const {
    // gameStarted is tested first, so a gameOver flag left standing after an unload still reads as
    // Cover.
    if (!gameStarted) return EGameState::Cover;
    return gameOver ? EGameState::GameOver : EGameState::Play;
}

void Game::LoadGame() {
    if (gameLoaded) LoadGameEnd();
    playTime = 0.0f;
    gameLoaded = true;
    // firstGameLoadEnd is set near the end of the first load, so firstGameLoad stays true all
    // through that load and the second one clears it.
    if (firstGameLoadEnd) firstGameLoad = false;
    gameOver = false;
    gameLoadedAtLeastOnce = true;

    // Listeners that join or leave during this pass go to the side lists. The pass does not visit
    // a newcomer, but gameLoadedAtLeastOnce is already true, so its own Awake runs the load step.
    loopingThroughGameBehaviours = true;
    ForEach(gameBehaviours, [](IGameBehaviour& b) { b.NotifyLoadGame(); });
    loopingThroughGameBehaviours = false;
    for (IGameBehaviour* b : gamebehavioursToRegister) gameBehaviours.push_back(b);
    gamebehavioursToRegister.clear();
    // Removals come after additions, so a listener that joined and left within the pass does not
    // stay in the list.
    for (IGameBehaviour* b : gamebehavioursToUnregister) Erase(gameBehaviours, b);
    gamebehavioursToUnregister.clear();

    onLoadGame();
    firstGameLoadEnd = true;
    if (immediateStart) GameStart();
    onGameStateChange();
}

void Game::LoadGameEnd() {
    gameLoaded = false;
    gameStarted = false;
    ForEach(gameBehaviours, [](IGameBehaviour& b) { b.NotifyLoadGameEnd(); });
    onLoadGameEnd();
}

void Game::CallManualLoadGameEnd() {
    if (gameLoaded) LoadGameEnd();
}

void Game::GameStart() {
    if (gameStarted) return;
    gameStarted = true;
    ForEach(gameBehaviours, [](IGameBehaviour& b) { b.NotifyGameStart(); });
    onGameStart();
    onGameStateChange();
}

void Game::GameOver() {
    if (gameOver) return;
    gameOver = true;
    // Counted afresh each time: after a continue the next game over waits its delay again.
    timeSinceGameOver = 0.0f;
    ForEach(gameBehaviours, [](IGameBehaviour& b) { b.NotifyGameOver(); });
    onGameOver();
    onGameStateChange();
}

void Game::CancelGameOver() {
    if (!gameOver) return;
    // gameStarted is untouched, so in a started game playTime goes on from where it stopped.
    gameOver = false;
    onGameStateChange();
}

void Game::Restart() {
    if (restartMode == EGameRestartMode::HardSceneReload)
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
    else
        LoadGame();
}

void Game::Register(IGameBehaviour* behaviour) {
    if (loopingThroughGameBehaviours)
        gamebehavioursToRegister.push_back(behaviour);
    else
        gameBehaviours.push_back(behaviour);
}

void Game::Unregister(IGameBehaviour* behaviour) {
    if (loopingThroughGameBehaviours)
        gamebehavioursToUnregister.push_back(behaviour);
    else
        Erase(gameBehaviours, behaviour);
}

void Game::CallFirstLoadGame() {
    if (!gameLoadedAtLeastOnce) LoadGame();
}

void Game::BackMM() { engine::SceneManager::LoadScene("MainScene"); }

void Game::Awake() { oru::ClaimInstance(instance, this, oru::SecondInstance::Silent); }

void Game::OnDestroy() { oru::ReleaseInstance(instance, this); }

void Game::Update() {
    const float dt = engine::Time::deltaTime();
    if (gameStarted && !gameOver) playTime += dt;
    if (gameOver) timeSinceGameOver += dt;
}

// --- GameBehaviour ------------------------------------------------------------------------------

void GameBehaviour::Awake() {
    if (awaken) return;
    if (Game* g = game())
        g->Register(this);
    else
        engine::Debug::LogWarning(kNoGame);
    OnAwake();
    awaken = true;
    // Comes last, so a caught-up OnLoadGame can rely on what OnAwake set up.
    LateLoadCheck();
}

void GameBehaviour::LateLoadCheck() {
    if (Game* g = game(); g && g->IsGameLoadedAtLeastOnce()) LoadStep();
}

void GameBehaviour::Start() {
    if (started) return;
    OnStart();
    started = true;
    // A listener created in mid-game was not in the list when the start pass ran. If it was, the
    // gameStarted guard in NotifyGameStart drops the duplicate.
    if (Game* g = game(); g && g->IsGameStarted()) NotifyGameStart();
}

void GameBehaviour::OnEnable() {
    // Replays a load that LoadStep put off while this component was inactive; other enables do
    // nothing here.
    if (levelLoadedWhenInactive) LateLoadCheck();
}

void GameBehaviour::NotifyLoadGame() {
    gameStarted = false;
    LoadStep();
}

void GameBehaviour::LoadStep() {
    if (destroyed || IsMarkedForDestroy() || gameLoaded) return;
    // Being inactive delays the first load alone: once a listener has been loaded, later loads
    // reach it even while it is disabled.
    if (!isActiveAndEnabled() && !haveBehaviourKnownAGameLoadAtLeastOnce) {
        levelLoadedWhenInactive = true;
        return;
    }
    gameLoaded = true;
    OnLoadGame();
    firstLevelLoad = false;
    haveBehaviourKnownAGameLoadAtLeastOnce = true;
    levelLoadedWhenInactive = false;
    if (gameStartedBeforeLoad) NotifyGameStart();
}

void GameBehaviour::NotifyGameStart() {
    if (destroyed || IsMarkedForDestroy() || gameStarted) return;
    gameStarted = true;
    if (gameLoaded)
        OnGameStart();
    else
        gameStartedBeforeLoad = true;
}

void GameBehaviour::NotifyLoadGameEnd() {
    // Skipping a listener that is not loaded keeps OnLoadGameEnd paired with an earlier
    // OnLoadGame.
    if (destroyed || IsMarkedForDestroy() || !gameLoaded) return;
    gameLoaded = false;
    gameStartedBeforeLoad = false;
    OnLoadGameEnd();
}

void GameBehaviour::NotifyGameOver() {
    gameStarted = false;
    OnGameOver();
}

void GameBehaviour::OnDestroy() {
    // Set first, so load, load end and start notifications raised by the hooks below return early.
    // The hooks run in reverse order of set-up, and the hook of a stage that did not complete is
    // skipped.
    destroyed = true;
    if (started) {
        OnStartEnd();
        started = false;
    }
    if (awaken) {
        if (Game* g = game()) g->Unregister(this);
        OnAwakeEnd();
        awaken = false;
    }
}

// --- small pieces ----------------------------------------------------------------------------------

void CallFirstLoadGame_OnStart::Start() {
    Game* g = Game::Instance();
    if (!g) {
        engine::Debug::LogWarning("CallFirstLoadGame_OnStart: the scene has no Game");
        return;
    }
    if (!g->IsGameLoadedAtLeastOnce()) g->LoadGame();
}

// Awake is final in GameBehaviour, so the claim is made in its hook.
void GameBehaviourSingletonTemplate::OnAwake() { oru::ClaimInstance(instance, this); }

void GameBehaviourSingletonTemplate::OnAwakeEnd() { oru::ReleaseInstance(instance, this); }

}  // namespace skorvel::GameFramework

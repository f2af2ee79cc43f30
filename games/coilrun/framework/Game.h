#pragma once
// The spine of a one-scene arcade game: one Game keeps the state of the current game (Cover before
// the first tap, Play, GameOver) and walks its registered listeners through load, load end, start
// and game over. GameBehaviour turns those notifications into hooks and lets a listener made,
// enabled or started late catch up with what already happened.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace skorvel::GameFramework {

enum class EGameState { Cover = 0, Play = 1, GameOver = 2 };
enum class EGameRestartMode { HardSceneReload = 0, ManagedRestart = 1 };

class IGameBehaviour {
public:
    virtual ~IGameBehaviour() = default;
    virtual void NotifyLoadGame() = 0;
    virtual void NotifyLoadGameEnd() = 0;
    virtual void NotifyGameStart() = 0;
    virtual void NotifyGameOver() = 0;
};

class Game : public engine::Behaviour {
public:
    bool immediateStart = false;
    float delayBeforeCanRestart = 0.5f;
    EGameRestartMode restartMode = EGameRestartMode::HardSceneReload;

    // Listeners unregister themselves when destroyed, so the list never holds a dead one.
    std::vector<IGameBehaviour*> gameBehaviours;
    bool loopingThroughGameBehaviours = false;
    std::vector<IGameBehaviour*> gamebehavioursToRegister;
    std::vector<IGameBehaviour*> gamebehavioursToUnregister;
    bool firstGameLoadEnd = false;
    bool firstGameLoad = true;
    bool gameLoaded = false;
    bool gameLoadedAtLeastOnce = false;
    bool gameStarted = false;
    bool gameOver = false;
    float playTime = 0.0f;
    float timeSinceGameOver = 0.0f;

    static engine::Event<> onLoadGame;
    static engine::Event<> onLoadGameEnd;
    static engine::Event<> onGameStart;
    static engine::Event<> onGameOver;
    static engine::Event<> onGameStateChange;

    static Game* Instance() { return instance.Get(); }
    bool IsFirstGameLoad() const { return firstGameLoad; }
    bool IsGameLoadedAtLeastOnce() const { return gameLoadedAtLeastOnce; }
    bool IsGameStarted() const { return gameStarted; }
    bool IsGameOver() const { return gameOver; }
    bool CanRestart() const { return gameOver && timeSinceGameOver >= delayBeforeCanRestart; }
    EGameState State() const;
    float PlayTime() const { return playTime; }

    void LoadGame();
    void LoadGameEnd();
    void CallManualLoadGameEnd();
    void GameStart();
    void GameOver();
    void CancelGameOver();
    void Restart();
    void Register(IGameBehaviour* behaviour);
    void Unregister(IGameBehaviour* behaviour);
    void CallFirstLoadGame();
    // Leads to a scene this app does not have; nothing calls it (the back button uses the hub's).
    void BackMM();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static engine::Ref<Game> instance;
};

// The base of every listener. The eight hooks from OnLoadGame to OnStartEnd do nothing here.
class GameBehaviour : public engine::Behaviour, public IGameBehaviour {
public:
    bool awaken = false;
    bool started = false;
    bool levelLoadedWhenInactive = false;
    bool gameStartedBeforeLoad = false;
    bool firstLevelLoad = true;
    bool haveBehaviourKnownAGameLoadAtLeastOnce = false;
    bool gameLoaded = false;
    bool gameStarted = false;

    bool FirstLevelStart() const { return firstLevelLoad; }
    bool HaveLevelStartAtLeastOnce() const { return haveBehaviourKnownAGameLoadAtLeastOnce; }
    bool Started() const { return started; }
    bool Awaken() const { return awaken; }
    static Game* game() { return Game::Instance(); }

    void NotifyLoadGame() override;
    void NotifyLoadGameEnd() override;
    void NotifyGameStart() override;
    void NotifyGameOver() override;

    virtual void OnLoadGame() {}
    virtual void OnLoadGameEnd() {}
    virtual void OnGameStart() {}
    virtual void OnGameOver() {}
    virtual void OnAwake() {}
    virtual void OnAwakeEnd() {}
    virtual void OnStart() {}
    virtual void OnStartEnd() {}

    void Awake() final;
    void Start() final;
    void OnEnable() override;
    void OnDestroy() final;

private:
    void LateLoadCheck();
    void LoadStep();
    bool destroyed = false;
};

// Triggers the first load before the first frame.
class CallFirstLoadGame_OnStart : public engine::Behaviour {
public:
    void Start() override;
};

// Starting points for new listeners.
class GameBehaviourSingletonTemplate : public GameBehaviour {
public:
    static GameBehaviourSingletonTemplate* Instance() { return instance.Get(); }
    void OnAwake() override;
    void OnAwakeEnd() override;

private:
    static engine::Ref<GameBehaviourSingletonTemplate> instance;
};

class GameBehaviourTemplate : public GameBehaviour {};

}  // namespace skorvel::GameFramework

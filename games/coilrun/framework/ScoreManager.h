#pragma once
// The score of the current game, the best score ever reached and a money balance, with the text
// counters that show them. The best score and the money live in the app's preference store.
#include "games/coilrun/framework/Game.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace skorvel::GameFramework::SimpleGame {

class ScoreManager : public GameBehaviour {
public:
    // Not "BestScore": FireBall keeps a text there, and the two games would wipe each other's.
    static constexpr const char* bestScore_saveKey = "Coilrun_BestScore";
    static engine::Event<> onScoreChange;
    static engine::Event<> onBestScoreChange;

    int score = 0;
    bool highScoreBeaten = false;

    static ScoreManager* Instance() { return instance.Get(); }
    int Score() const { return score; }
    void Set_Score(int value);
    static int BestScore();
    static void Set_BestScore(int value);
    bool HighScoreBeaten() const { return highScoreBeaten; }
    void AddScore(int value) { Set_Score(score + value); }

    void OnAwake() override;
    void OnAwakeEnd() override;
    void OnLoadGame() override;

private:
    static engine::Ref<ScoreManager> instance;
};

class MoneyManager : public engine::Behaviour {
public:
    static constexpr const char* money_saveKey = "Money";
    static engine::Event<> onMoneyChange;

    int money = 0;

    static MoneyManager* Instance() { return instance.Get(); }
    static int Money();
    static void Set_Money(int value);
    void AddMoney(int value) { Set_Money(Money() + value); }

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<MoneyManager> instance;
};

class ScoreCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textComponent;
    bool hideZeroScore = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Refresh();
};

class BestScoreCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textComponent;
    bool started = false;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Refresh();
};

class MoneyCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textComponent;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Refresh();
};

class ActivateOnlyWhenHaveABestScore : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> activationRoot;
    bool started = false;

    void Start() override;
    void OnEnable() override;
    void Apply();
};

}  // namespace skorvel::GameFramework::SimpleGame

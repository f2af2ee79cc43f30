/*
 * Keeps the running score, the stored best score and the stored money, and tells the text counters
 * when one changes. Setters write the value first and then raise a static event with no argument;
 * the counters answer by reading the value back. Because a counter may appear after a change, it
 * also refreshes when enabled or started.
 */
#include "games/coilrun/framework/ScoreManager.h"

#include <string>

#include "games/coilrun/framework/SingletonSlot.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace skorvel::GameFramework::SimpleGame {

using engine::PlayerPrefs;

engine::Ref<ScoreManager> ScoreManager::instance;
engine::Event<> ScoreManager::onScoreChange;
engine::Event<> ScoreManager::onBestScoreChange;
engine::Ref<MoneyManager> MoneyManager::instance;
engine::Event<> MoneyManager::onMoneyChange;

namespace {
// The events are static and outlive a scene, so their subscribers are dropped when the static
// state is reset.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    ScoreManager::onScoreChange.Clear();
    ScoreManager::onBestScoreChange.Clear();
    MoneyManager::onMoneyChange.Clear();
});
}

// --- score -----------------------------------------------------------------------------------------

int ScoreManager::BestScore() { return PlayerPrefs::GetInt(bestScore_saveKey, 0); }

// Stores the value without comparing it, so a caller can also lower the best score; the comparison
// is in Set_Score.
void ScoreManager::Set_BestScore(int value) {
    PlayerPrefs::SetInt(bestScore_saveKey, value);
    onBestScoreChange();
}

// The best score is written on every point past it, not at the end of the game.
void ScoreManager::Set_Score(int value) {
    score = value;
    // Strictly greater: with a best of 10, a score of 10 changes nothing, while 11 stores 11 and
    // sets highScoreBeaten. Listeners of onBestScoreChange run before the flag is set, those of
    // onScoreChange after it.
    if (BestScore() < value) {
        Set_BestScore(value);
        highScoreBeaten = true;
    }
    onScoreChange();
}

void ScoreManager::OnAwake() { oru::ClaimInstance(instance, this); }
// A duplicate that never got the slot leaves it alone here, since ReleaseInstance compares the
// holder with this object.
void ScoreManager::OnAwakeEnd() { oru::ReleaseInstance(instance, this); }

void ScoreManager::OnLoadGame() {
    Set_Score(0);
    // Set_Score can set the flag but never clears it, so a new game has to do so itself.
    highScoreBeaten = false;
}

// --- money -----------------------------------------------------------------------------------------

int MoneyManager::Money() { return PlayerPrefs::GetInt(money_saveKey, 0); }

// No lower limit is applied: AddMoney with a negative amount larger than the balance stores a
// negative one.
void MoneyManager::Set_Money(int value) {
    PlayerPrefs::SetInt(money_saveKey, value);
    onMoneyChange();
}

void MoneyManager::Awake() { oru::ClaimInstance(instance, this); }
void MoneyManager::OnDestroy() { oru::ReleaseInstance(instance, this); }

// --- counters --------------------------------------------------------------------------------------

void ScoreCounter::Awake() { ScoreManager::onScoreChange.Add(this, &ScoreCounter::Refresh); }
void ScoreCounter::OnEnable() { Refresh(); }
void ScoreCounter::OnDestroy() { ScoreManager::onScoreChange.Remove(this, &ScoreCounter::Refresh); }

void ScoreCounter::Refresh() {
    engine::Text* text = textComponent.Get();
    if (!text) return;
    const ScoreManager* manager = ScoreManager::Instance();
    // Without a manager the score counts as 0, so hideZeroScore hides the text then too.
    const int score = manager ? manager->Score() : 0;
    if (score <= 0 && hideZeroScore) {
        text->SetEnabled(false);
        return;
    }
    // Needed after a hidden zero, or the text would stay disabled once points come in.
    text->SetEnabled(true);
    text->SetText(std::to_string(score));
}

void BestScoreCounter::Start() {
    started = true;
    ScoreManager::onBestScoreChange.Add(this, &BestScoreCounter::Refresh);
    Refresh();
}

void BestScoreCounter::OnEnable() {
    // The first refresh is left to Start; this one serves later enables.
    if (started) Refresh();
}

void BestScoreCounter::OnDestroy() { ScoreManager::onBestScoreChange.Remove(this, &BestScoreCounter::Refresh); }

void BestScoreCounter::Refresh() {
    if (engine::Text* text = textComponent.Get()) text->SetText(std::to_string(ScoreManager::BestScore()));
}

void MoneyCounter::Awake() { MoneyManager::onMoneyChange.Add(this, &MoneyCounter::Refresh); }
void MoneyCounter::OnEnable() { Refresh(); }
void MoneyCounter::OnDestroy() { MoneyManager::onMoneyChange.Remove(this, &MoneyCounter::Refresh); }

void MoneyCounter::Refresh() {
    if (engine::Text* text = textComponent.Get()) text->SetText(std::to_string(MoneyManager::Money()));
}

void ActivateOnlyWhenHaveABestScore::Start() {
    started = true;
    Apply();
}

void ActivateOnlyWhenHaveABestScore::OnEnable() {
    if (started) Apply();
}

void ActivateOnlyWhenHaveABestScore::Apply() {
    // Checked on Start and on later enables, not on onBestScoreChange. A best score of 0, also the
    // default when none is stored, hides the root.
    if (engine::GameObject* root = activationRoot.Get()) root->SetActive(ScoreManager::BestScore() > 0);
}

}  // namespace skorvel::GameFramework::SimpleGame

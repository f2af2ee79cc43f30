/*
 * Decides what happens between a game over and its confirmation. OnGameOver either confirms at
 * once or opens a timed offer; a timeout in Update, a click through AskForContinue or the
 * unloading of the game then ends that offer. Continue takes back the game over on Game, while
 * OnGameOverConfirmed announces that it stands. The button, the seconds label and the activator
 * keep no copy of the offer's state: they reach it through the static instance or the toggle
 * event.
 */
#include "games/coilrun/framework/ContinueManager.h"

#include <cmath>
#include <string>

#include "games/coilrun/framework/Activation.h"
#include "games/coilrun/framework/Ads.h"
#include "games/coilrun/framework/SingletonSlot.h"
#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "shell/ads/AdsAll.h"

namespace skorvel::GameFramework::SimpleGame {

engine::Ref<ContinueManager> ContinueManager::instance;
engine::Event<> ContinueManager::onContinue;
engine::Event<bool> ContinueManager::onContinueCountdownToggle;
engine::Event<> ContinueManager::onGameOverConfirmed;

namespace {
// Static events outlive the components that subscribe to them, so the registered reset empties all
// three.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    ContinueManager::onContinue.Clear();
    ContinueManager::onContinueCountdownToggle.Clear();
    ContinueManager::onGameOverConfirmed.Clear();
});
}

bool ContinueManager::CanContinue() const {
    if (!OruAds::AdsManager::Instance()) return true;
    AdsAll* ads = AdsAll::Instance.Get();
    return ads && ads->CheckVideoAvailable();
}

void ContinueManager::CloseOffer() {
    // The flag drops before the event, so a listener that reads it during the toggle finds the
    // offer already closed.
    continueCountdownInProgress = false;
    onContinueCountdownToggle(false);
}

void ContinueManager::StopCountdown() {
    if (continueCountdownInProgress) CloseOffer();
}

void ContinueManager::OnGameOver() {
    // Asked first, so the ad layer may request a video at every game over.
    const bool canContinue = CanContinue();
    // With a limit of 1, the first game over finds 0 used and can open the offer; after one
    // continue, 1 >= 1 confirms at once.
    if (!canContinue || continueUsedThisPlay >= maxContinueByPlay) {
        OnGameOverConfirmed();
        return;
    }
    continueCountdownInProgress = true;
    continueCountdownRemainingTime = continueCountdownDuration;
    onContinueCountdownToggle(true);
}

void ContinueManager::Update() {
    if (!continueCountdownInProgress) return;
    continueCountdownRemainingTime -= engine::Time::deltaTime();
    if (continueCountdownRemainingTime <= 0.0f) {
        CloseOffer();
        OnGameOverConfirmed();
    }
}

void ContinueManager::AskForContinue() {
    if (!continueCountdownInProgress) return;
    // Closing first stops the countdown before the video is asked for and makes a second click
    // return at the guard above.
    CloseOffer();
    if (!OruAds::AdsManager::Instance()) {
        Continue();
        return;
    }
    AdsAll* ads = AdsAll::Instance.Get();
    // A video that cannot start brings neither outcome back, so the game over is final here.
    const bool videoReady = ads && ads->CheckVideoAvailable();
    if (ads) ads->ShowVideo();
    if (!videoReady) OnGameOverConfirmed();
}

void ContinueManager::Continue() {
    continueCountdownInProgress = false;
    ++continueUsedThisPlay;
    onContinueCountdownToggle(false);
    if (Game* game = Game::Instance(); game && game->IsGameOver()) {
        // Game keeps gameStarted through a game over, so clearing gameOver is enough to bring a
        // started game back to Play.
        game->gameOver = false;
        Game::onGameStateChange();
    }
    engine::Debug::Log("Continue");
    onContinue();
}

void ContinueManager::OnGameOverConfirmed() { onGameOverConfirmed(); }

void ContinueManager::OnRewardedAdEnd(bool success) {
    if (success)
        Continue();
    else
        OnGameOverConfirmed();
}

void ContinueManager::OnAwake() { oru::ClaimInstance(instance, this); }
void ContinueManager::OnAwakeEnd() { oru::ReleaseInstance(instance, this); }

void ContinueManager::OnLoadGame() {
    if (continueCountdownInProgress) CloseOffer();
    continueUsedThisPlay = 0;
    continueCountdownInProgress = false;
}

void ContinueManager::OnLoadGameEnd() {
    // Game::LoadGame runs the load end before the new load, so an offer still open at a managed
    // restart is confirmed here before OnLoadGame resets the count.
    if (!continueCountdownInProgress) return;
    CloseOffer();
    OnGameOverConfirmed();
}

void ContinueButton::OnClick() {
    if (ContinueManager* manager = ContinueManager::Instance()) manager->AskForContinue();
}

void CountdownCounter::Update() {
    engine::Text* text = textComponent.Get();
    const ContinueManager* manager = ContinueManager::Instance();
    if (!text || !manager) return;
    // Rounding up shows 4.2 as 5 and 0.3 as 1, so 0 does not appear while time is left.
    text->SetText(std::to_string(static_cast<int>(std::ceil(manager->CountdownRemainingTime()))));
}

void ActivatorController_Continue::Awake() {
    ContinueManager::onContinueCountdownToggle.Add(this, &ActivatorController_Continue::OnToggle);
    // The event reports changes, not the current state, so the closed group is selected by hand at
    // the start.
    if (OruActivation::Activator* a = activator.Get()) a->SetSelectedIndex(0);
}

void ActivatorController_Continue::OnDestroy() {
    ContinueManager::onContinueCountdownToggle.Remove(this, &ActivatorController_Continue::OnToggle);
}

void ActivatorController_Continue::OnToggle(bool open) {
    if (OruActivation::Activator* a = activator.Get()) a->SetSelectedIndex(open ? 1 : 0);
}

}  // namespace skorvel::GameFramework::SimpleGame

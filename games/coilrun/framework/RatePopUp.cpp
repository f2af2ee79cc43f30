/*
 * Runs the rating popup from the manager's request to the player's answer, and reports confirmed
 * game overs. onAskToRate opens the popup; a chosen star lights the row up to it, and after a
 * short delay RateValidation closes the popup and calls Rate if enough stars were lit. The close
 * button takes the same RateEnd exit but skips Rate. RateEnd tells SnakeRateManager that the
 * request has been handled, while a plain Close or a disable tells it nothing.
 */
#include "games/coilrun/framework/RatePopUp.h"

#include "games/coilrun/framework/Activation.h"
#include "games/coilrun/framework/Ads.h"
#include "games/coilrun/framework/ContinueManager.h"
#include "games/coilrun/framework/RateManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Toggle.h"

namespace skorvel::GameFramework::SimpleGame::Rate {

using OruRate::SnakeRateManager;

bool Star::starsSelectionInProgress = false;

// Setting awaken here lets Awake know that the state was already chosen. The activator shows index
// 1 for open and 0 for closed.
void RatePopUp::_Open(bool value) {
    awaken = true;
    open = value;
    if (OruActivation::Activator* a = activator.Get()) a->SetSelectedIndex(open ? 1 : 0);
}

void RatePopUp::Open() {
    if (!open) _Open(true);
}

void RatePopUp::RateEnd() {
    _Open(false);
    if (SnakeRateManager* rate = SnakeRateManager::Instance()) rate->NotifyHandleAskRateEnd();
}

void RatePopUp::Awake() {
    // If the popup was opened before its Awake ran, closing it here would undo that, so the closed
    // start applies only while awaken is false.
    if (!awaken) _Open(false);
}

void RatePopUp::OnDisable() { _Open(false); }

void OpenRatePopUp::Start() {
    SnakeRateManager::onAskToRate.Add(this, &OpenRatePopUp::OnAskToRate);
    subscribed = true;
}

void OpenRatePopUp::OnDestroy() {
    // A component destroyed before its Start has not subscribed, so there is nothing to remove.
    if (subscribed) SnakeRateManager::onAskToRate.Remove(this, &OpenRatePopUp::OnAskToRate);
}

void OpenRatePopUp::OnAskToRate() {
    if (RatePopUp* p = popUp.Get(); p && !p->IsOpen()) p->Open();
}

void CloseRatePopUp::OnEnable() {
    // Both values restart on enable, so the delay counts again for the next showing rather than
    // from the first one.
    elapsedTimeSinceEnable = 0.0f;
    canClose = false;
}

void CloseRatePopUp::Update() {
    if (canClose) return;
    elapsedTimeSinceEnable += engine::Time::deltaTime();
    if (elapsedTimeSinceEnable >= canCloseDelay) canClose = true;
}

void CloseRatePopUp::OnClick() {
    if (!canClose) return;
    if (RatePopUp* p = popUp.Get()) p->RateEnd();
}

void Stars::OnEnable() { selected = false; }

// Lights the stars in list order up to and including the chosen one. Choosing the third of five
// lights three, turns two off and sets selectStarsCount to 3. Empty references are skipped and not
// counted.
void Stars::Select(Star* star) {
    if (selected) return;
    // Set before the toggles change: if SetSelected leads back here through OnValueChange, the
    // nested call returns at once.
    selected = true;
    selectStarsCount = 0;
    bool reached = false;
    for (const auto& ref : stars) {
        Star* s = ref.Get();
        if (!s) continue;
        const bool on = !reached;
        s->SetSelected(on);
        if (on) ++selectStarsCount;
        if (s == star) reached = true;
    }
    Invoke("RateValidation", [this] { RateValidation(); }, rateValidationDelay);
}

void Stars::RateValidation() {
    // The popup closes before Rate is called. With goodPreRating at 4, three stars only close it,
    // while four or five go on to Rate.
    if (RatePopUp* p = popUp.Get()) p->RateEnd();
    SnakeRateManager* rate = SnakeRateManager::Instance();
    if (rate && selectStarsCount >= rate->goodPreRating) rate->Rate();
}

bool Star::Selected() const {
    const SelectStarButton* b = selectStarButton.Get();
    return b && b->Button() && b->Button()->isOn();
}

void Star::SetSelected(bool value) {
    if (SelectStarButton* b = selectStarButton.Get(); b && b->Button()) b->Button()->SetIsOn(value);
}

void SelectStarButton::OnValueChange(bool value) {
    // Turning a toggle off is not a choice, so the resets in OnEnable and OnDisable select
    // nothing.
    if (!value) return;
    if (Star* s = star.Get())
        if (Stars* all = s->stars.Get()) all->Select(s);
    // A lit star stays locked until OnEnable makes it interactable again.
    if (engine::Toggle* t = Button()) t->SetInteractable(false);
}

void SelectStarButton::OnEnable() {
    if (engine::Toggle* t = Button()) {
        t->SetIsOn(false);
        t->SetInteractable(true);
    }
}

void SelectStarButton::OnDisable() {
    if (engine::Toggle* t = Button()) t->SetIsOn(false);
}

void RateOpportunityOnGameOverConfirmed::Awake() {
    ContinueManager::onGameOverConfirmed.Add(this, &RateOpportunityOnGameOverConfirmed::OnGameOverConfirmed);
}

void RateOpportunityOnGameOverConfirmed::OnDestroy() {
    ContinueManager::onGameOverConfirmed.Remove(this, &RateOpportunityOnGameOverConfirmed::OnGameOverConfirmed);
}

void RateOpportunityOnGameOverConfirmed::OnGameOverConfirmed() {
    // With no manager instance, this game over is not counted towards the rating request.
    if (SnakeRateManager* rate = SnakeRateManager::Instance()) rate->NotifyRateOpportunity();
}

}  // namespace skorvel::GameFramework::SimpleGame::Rate

namespace skorvel::GameFramework::SimpleGame::Ads {

void InterstitialPlacementOnGameOverConfirmed::Awake() {
    ContinueManager::onGameOverConfirmed.Add(this, &InterstitialPlacementOnGameOverConfirmed::OnGameOverConfirmed);
}

void InterstitialPlacementOnGameOverConfirmed::OnDestroy() {
    ContinueManager::onGameOverConfirmed.Remove(this,
                                                &InterstitialPlacementOnGameOverConfirmed::OnGameOverConfirmed);
}

void InterstitialPlacementOnGameOverConfirmed::OnGameOverConfirmed() {
    if (OruAds::AdsManager* ads = OruAds::AdsManager::Instance()) ads->NotifyInterstitialPlacementOpportunity();
}

}  // namespace skorvel::GameFramework::SimpleGame::Ads

namespace skorvel::GameFramework::Ads {

void InterstitialPlacementAtGameOver::OnGameOver() {
    if (OruAds::AdsManager* ads = OruAds::AdsManager::Instance()) ads->NotifyInterstitialPlacementOpportunity();
}

}  // namespace skorvel::GameFramework::Ads

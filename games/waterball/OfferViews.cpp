/*
 * Both offer screens tie a skip and a collect button to handlers, and a reward payload leads to
 * DoReward. Each way out ends in ToCloseMenu. For the level result, closing also opens the score
 * screen and records the level with starNum, so that number must be final before the close.
 */
#include "games/waterball/OfferViews.h"

#include "games/waterball/GameConfigs.h"
#include "games/waterball/LevelDataModule.h"
#include "games/waterball/ScoreView.h"
#include "games/waterball/TipsView.h"
#include "games/waterball/WaterGameManager.h"
#include "games/waterball/framework/WaterUIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/kit/KitTween.h"

namespace skorvel::waterball {

namespace {
bool IsReward(const std::any& data) {
    // The pointer form of any_cast gives null for an empty payload or another type, so these count
    // as no reward instead of throwing.
    const auto* value = std::any_cast<VideoCallBack>(&data);
    return value && *value == VideoCallBack::Reward;
}
}  // namespace

void GetGoldView::BindElement() {
    btnSkip = FindComponet<engine::Button>("btnSkip");
    btnCollect = FindComponet<engine::Button>("btnCollect");
    SetBtnFunc(btnSkip.Get(), &GetGoldView::OnBtnSkipClick, "GetGoldView.OnBtnSkipClick");
    SetBtnFunc(btnCollect.Get(), &GetGoldView::OnBtnCollectClick, "GetGoldView.OnBtnCollectClick");
}

void GetGoldView::OnRegister() {
    if (EventDispatcher* bus = Bus())
        bus->AddListenerTrigger(EventNameList::OnViewVideo, {this, &GetGoldView::OnViewVideoCallBack});
}

void GetGoldView::OnUnRegister() {
    if (EventDispatcher* bus = Bus())
        bus->RemoveListenerTrigger(EventNameList::OnViewVideo, {this, &GetGoldView::OnViewVideoCallBack});
}

void GetGoldView::OnViewVideoCallBack(const std::any& data) {
    if (IsReward(data)) DoReward();
}

void GetGoldView::DoReward() {
    WaterGameManager::Instance()->DoConsume(ItemType::Gold, GameConfigs::Video_GetGold);
    GetGoldTween::Play("");
    ToCloseMenu();
}

void StarUpView::BindElement() {
    btnSkip = FindComponet<engine::Button>("btnSkip");
    btnCollect = FindComponet<engine::Button>("btnCollect");
    SetBtnFunc(btnSkip.Get(), &StarUpView::OnBtnSkipClick, "StarUpView.OnBtnSkipClick");
    SetBtnFunc(btnCollect.Get(), &StarUpView::OnBtnCollectClick, "StarUpView.OnBtnCollectClick");
}

void StarUpView::OnOpen() {
    UIMediator::OnOpen();
    // Reset on each opening, so that a count of 3 from an earlier reward is not carried over.
    starNum = 2;
    canClickVideo = true;
    for (engine::KitTween* tween : GetComponentsInChildren<engine::KitTween>(true)) {
        tween->SetEnabled(true);
        tween->ResetToBeginning();
    }
}

void StarUpView::ToCloseMenu() {
    // If the opened screen is not a ScoreView, the cast gives null and only the crown display is
    // skipped. The level is still recorded below.
    if (auto* score = dynamic_cast<ScoreView*>(WaterUIManager::Instance()->OpenUI("ScoreView", GameConfigs::ResourcesPath_UI)))
        score->SetCrownCount(starNum);
    if (auto* levels = Module<LevelDataModule>()) levels->OnLevelPassed(levels->NowSelectLevel(), starNum);
    UIMediator::ToCloseMenu();
}

void StarUpView::OnViewVideoCallBack(const std::any& data) {
    if (IsReward(data)) DoReward();
}

void StarUpView::DoReward() {
    // Set before closing because ToCloseMenu reads it: a skip records 2 stars, a reward 3.
    starNum = 3;
    ToCloseMenu();
}

}  // namespace skorvel::waterball

/*
 * Runs the result screen of a level: it shows gold, crowns and level, offers a prize for watching
 * a video and leads on to the next level, a replay or another view. OnOpen clears the game and
 * calls PickPrize, which leaves its choice in videoRewardItem or rewardGoldValue; DoReward reads
 * the same two fields when the video event reports a reward. SetCrownCount is a separate entry
 * that starts the timed crown show. Buttons leave either through CloseLater or by handing
 * LoadMask::Load a callback that opens the next view and then closes this one.
 */
#include "games/waterball/ScoreView.h"

#include <map>

#include "games/waterball/CommonTools.h"
#include "games/waterball/GameConfigs.h"
#include "games/waterball/GameControl.h"
#include "games/waterball/ItemTempDataModule.h"
#include "games/waterball/LevelDataModule.h"
#include "games/waterball/LoadMask.h"
#include "games/waterball/ShopDataModule.h"
#include "games/waterball/TipsView.h"
#include "games/waterball/WaterGameManager.h"
#include "games/waterball/framework/PlaySoundManager.h"
#include "games/waterball/framework/WaterUIManager.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/routine/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/kit/KitTween.h"
#include "platform/ui/kit/TweenComponents.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/MyAds.h"
#include "shell/ads/StoreLink.h"

namespace skorvel::waterball {

namespace {
constexpr float kCrownStep = 0.2f;
constexpr float kPassedDelay = 0.3f;
constexpr float kCloseDelay = 0.5f;
const char* UI = GameConfigs::ResourcesPath_UI;

void ShowAd(int position) {
    if (MyAds* ads = MyAds::GetInstance()) ads->Show(position);
}
void PlaySound(const char* name) {
    if (PlaySoundManager* sound = PlaySoundManager::Instance.Get()) sound->PlayAudio(name);
}
void Interstitial() {
    if (AdsAll* ads = AdsAll::Instance.Get()) ads->ShowInterstitial();
}
}  // namespace

void ScoreView::BindElement() {
    lblLevel = FindComponet<engine::Text>("lblLevel");
    lblGoldValue = FindComponet<engine::Text>("lblGoldValue");
    lblStarNum = FindComponet<engine::Text>("lblStarValue");
    // Nodes are numbered from 1 and the array from 0: index 2 is filled from "CrownItem3",
    // "picCrownBg3" and "picCrown3".
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        crownArray[static_cast<size_t>(i)] = {FindNode("CrownItem" + n), FindNode("picCrownBg" + n),
                                              FindNode("picCrown" + n)};
    }
    // ShowCrowns plays entry i along with crown i, so the crowns' scale tweens have to come first,
    // and in order, among those under this view. Passing true takes in inactive objects too.
    for (engine::KitScaleTween* tween : GetComponentsInChildren<engine::KitScaleTween>(true)) crownTwns.emplace_back(tween);
    btnNextLevel = FindComponet<engine::Button>("btnNextLevel");
    btnReStart = FindComponet<engine::Button>("btnReStart");
    btnHome = FindComponet<engine::Button>("btnHome");
    btnLevel = FindComponet<engine::Button>("btnLevel");
    btnAddGold = FindComponet<engine::Button>("AddGold");
    btnShop = FindComponet<engine::Button>("btnShop");
    groupVideoRewward = FindNode("GroupVideoReward");
    btnVideoReward = FindComponet<engine::Button>("btnVideoReward");
    objRewardGold = FindNode("RewardGold");
    lblRewardGoldValue = FindComponet<engine::Text>("lblRewardGoldValue");
    objRewardWater = FindNode("RewardWater");
    picRewardWater = FindComponet<engine::Image>("picRewardWater");
    objRewardFlower = FindNode("RewardFlower");
    picRewardFlower = FindComponet<engine::Image>("picRewardFlower");
    objRewardPen = FindNode("RewardPen");
    picRewardPen = FindComponet<engine::Image>("picRewardPen");
    RewardTurntable = FindNode("RewardTurntable");
    objFree = FindNode("GroupFree");
    lblRewardItemPrice = FindComponet<engine::Text>("lblRewardItemPrice");

    if (EventDispatcher* bus = Bus())
        bus->AddListenerTrigger(EventNameList::Event_GoldChange, {this, &ScoreView::OnGoldChange});
    SetBtnFunc(btnNextLevel.Get(), &ScoreView::OnBtnNextLevelClick, "ScoreView.OnBtnNextLevelClick");
    SetBtnFunc(btnReStart.Get(), &ScoreView::OnBtnReStartClick, "ScoreView.OnBtnReStartClick");
    SetBtnFunc(btnHome.Get(), &ScoreView::OnBtnHomeClick, "ScoreView.OnBtnHomeClick");
    SetBtnFunc(btnLevel.Get(), &ScoreView::OnBtnLevelClick, "ScoreView.OnBtnLevelClick");
    SetBtnFunc(btnVideoReward.Get(), &ScoreView::OnBtnVideoRewardClick, "ScoreView.OnBtnVideoRewardClick");
    SetBtnFunc(btnAddGold.Get(), &ScoreView::OnBtnShopClick, "ScoreView.OnBtnAddGoldClick");
    SetBtnFunc(btnShop.Get(), &ScoreView::OnBtnShopClick, "ScoreView.OnBtnShopClick");
}

void ScoreView::OnRegister() {
    if (EventDispatcher* bus = Bus())
        bus->AddListenerTrigger(EventNameList::OnViewVideo, {this, &ScoreView::OnViewVideoCallBack});
}

// Has to name the same event, object and method as OnRegister; otherwise the bus would keep its
// entry for this view after the view is unregistered.
void ScoreView::OnUnRegister() {
    if (EventDispatcher* bus = Bus())
        bus->RemoveListenerTrigger(EventNameList::OnViewVideo, {this, &ScoreView::OnViewVideoCallBack});
}

void ScoreView::OnOpen() {
    UIMediator::OnOpen();
    GameControl::Instance()->ClearGame();
    OnGoldChange({});
    auto* levels = Module<LevelDataModule>();
    const int level = levels ? levels->NowSelectLevel() : 1;
    if (lblLevel) lblLevel->SetText("Level " + std::to_string(level));
    // The crown total against the most there is.
    if (lblStarNum && levels)
        lblStarNum->SetText(std::to_string(GameControl::Instance()->StarNum()) + "/" +
                            std::to_string(levels->AllLevelStarNum()));
    PickPrize();
    // DoReward has this group hidden once a prize is taken, so it is switched on again at each
    // opening.
    if (groupVideoRewward) groupVideoRewward->SetActive(true);
    // ResetToBeginning comes before PlayForward so that a view opened again plays its tweens from
    // the start and not from where they ended.
    for (engine::KitTween* tween : GetComponentsInChildren<engine::KitTween>(true)) {
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    ShowAd(MyAds::_SHOW_MIDLE_RIGHT);
}

void ScoreView::OnClose() {
    ShowAd(MyAds::_SHOW_TOP_RIGHT);
    UIMediator::OnClose();
}

// Weighs prizes by repetition: a row with Probability 3 puts its id in poolList three times and a
// row with 1 puts it in once, so between those two the first wins three draws in four. Once every
// item is owned the pool holds gold amounts instead of ids, and the flag all decides how the
// picked number is read.
void ScoreView::PickPrize() {
    poolList.clear();
    videoRewardItem = nullptr;
    rewardGoldValue = 0;
    auto& tables = DataModuleManager::Instance()->tables();
    const auto* items = Module<ItemTempDataModule>();
    const bool all = CommonTools::IsGetAllItem();
    if (all) {
        // Keyed by amount, so of two rows with the same Gold only the later one's weight counts. A
        // weight of zero adds nothing to the pool.
        std::map<int, int> gold;
        for (const auto& row : tables.GetVideoReward_GoldModelInstance().GetAllElements()) gold[row->Gold] = row->Probability;
        for (const auto& [amount, weight] : gold)
            for (int i = 0; i < weight; ++i) poolList.push_back(amount);
    }
    std::map<int, int> prizes;
    for (const auto& row : tables.GetVideoReward_ItemModelInstance().GetAllElements()) prizes[row->ItemId] = row->Probability;
    for (const auto& [id, weight] : prizes) {
        const ItemTempData* item = items ? items->GetDataByID(id) : nullptr;
        // Items already owned are left out, but a turntable prize can be won again and again. Ids
        // the item module does not know are skipped as well.
        if (!item || (item->isHave && item->type != ItemTempType::Turntable)) continue;
        // With every item owned only gold amounts go in, so the panel never reads an id as gold.
        if (all) continue;
        for (int i = 0; i < weight; ++i) poolList.push_back(id);
    }
    if (poolList.empty()) {
        // No case matches -1, so every prize display stays off; videoRewardItem is still null and
        // rewardGoldValue still zero.
        ShowPrizeType(-1);
        if (objFree) objFree->SetActive(false);
        return;
    }
    std::vector<int> shuffled = CommonTools::RandomList(poolList);
    // The draw needs Range to leave out its upper bound: with five entries the index must run from
    // 0 to 4. An empty pool has already been turned away above.
    const int picked = shuffled[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(shuffled.size())))];
    if (all) {
        rewardGoldValue = picked;
        ShowPrizeType(kGoldPrize);
        if (lblRewardGoldValue) lblRewardGoldValue->SetText(std::to_string(picked));
        if (objFree) objFree->SetActive(false);
        return;
    }
    // Neither pointer is checked here because an id gets into the pool only after
    // items->GetDataByID has found it.
    videoRewardItem = items->GetDataByID(picked);
    ShowPrizeType(static_cast<int>(videoRewardItem->type));
    if (videoRewardItem->type == ItemTempType::Turntable) {
        if (objFree) objFree->SetActive(false);
        return;
    }
    const auto* shop = Module<ShopDataModule>();
    const ShopItemData* offer = shop ? shop->GetDataByItemID(videoRewardItem->data->ID) : nullptr;
    if (objFree) objFree->SetActive(true);
    if (lblRewardItemPrice) lblRewardItemPrice->SetText(offer ? std::to_string(offer->data->Price) : "");
}

// Turns every display off before switching one on, so a prize from an earlier opening cannot
// remain on screen. The numbers are ItemTempType values cast to int, plus kGoldPrize, which must
// differ from 0, 1, 2 and 4 to share this switch.
void ScoreView::ShowPrizeType(int type) {
    for (auto* display : {objRewardGold.Get(), objRewardWater.Get(), objRewardFlower.Get(), objRewardPen.Get(),
                          RewardTurntable.Get()})
        if (display) display->SetActive(false);
    const std::string icon = videoRewardItem ? videoRewardItem->data->Icon : std::string();
    switch (type) {
        case 0:
            if (objRewardFlower) objRewardFlower->SetActive(true);
            if (picRewardFlower) picRewardFlower->SetSprite("Texture/" + icon);
            break;
        case 1:
            if (objRewardWater) objRewardWater->SetActive(true);
            // For water the Icon text is a colour in hex, not the name of a texture as for flowers
            // and pens.
            if (picRewardWater) picRewardWater->SetColor(CommonTools::HexToColorOr(icon));
            break;
        case 2:
            if (objRewardPen) objRewardPen->SetActive(true);
            if (picRewardPen) picRewardPen->SetSprite("Texture/" + icon);
            break;
        case kGoldPrize:
            if (objRewardGold) objRewardGold->SetActive(true);
            break;
        case 4:
            if (RewardTurntable) RewardTurntable->SetActive(true);
            break;
        default:
            break;
    }
}

void ScoreView::SetCrownCount(int crownCount) {
    for (CrownItem& crown : crownArray)
        if (crown.objCronwIcon) crown.objCronwIcon->SetActive(false);
    StartRoutine(ShowCrowns(crownCount));
}

// With three crowns they appear 0.2, 0.4 and 0.6 seconds after the start and "LevelPassed" sounds
// at 0.9; with none it sounds at 0.3. Counts above 3 are cut to 3.
engine::Routine ScoreView::ShowCrowns(int crownCount) {
    for (int i = 0; i < crownCount && i < 3; ++i) {
        co_await engine::WaitForSeconds(kCrownStep);
        if (auto& icon = crownArray[static_cast<size_t>(i)].objCronwIcon) icon->SetActive(true);
        PlaySound("GetCrown");
        if (static_cast<size_t>(i) < crownTwns.size())
            if (engine::KitScaleTween* tween = crownTwns[static_cast<size_t>(i)].Get()) {
                tween->SetEnabled(true);
                tween->ResetToBeginning();
                tween->PlayForward();
            }
    }
    co_await engine::WaitForSeconds(kPassedDelay);
    PlaySound("LevelPassed");
}

void ScoreView::OnViewVideoCallBack(const std::any& call) {
    const auto* value = std::any_cast<VideoCallBack>(&call);
    // The isClickVideo test keeps this view from paying out for a video it did not ask for, and
    // the pointer form of any_cast gives null for a payload of another type.
    if (!value || *value != VideoCallBack::Reward || !isClickVideo) return;
    DoReward();
    // Clearing the flag after the payout keeps a second reward event from paying for the same
    // click.
    isClickVideo = false;
}

void ScoreView::DoReward() {
    if (videoRewardItem && videoRewardItem->type == ItemTempType::Turntable) {
        if (groupVideoRewward) groupVideoRewward->SetActive(false);
        LoadMask::Load([] { WaterUIManager::Instance()->OpenUI("TurntableView", UI); });
        return;
    }
    int type = kGoldPrize;
    std::string icon;
    if (CommonTools::IsGetAllItem()) {
        WaterGameManager::Instance()->DoConsume(ItemType::Gold, rewardGoldValue);
    } else if (videoRewardItem) {
        // Marks the item as owned, which keeps PickPrize from offering it again.
        videoRewardItem->SetIsHave(true);
        type = static_cast<int>(videoRewardItem->type);
        icon = videoRewardItem->data->Icon;
    } else {
        return;
    }
    // The box may call back after this view is gone, so the lambda holds a Ref that it can test
    // and not a bare this.
    engine::Ref<ScoreView> self(this);
    RewardBoxView::Show(icon, type, rewardGoldValue, [self] {
        if (self && self->groupVideoRewward) self->groupVideoRewward->SetActive(false);
    });
}

void ScoreView::OnbtnRatingClick() { engine::Application::OpenURL(AppDetailsUrl()); }

void ScoreView::OnGoldChange(const std::any&) {
    if (lblGoldValue) lblGoldValue->SetText(std::to_string(WaterGameManager::Instance()->Gold()));
}

engine::Routine ScoreView::CloseLater() {
    co_await engine::WaitForSeconds(kCloseDelay);
    ToCloseMenu();
}

void ScoreView::OnBtnNextLevelClick() {
    Interstitial();
    CommonTools::PlayButtonSound();
    // When NextGame returns false the view stays open and the corner ad stays where it is.
    if (!GameControl::Instance()->NextGame()) return;
    ShowAd(MyAds::_SHOW_TOP_RIGHT);
    StartRoutine(CloseLater());
}

void ScoreView::OnBtnReStartClick() {
    Interstitial();
    CommonTools::PlayButtonSound();
    GameControl::Instance()->RestartGame();
    StartRoutine(CloseLater());
}

void ScoreView::OnBtnHomeClick() {
    GameControl::Instance()->isShowPromptLine = false;
    CommonTools::PlayButtonSound();
    engine::Ref<ScoreView> self(this);
    // The new view is opened before this one closes. The last call sits outside the self test, so
    // the animation is shown even if this view has gone by then.
    LoadMask::Load([self] {
        WaterUIManager::Instance()->OpenUI("StartView", UI);
        if (self) self->ToCloseMenu();
        GameControl::Instance()->ShowMainCoffeeAni(true);
    });
}

void ScoreView::OnBtnLevelClick() {
    CommonTools::PlayButtonSound();
    engine::Ref<ScoreView> self(this);
    LoadMask::Load([self] {
        WaterUIManager::Instance()->OpenUI("LevelView", UI);
        if (self) self->ToCloseMenu();
    });
}

// Bound to the add-gold button as well as the shop button, so both lead to the same view.
void ScoreView::OnBtnShopClick() {
    CommonTools::PlayButtonSound();
    engine::Ref<ScoreView> self(this);
    LoadMask::Load([self] {
        WaterUIManager::Instance()->OpenUI("ShopView", UI);
        if (self) self->ToCloseMenu();
    });
}

}  // namespace skorvel::waterball

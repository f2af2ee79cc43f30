/*
 * Declares the win screen as a UIMediator whose widgets are Ref members, whose prize choice lives
 * in plain fields, and whose timed steps are routines. PickPrize, ShowPrizeType and DoReward work
 * around the shared prize state: poolList, videoRewardItem and rewardGoldValue. Methods that take
 * std::any have the listener shape used with the event bus, while the OnBtn methods serve the
 * buttons.
 */
#pragma once
// The screen after a won level: the crowns appearing one by one, the gold, a prize panel, and the
// next, replay, level list, shop and home buttons.
#include <any>
#include <array>
#include <vector>

#include "games/waterball/CrownItem.h"
#include "games/waterball/framework/UIMediator.h"
#include "platform/routine/Routine.h"

namespace engine {
// Forward declarations are enough for these types because the header names them only inside Ref.
// CrownItem is stored by value in an array, so its full header has to be included.
class Button;
class Image;
class KitScaleTween;
class Text;
}  // namespace engine

namespace skorvel::waterball {

class ItemTempData;

class ScoreView : public UIMediator {
public:
    static constexpr int kGoldPrize = 3;

    engine::Ref<engine::Text> lblLevel;
    engine::Ref<engine::Text> lblGoldValue;
    engine::Ref<engine::Text> lblStarNum;
    std::array<CrownItem, 3> crownArray;
    std::vector<engine::Ref<engine::KitScaleTween>> crownTwns;
    engine::Ref<engine::Button> btnNextLevel;
    engine::Ref<engine::Button> btnReStart;
    engine::Ref<engine::Button> btnHome;
    engine::Ref<engine::Button> btnLevel;
    engine::Ref<engine::Button> btnAddGold;
    engine::Ref<engine::Button> btnShop;
    engine::Ref<engine::GameObject> groupVideoRewward;
    engine::Ref<engine::Button> btnVideoReward;
    engine::Ref<engine::GameObject> objRewardGold;
    engine::Ref<engine::Text> lblRewardGoldValue;
    engine::Ref<engine::GameObject> objRewardWater;
    engine::Ref<engine::Image> picRewardWater;
    engine::Ref<engine::GameObject> objRewardFlower;
    engine::Ref<engine::Image> picRewardFlower;
    engine::Ref<engine::GameObject> objRewardPen;
    engine::Ref<engine::Image> picRewardPen;
    engine::Ref<engine::GameObject> RewardTurntable;
    engine::Ref<engine::GameObject> objFree;
    engine::Ref<engine::Text> lblRewardItemPrice;
    bool isClickVideo = true;
    std::vector<int> poolList;
    // A plain pointer that owns nothing and stays null until a prize item is set; test it before
    // use.
    ItemTempData* videoRewardItem = nullptr;
    int rewardGoldValue = 0;

    void BindElement() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnOpen() override;
    void OnClose() override;

    void SetCrownCount(int crownCount);
    // The payload type is checked only at run time, by the any_cast in the handler, so sender and
    // handler must agree on the exact type.
    void OnViewVideoCallBack(const std::any& call);
    void OnbtnRatingClick();
    void DoReward();
    void OnGoldChange(const std::any& data);

    void OnBtnNextLevelClick();
    void OnBtnReStartClick();
    void OnBtnHomeClick();
    void OnBtnLevelClick();
    void OnBtnShopClick();
    void OnBtnVideoRewardClick() {}

    // Builds the weighted pool and picks the prize; an empty pool shows no prize.
    void PickPrize();

private:
    void ShowPrizeType(int type);
    // A coroutine that can still be running after the call that started it returns, so the view's
    // state may change between its steps.
    engine::Routine ShowCrowns(int crownCount);
    engine::Routine CloseLater();
};

}  // namespace skorvel::waterball

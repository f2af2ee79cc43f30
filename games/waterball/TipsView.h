#pragma once
// WaterBall's overlays outside the view registry: the reward box (what the player just got, closed
// with OK), the tip (a line that goes after 3 s) and the gold fly-in (a short text that removes
// itself after 1.7 s). The box and the tip are made once per scene and reused.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/routine/Routine.h"

namespace engine {
class Button;
class Image;
class KitTween;
class Text;
}  // namespace engine

namespace skorvel::waterball {

class TipsView : public engine::Behaviour {
public:
    static constexpr const char* kPath = "Prefabs/UI/TipsView";
    static constexpr float kShowSeconds = 3.0f;
    static engine::Ref<TipsView> instance;

    engine::Ref<engine::Text> lblText;

    static void ShowTips(const std::string& text);
    void Show(const std::string& text);

private:
    engine::Routine HideLater();
};

class RewardBoxView : public engine::Behaviour {
public:
    static constexpr const char* kPath = "Prefabs/UI/RewardBoxView";
    static engine::Ref<RewardBoxView> instance;

    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::GameObject> objRewardFlower;
    engine::Ref<engine::GameObject> objRewardPen;
    engine::Ref<engine::GameObject> objRewardGold;
    engine::Ref<engine::GameObject> objRewardWater;
    engine::Ref<engine::Image> picRewardFlower;
    engine::Ref<engine::Image> picRewardWater;
    engine::Ref<engine::Image> picRewardPen;
    engine::Ref<engine::Text> lblGoldValue;
    std::function<void()> callBack;

    // Reward types: 0 flower, 1 water, 2 pen, 3 gold.
    static void Show(const std::string& iconName, int rewardType, int goldValue, std::function<void()> callBack);
    void ShowView(const std::string& iconName, int rewardType, int goldValue, std::function<void()> callBack);
    void OnBtnOk();
};

class GetGoldTween : public engine::Behaviour {
public:
    static constexpr const char* kPath = "Prefabs/UI/GetGold";
    static constexpr float kLifeSeconds = 1.7f;
    // Never set, so it never stands in the way of a call.
    static engine::Ref<GetGoldTween> instance;

    std::vector<engine::Ref<engine::KitTween>> twns;

    void Awake() override;
    static void Play(const std::string& con);
};

}  // namespace skorvel::waterball

#pragma once
// The six-slot prize wheel: a weighted draw over the wheel's table, then a three-second spin that
// stops with the drawn slot under the pointer. Gold prizes are credited.
#include <any>
#include <array>
#include <functional>

#include "games/waterball/framework/UIMediator.h"
#include "platform/routine/Routine.h"

namespace engine {
class Button;
class Image;
class KitScaleTween;
class Text;
}  // namespace engine

namespace skorvel::waterball {

class TurntableRewardItem : public ViewItemBase {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> text;
};

class RotationMode : public engine::Behaviour {
public:
    struct AngleInfo {
        float angle = 0.0f;
        float time = 0.0f;
    };
    static constexpr const char* kObjectName = "Rotate";
    static constexpr float kSpinSeconds = 3.0f;

    engine::Ref<engine::Transform> target;
    float angle = 0.0f;
    std::function<void()> callBack;
    int mode = 0;

    static RotationMode* AddRotationMode(engine::Transform& target, float angle, std::function<void()> callBack);
    void StartRotate();
    void End();
};

class TurntableView : public UIMediator {
public:
    static constexpr int kSlots = 6;
    static constexpr int kGoldType = 3;
    static constexpr int kColourType = 1;
    static constexpr float kSlotDegrees = 60.0f;
    static constexpr float kFullTurns = 3960.0f;

    std::array<engine::Ref<TurntableRewardItem>, kSlots> turntableRewards;
    engine::Ref<engine::Transform> rotateTarget;
    engine::Ref<engine::Button> BtnStart;
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Button> BtnVideo;
    engine::Ref<engine::Text> lblGoldValue;
    int mIndex = 0;
    bool isCanTurntable = false;
    // A draw is under way; further taps wait for the next refresh of the menu.
    bool isDrawing = false;
    engine::Ref<engine::GameObject> groupRotate;
    engine::Ref<engine::GameObject> objSelect;
    engine::Ref<engine::GameObject> groupTurntable;

    void BindElement() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnOpen() override;

    void InitView();
    void OnGoldChange(const std::any& data);
    void RefreshMenu(bool stateTurntable);
    void StartLottery();
    void OnViewVideoCallBack(const std::any& call);
    void DoReward();
    void OnClickBtnVideo() {}
    void OnClickBtnClose();

    // The slot a draw r in [0, total) lands on, walking the powers in order; none when no row's
    // running sum passes r.
    static int DrawIndex(const std::vector<int>& powers, int r, int previous);
    static float EndAngle(int index) { return -(kFullTurns - kSlotDegrees * static_cast<float>(index)); }

private:
    engine::Routine SetSkipState(bool state, float time);
    void OnSpinEnd();
    engine::KitScaleTween* StartTween() const;
    engine::KitScaleTween* VideoTween() const;
};

}  // namespace skorvel::waterball

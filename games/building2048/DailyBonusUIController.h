#pragma once
// The daily bonus: one item gift per showing in a five-step cycle, and the Egypt mission's day
// count. Its only opener asks CheckIsDailyBonus, which always answers no, so it never shows in play.
#include "platform/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace skorvel::building2048 {

class SpriteChangeController;

class DailyBonusUIController : public engine::Behaviour {
public:
    static constexpr const char* kBonusCountKey = "DailyBonusCount";
    static constexpr const char* kEgyptDaysKey = "EgyptMission3Count";
    static engine::Ref<DailyBonusUIController> _sharedInstance;

    engine::Ref<engine::Button> _okButton;
    engine::Ref<SpriteChangeController> _itemIconImage;
    engine::Ref<engine::Text> _scriptText;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool CheckIsDailyBonus() const { return false; }
    void SetOnOff(bool isOn);
    void BackButtonEvent();

private:
    void OnOk();
};

}  // namespace skorvel::building2048

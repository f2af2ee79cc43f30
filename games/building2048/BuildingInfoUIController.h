#pragma once
// The building collection: every building of one age in a horizontal list, the reached ones with
// their picture, value and level, the rest as locked placeholders.
#include "platform/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace skorvel::building2048 {

class TextLocalizationController;

class BuildingInfoUIController : public engine::Behaviour {
public:
    static constexpr float kItemSpacing = 230.0f;
    static engine::Ref<BuildingInfoUIController> _sharedInstance;

    engine::Ref<engine::Text> _currentUnlockedBuildingCountText, _currentAgeBuildingCountText;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::GameObject> _baseBuildingItem;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Image> _ageNameBackImage;
    engine::Ref<TextLocalizationController> _ageNameText;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetAgeBuildingState(int age);
    void SetBuildingInfo(engine::GameObject& item, int age, int level, bool unlocked);
    void SetOnOffUI(bool isOn);
    void BackButtonEvent() { SetOnOffUI(false); }
};

}  // namespace skorvel::building2048

#pragma once
// The item shop: its one working offer is the free-item rewarded video.
#include "platform/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace skorvel::building2048 {

class ShopUIController : public engine::Behaviour {
public:
    static constexpr const char* kNoVideo = "Video not availabe, try to connect after 5s !!!";
    static engine::Ref<ShopUIController> _sharedInstance;

    engine::Ref<engine::Button> _closeButton;
    // Scene buttons no operation of the shop touches.
    engine::Ref<engine::Button> _buyUndoButton, _buyMagicWandButton, _buyCleanerButton, _buyUndoPackButton,
        _buyMagicWandPackButton, _buyCleanerPackButton, _buySpecialOfferButton;
    engine::Ref<engine::GameObject> _specialOfferObj, _soldOutObj;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetOnSettingUI();
    void CloseUI();
    void BackButtonEvent() { CloseUI(); }
    void ShowVideo();
};

}  // namespace skorvel::building2048

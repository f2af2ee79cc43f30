#pragma once
// The on-screen direction pad, which the player can also hold and drag elsewhere, and the popup
// that chooses between swipes and the pad.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/EventHandlers.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace skorvel::building2048 {

class ControllerManager : public engine::Behaviour {
public:
    static engine::Ref<ControllerManager> _sharedInstance;

    bool _isControllerOn = false;
    engine::Ref<engine::Image> _upperButtonImage, _LowerButtonImage, _rightButtonImage, _leftButtonImage;
    engine::Ref<engine::GameObject> _virtualPad;

    void Awake() override;
    void OnDestroy() override;
    void SetVisible(bool isVisible);
    void PressUpperButton();
    void PressLowerButton();
    void PressRightButton();
    void PressLeftButton();
    engine::GameObject* GetVirtualPad() const { return _virtualPad.Get(); }
    bool GetControllerVisible() const { return _isControllerOn; }
    // Shows or hides the pad when the stored control type is the pad.
    static void ShowForPadControl(bool visible);
};

// A pad button: a short tap presses it; a hold past the required time lets the pad be dragged.
class LongClickButton : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    static constexpr float kHighlightFade = 0.1f;
    engine::Ref<engine::Image> _buttonImage;
    bool _pointerDown = false;
    float _pointerDownTimer = 0.0f;
    float _requiredHoldTime = 0.5f;
    bool _pointerMove = false;
    bool _isDragging = false;
    engine::Event<> _onLongClick;

    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Reset();

private:
    void FadeHighlight();
};

class SwipeSelectController : public engine::Behaviour {
public:
    static engine::Ref<SwipeSelectController> _sharedInstance;

    engine::Ref<engine::Button> _swipeButton, _directionalButton, _okButton;
    engine::Ref<engine::GameObject> _swipeButtonSelected, _directionalButtonSelected;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetOnSettingUI();
    void CloseUI();
    void BackButtonEvent() { CloseUI(); }

private:
    void OnSwipe();
    void OnPad();
};

}  // namespace skorvel::building2048

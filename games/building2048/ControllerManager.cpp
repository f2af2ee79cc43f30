/*
 * Pad buttons and the control chooser meet here in PlaySceneManager: a press becomes ProcessSwipe
 * with a direction, and a choice turns the scene's own swipe input on or off. Pad and swipe input
 * are kept opposite, so showing one disables the other. LongClickButton sorts a touch into a tap,
 * which invokes its event, or a hold, which lets the pad be dragged. The chooser stores its result
 * through GameDataManager, where ShowForPadControl reads it back. The classes reach one another
 * through static references set in Awake, so each use checks for null first.
 */
#include "games/building2048/ControllerManager.h"

#include "games/building2048/AndroidBackButtonManager.h"
#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/Panels.h"
#include "games/building2048/PlaySceneManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace skorvel::building2048 {

using engine::Ref;

engine::Ref<ControllerManager> ControllerManager::_sharedInstance;
engine::Ref<SwipeSelectController> SwipeSelectController::_sharedInstance;

namespace {

// The constant exists only so that its initializer registers the callback; its value is not read.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    ControllerManager::_sharedInstance = nullptr;
    SwipeSelectController::_sharedInstance = nullptr;
});

// The pad rests at 1.1, not 1.0, so ending a drag must restore this value and not a scale of one.
constexpr float kHeldScale = 1.3f;
constexpr float kRestScale = 1.1f;

// Only the alpha changes, so the highlight keeps its tint. Nothing here hides it again;
// LongClickButton::FadeHighlight sets alpha back to 0.
void Press(Direction dir, const Ref<engine::Image>& highlight) {
    if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->ProcessSwipe(dir);
    if (highlight) {
        engine::Color c = highlight->color();
        c.a = 1.0f;
        highlight->SetColor(c);
    }
}

}  // namespace

// --- the pad --------------------------------------------------------------------------------------

void ControllerManager::Awake() { _sharedInstance = this; }

// Another instance may have taken the reference in its own Awake, and destroying this one must not
// clear that.
void ControllerManager::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

// The flag and the scene's input are updated even when no pad object is assigned. Input gets the
// opposite value: a visible pad passes false.
void ControllerManager::SetVisible(bool isVisible) {
    if (_virtualPad) _virtualPad->SetActive(isVisible);
    _isControllerOn = isVisible;
    if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->SetOnOffInput(!isVisible);
}

// 2 is the value OnPad stores. With 1 (swipes) or the default 0 the call changes nothing, so
// callers need not check the control type.
void ControllerManager::ShowForPadControl(bool visible) {
    if (GameDataManager::GetController() != 2) return;
    if (ControllerManager* pad = _sharedInstance.Get()) pad->SetVisible(visible);
}

void ControllerManager::PressUpperButton() { Press(Direction::Upper, _upperButtonImage); }
void ControllerManager::PressLowerButton() { Press(Direction::Lower, _LowerButtonImage); }
void ControllerManager::PressRightButton() { Press(Direction::Right, _rightButtonImage); }
void ControllerManager::PressLeftButton() { Press(Direction::Left, _leftButtonImage); }

// --- a pad button ---------------------------------------------------------------------------------

void LongClickButton::Update() {
    if (!_pointerDown) return;
    _pointerDownTimer += engine::Time::deltaTime();
    // _pointerMove makes the pad grow once per hold, not on each frame after the limit. It is also
    // what permits OnDrag to move the pad.
    if (_pointerDownTimer > _requiredHoldTime && !_pointerMove) {
        _pointerMove = true;
        if (ControllerManager* pad = ControllerManager::_sharedInstance.Get(); pad && pad->GetVirtualPad())
            pad->GetVirtualPad()->transform().SetLocalScale({kHeldScale, kHeldScale, kHeldScale});
    }
}

void LongClickButton::OnPointerDown(engine::PointerEventData&) { _pointerDown = true; }

void LongClickButton::OnPointerUp(engine::PointerEventData&) {
    // A tap is a release before the hold time: with the default 0.5 s, letting go at 0.2 s invokes
    // the event. OnBeginDrag clears _pointerDown, so the release that ends a drag is not taken for
    // a tap.
    if (!_pointerDown || _pointerDownTimer >= _requiredHoldTime) return;
    _onLongClick.Invoke();
    _pointerDown = false;
    _pointerDownTimer = 0.0f;
    FadeHighlight();
}

// Clearing _pointerDown stops the timer in Update. A drag begun at 0.2 s therefore never reaches
// the hold time, _pointerMove stays false and the pad does not move.
void LongClickButton::OnBeginDrag(engine::PointerEventData&) {
    _isDragging = true;
    _pointerDown = false;
}

void LongClickButton::OnDrag(engine::PointerEventData& eventData) {
    if (!_pointerMove || !_isDragging) return;
    ControllerManager* pad = ControllerManager::_sharedInstance.Get();
    if (!pad || !pad->GetVirtualPad()) return;
    // The pad follows the finger in the plane of its canvas, as a point 10 units before the camera would.
    auto* rect = pad->GetVirtualPad()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Vector3 world;
    // The position is written only when the conversion succeeds; otherwise the pad stays where the
    // last drag event put it.
    if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, eventData.position, nullptr, world))
        rect->transform().SetPosition(world);
}

// Ends the gesture whether or not the pad moved. The timer must return to zero, because 0.6 s left
// over would make OnPointerUp reject the next tap.
void LongClickButton::OnEndDrag(engine::PointerEventData&) {
    _isDragging = false;
    _pointerMove = false;
    if (ControllerManager* pad = ControllerManager::_sharedInstance.Get(); pad && pad->GetVirtualPad())
        pad->GetVirtualPad()->transform().SetLocalScale({kRestScale, kRestScale, kRestScale});
    _pointerDown = false;
    _pointerDownTimer = 0.0f;
    FadeHighlight();
}

void LongClickButton::Reset() {
    _pointerDown = false;
    _pointerDownTimer = 0.0f;
    FadeHighlight();
}

// The callback holds the image and not this button, so it does not depend on the button still
// existing 0.1 s later. The image is tested again when it runs. Alpha drops to 0 in one step after
// the delay.
void LongClickButton::FadeHighlight() {
    Ref<engine::Image> highlight = _buttonImage;
    engine::Tweens::DelayedCall(kHighlightFade, [highlight] {
        if (!highlight) return;
        engine::Color c = highlight->color();
        c.a = 0.0f;
        highlight->SetColor(c);
    });
}

// --- the control chooser --------------------------------------------------------------------------

void SwipeSelectController::Awake() {
    _sharedInstance = this;
    // The paths must match the names in the popup's hierarchy. A button that is not found is left
    // without a listener, and the others still work.
    _swipeButton = Panels::Find<engine::Button>(*this, "Button_SwipeType");
    _swipeButtonSelected = Panels::Node(*this, "Button_SwipeType/Selected");
    _directionalButton = Panels::Find<engine::Button>(*this, "Button_ButtonType");
    _directionalButtonSelected = Panels::Node(*this, "Button_ButtonType/Selected");
    _okButton = Panels::Find<engine::Button>(*this, "Button_OK");
    if (_swipeButton)
        _swipeButton->onClick.AddListener("SwipeSelectController.Button_SwipeType", [self = Ref<SwipeSelectController>(this)] {
            if (self) self->OnSwipe();
        });
    if (_directionalButton)
        _directionalButton->onClick.AddListener("SwipeSelectController.Button_ButtonType", [self = Ref<SwipeSelectController>(this)] {
            if (self) self->OnPad();
        });
    if (_okButton)
        _okButton->onClick.AddListener("SwipeSelectController.Button_OK", [self = Ref<SwipeSelectController>(this)] {
            BuildingAudioManager::Play(BuildingAudioManager::kButton);
            if (self) self->CloseUI();
        });
}

void SwipeSelectController::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void SwipeSelectController::Start() { Panels::Show(gameObject(), false); }

void SwipeSelectController::SetOnSettingUI() {
    Panels::Show(gameObject(), true);
    PushBack(this, &SwipeSelectController::BackButtonEvent);
}

// Both OK and Back end here, so leaving by either way marks the control choice as checked.
// RemoveBack pairs with the PushBack in SetOnSettingUI.
void SwipeSelectController::CloseUI() {
    gameObject().SetActive(false);
    GameDataManager::SetIsChecked(true);
    transform().SetLocalPosition(Panels::kParked);
    RemoveBack(this, &SwipeSelectController::BackButtonEvent);
}

void SwipeSelectController::OnSwipe() {
    BuildingAudioManager::Play(BuildingAudioManager::kButton);
    Panels::SetActive(_swipeButtonSelected, true);
    Panels::SetActive(_directionalButtonSelected, false);
    GameDataManager::SetController(1);
    // SetVisible(false) below also enables input; this direct call covers the case where no pad
    // instance exists.
    if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->SetOnOffInput(true);
    if (ControllerManager* pad = ControllerManager::_sharedInstance.Get()) pad->SetVisible(false);
}

// Mirrors OnSwipe and takes effect at once, while the popup stays open until CloseUI. The stored 2
// must match the test in ShowForPadControl.
void SwipeSelectController::OnPad() {
    BuildingAudioManager::Play(BuildingAudioManager::kButton);
    Panels::SetActive(_directionalButtonSelected, true);
    Panels::SetActive(_swipeButtonSelected, false);
    GameDataManager::SetController(2);
    if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->SetOnOffInput(false);
    if (ControllerManager* pad = ControllerManager::_sharedInstance.Get()) pad->SetVisible(true);
}

}  // namespace skorvel::building2048

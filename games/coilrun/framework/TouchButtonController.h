/*
 * Holds the settings, the current touch record and the click count of a button's touch handling,
 * all in public fields. TouchControllerScheduler calls UpdateController on registered controllers
 * whose object is active, in the order given by touchSortingLayerID and then touchSortingOrder.
 * TouchUsageManager can end a touch from outside through CancelTouch, the same call that
 * OnButtonDisable makes, so a touch may stop between two updates of its own controller.
 */
#pragma once
// Turns fingers and mouse buttons into presses of a logical Button: each frame it looks for a touch
// in its zones, follows it, and ends it with a release (the button clicks) or a cancel, reporting
// swipes on the way. Five modes say how a touch starts, whether it is shared, what ends it, what
// cancels it and whether it passes to another finger.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace skorvel::OruButton {

class Button;
class TouchZoneBase;

// The mode enums give their numbers explicitly, so moving an entry to another line does not change
// its value.
enum class ETouchStartMode { MustTap = 0, DontNeedToTap = 1, MustTapButDontNeedToOnEnable = 2, MustTapButDontNeedToOnStart = 3 };
enum class ETouchUsageMode { UseTouchExclusively = 0, DontUseTouchExclusively = 1, CancelOtherTouchOnRelease = 2 };
enum class ETouchEndMode { EndOnRelease = 0, EndOnSwipe = 1, EndOnSwipeOrOnRelease = 2, EndOnHold = 3 };
enum class ETouchCancelationMode {
    CancelWhenReleaseOutOfZone = 0,
    CancelWhenCursorOutOfZone = 1,
    CancelWhenSwiped = 2,
    NeverCancel = 3
};
enum class ETouchTransfertMode { SelectAnOtherValidTouchOnTouchEnd = 0, DontTransfertTouch = 1 };
// Names the one way a touch ended, while ETouchEndMode may allow two ways, as
// EndOnSwipeOrOnRelease does. A cancel has no entry here.
enum class ETouchEndType { Release = 0, Swipe = 1, Hold = 2 };
enum class ETouchInstigator { Mouse = 0, Finger = 1 };

class TouchButtonController : public engine::Behaviour {
public:
    struct SwipeParameters {
        float minDistance = 5.0f;
    };
    // minimumHoldDuration is the threshold and holdDuration the value that
    // HasHeldTheCurrentTouchLongEnough tests against it. Equality passes, so 0.5 against 0.5 is
    // enough, and a threshold of 0 passes with the initial holdDuration.
    struct HoldParameters {
        float minimumHoldDuration = 0.5f;
        float holdDuration = 0.0f;
    };
    struct ClickCountRules {
        // With 2 here, EnoughClick is false at numberOfClick 1 and true at 2. Zero or a negative
        // number makes it true before any click, since the count starts at 0.
        int numberOfClickNeeded = 1;
        float clickRemanenceDuration = 0.1f;
    };
    struct ClickFilter {
        // The braces make a list with the single entry 0, not an empty list of size 0.
        std::vector<int> mouseButtons{0};
    };
    // Kept after the touch ends.
    struct TouchInfos {
        ETouchInstigator touchInstigator = ETouchInstigator::Mouse;
        // Starts at -1. As the record outlives its touch, an index here does not prove that a
        // touch is going on; ask IsTouched for that.
        int touchIndex = -1;
        engine::Vector2 touchPosition;
        engine::Vector2 startTouchPosition;
    };

    engine::Event<bool> onSwipe;
    engine::Event<> afterUpdate;
    std::string touchSortingLayerName;
    // Writing this field directly does not set the scheduler's isSortingDirty, so the old order
    // stays in use until something else marks it.
    int touchSortingOrder = 0;
    engine::Ref<Button> controlledButton;
    ETouchStartMode touchStartMode = ETouchStartMode::MustTap;
    ETouchUsageMode touchUsageMode = ETouchUsageMode::UseTouchExclusively;
    ETouchEndMode touchEndMode = ETouchEndMode::EndOnRelease;
    ETouchCancelationMode touchCancelationMode = ETouchCancelationMode::CancelWhenReleaseOutOfZone;
    ETouchTransfertMode touchTransfertMode = ETouchTransfertMode::SelectAnOtherValidTouchOnTouchEnd;
    SwipeParameters swipe;
    HoldParameters hold;
    ClickCountRules clickCountRules;
    ClickFilter clickFilter;
    std::vector<engine::Ref<TouchZoneBase>> touchZones;
    std::vector<engine::Ref<TouchZoneBase>> touchZonesExcluded;
    bool touched = false;
    TouchInfos currentTouchInfos;
    int numberOfClick = 0;
    float timeSinceLastClick = 0.0f;
    bool touchHasBeenCanceled = false;
    ETouchEndType touchEndType = ETouchEndType::Release;
    bool buttonEnabled = false;
    bool useCurrentTouch = false;
    bool manageByScheduler = false;
    bool swiping = false;
    // The scheduler compares this number, not the name. TouchLayer answers -1 for an unknown name,
    // which sorts below layer 0.
    int touchSortingLayerID = 0;

    engine::Vector2 StartTouchPosition() const { return currentTouchInfos.startTouchPosition; }
    engine::Vector2 CurrentTouchPosition() const { return currentTouchInfos.touchPosition; }
    int CurrentTouchIndex() const { return currentTouchInfos.touchIndex; }
    float TouchDistanceFromStart() const;
    engine::Vector3 TouchMovementFromStart() const;
    bool IsTouched() const { return touched; }
    bool IsSwiping() const { return swiping; }

    const std::string& TouchSortingLayerName() const { return touchSortingLayerName; }
    void SetTouchSortingLayerName(const std::string& name);
    int TouchSortingLayerID() const { return touchSortingLayerID; }
    void SetTouchSortingLayerID(int id);
    int TouchSortingOrder() const { return touchSortingOrder; }
    void SetTouchSortingOrder(int order);
    void AccordTouchLayerIDToName();
    void AccordTouchLayerNameToID();

    void UpdateController();
    void ForceStartTouch(int a_iTouchIndex, bool a_bForceSwipe);
    void CancelTouch();

    void StartSwipe() { SetSwiping(true); }
    void StopSwipe() { SetSwiping(false); }
    void SendSwipeEvent(int a_iTouchIndex);
    void OnButtonEnable();
    void OnButtonDisable() { CancelTouch(); }
    bool TryToTouch_NeedATap();
    bool TryToTouch_DontNeedATap();
    void AddClick();
    bool EnoughClick() const { return numberOfClick >= clickCountRules.numberOfClickNeeded; }
    // Static, so it gets only the finger index and cannot look at the modes or the record of a
    // particular controller.
    static bool CanTheTouchBeUsed(int a_iTouchIndex);
    bool HasHeldTheCurrentTouchLongEnough() const { return hold.holdDuration >= hold.minimumHoldDuration; }
    bool IsInTheTouchZone(engine::Vector2 screenPoint) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void TouchUpdate();
    // Fills the record with the first free touch in the zones; beginning touches only or held ones.
    bool TryToFindATouch(bool beginning);
    void StartTouchIfEnoughClick();
    void StartTouch();
    bool FollowTouch();
    void EndTouch();
    void SetSwiping(bool value);
};

}  // namespace skorvel::OruButton

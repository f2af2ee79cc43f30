/*
 * Turns a finger or mouse button into press, release and cancel calls on a controlled button.
 * UpdateController runs from the scheduler or, if registration failed, from Update; it handles the
 * button becoming available or unavailable, then lets TouchUpdate find, follow and end a touch.
 * TryToFindATouch fills currentTouchInfos, StartTouch claims that touch, FollowTouch records why
 * it ended, and EndTouch decides between release and cancel. Uses are registered with
 * TouchUsageManager by index, so a started use has to be stopped before the touch is dropped.
 */
#include "games/coilrun/framework/TouchButtonController.h"

#include <algorithm>

#include "games/coilrun/framework/Button.h"
#include "games/coilrun/framework/TouchScheduling.h"
#include "games/coilrun/framework/TouchZones.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace skorvel::OruButton {

namespace {

bool Live(engine::TouchPhase phase) {
    return phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled;
}

}  // namespace

float TouchButtonController::TouchDistanceFromStart() const {
    return (currentTouchInfos.touchPosition - currentTouchInfos.startTouchPosition).magnitude();
}

engine::Vector3 TouchButtonController::TouchMovementFromStart() const {
    const engine::Vector2 d = currentTouchInfos.touchPosition - currentTouchInfos.startTouchPosition;
    return {d.x, d.y, 0.0f};
}

// --- layer and order -------------------------------------------------------------------------------

void TouchButtonController::SetTouchSortingLayerName(const std::string& name) {
    if (name == touchSortingLayerName) return;
    touchSortingLayerName = name;
    // The name and the ID must agree before the scheduler is told, since sorting may read either.
    // An unchanged name returns above and causes no update.
    AccordTouchLayerIDToName();
    TouchControllerScheduler::OnUpdateSorting(this);
}

void TouchButtonController::SetTouchSortingLayerID(int id) {
    if (id == touchSortingLayerID) return;
    touchSortingLayerID = id;
    AccordTouchLayerNameToID();
    TouchControllerScheduler::OnUpdateSorting(this);
}

void TouchButtonController::SetTouchSortingOrder(int order) {
    if (order == touchSortingOrder) return;
    touchSortingOrder = order;
    TouchControllerScheduler::OnUpdateSorting(this);
}

void TouchButtonController::AccordTouchLayerIDToName() {
    touchSortingLayerID = TouchLayer::TouchLayerNameToID(touchSortingLayerName);
}

void TouchButtonController::AccordTouchLayerNameToID() {
    touchSortingLayerName = TouchLayer::TouchLayerIDToName(touchSortingLayerID);
}

// --- zones -----------------------------------------------------------------------------------------

// An empty entry in either list stands for the whole screen.
bool TouchButtonController::IsInTheTouchZone(engine::Vector2 point) const {
    const auto contains = [point](const engine::Ref<TouchZoneBase>& zone) {
        return !zone || zone->ContainsScreenPoint(point);
    };
    // With no zones listed, the whole screen is inside. Exclusion wins over inclusion, so an empty
    // entry in touchZonesExcluded rejects every point.
    const bool inside = touchZones.empty() || std::any_of(touchZones.begin(), touchZones.end(), contains);
    return inside && std::none_of(touchZonesExcluded.begin(), touchZonesExcluded.end(), contains);
}

bool TouchButtonController::CanTheTouchBeUsed(int index) { return !TouchUsageManager::IsTouchUsedExclusively(index); }

// --- the frame -------------------------------------------------------------------------------------

void TouchButtonController::UpdateController() {
    Button* button = controlledButton.Get();
    // A controller without a button counts as available and keeps tracking touches.
    const bool available = !button || button->enabled();
    if (available != buttonEnabled) {
        if (available)
            OnButtonEnable();
        else
            CancelTouch();
    }
    if (buttonEnabled) TouchUpdate();
    // Raised even while the button is unavailable and TouchUpdate is skipped.
    afterUpdate();
}

void TouchButtonController::OnButtonEnable() {
    // Passing false accepts a press that is already held, so in this mode a finger resting in the
    // zone starts the touch without a new tap.
    if (touchStartMode == ETouchStartMode::MustTapButDontNeedToOnEnable && TryToFindATouch(false))
        StartTouchIfEnoughClick();
    buttonEnabled = true;
}

void TouchButtonController::TouchUpdate() {
    const float dt = engine::Time::deltaTime();
    // Clicks add up only while they follow closely. With a duration of 0.25 s and frames of 0.1 s,
    // the time goes 0.1, 0.2, 0.3, and the fourth frame sets the count to 0; a tap found in that
    // frame counts as the first again.
    if (timeSinceLastClick >= clickCountRules.clickRemanenceDuration)
        numberOfClick = 0;
    else
        timeSinceLastClick += dt;
    if (touched) hold.holdDuration += dt;

    if (!touched) {
        const bool found = touchStartMode == ETouchStartMode::DontNeedToTap ? TryToFindATouch(false)
                                                                            : TryToFindATouch(true);
        if (found) StartTouchIfEnoughClick();
        // A tap may have been found and counted without reaching the needed clicks, so touched is
        // tested again. A touch that did start is followed in this same frame.
        if (!touched) return;
    }

    // FollowTouch sees the swiping flag of the previous update, because the new distance is
    // measured after it. A swipe that ends or cancels the touch therefore does so one update after
    // the threshold is reached.
    const bool alive = FollowTouch();
    // Squared lengths avoid a square root: with minDistance 50, a move of (30, 40) gives 900 +
    // 1600 = 2500, which equals 50 * 50 and is a swipe. Moving back towards the start can clear it
    // again.
    const bool isSwipe =
        touched && (currentTouchInfos.touchPosition - currentTouchInfos.startTouchPosition).sqrMagnitude() >=
                       swipe.minDistance * swipe.minDistance;
    if (isSwipe != swiping) SetSwiping(isSwipe);
    if (!alive) EndTouch();
}

bool TouchButtonController::TryToFindATouch(bool beginning) {
    const auto take = [this](ETouchInstigator instigator, int index, engine::Vector2 position) {
        // Tested before anything is written, so a refused candidate leaves currentTouchInfos
        // unchanged.
        if (!IsInTheTouchZone(position) || !CanTheTouchBeUsed(index)) return false;
        currentTouchInfos.touchInstigator = instigator;
        currentTouchInfos.touchIndex = index;
        currentTouchInfos.touchPosition = position;
        currentTouchInfos.startTouchPosition = position;
        return true;
    };
    if (TouchUtility::MultiTouchEnabled()) {
        for (const engine::Touch& t : engine::Input::touches()) {
            // A search for held touches skips a finger that is still in its Began frame; it
            // qualifies once it is Moved or Stationary.
            const bool qualifies = beginning ? t.phase == engine::TouchPhase::Began
                                             : t.phase == engine::TouchPhase::Moved ||
                                                   t.phase == engine::TouchPhase::Stationary;
            if (qualifies && take(ETouchInstigator::Finger, t.fingerId, t.position)) return true;
        }
    }
    // Mouse buttons are tried only when no finger was taken. touchIndex then holds the button
    // number, and touchInstigator tells FollowTouch which input to read.
    const engine::Vector3 mouse = engine::Input::mousePosition();
    for (int b : clickFilter.mouseButtons) {
        const bool qualifies = beginning ? engine::Input::GetMouseButtonDown(b) : engine::Input::GetMouseButton(b);
        if (qualifies && take(ETouchInstigator::Mouse, b, {mouse.x, mouse.y})) return true;
    }
    return false;
}

bool TouchButtonController::TryToTouch_NeedATap() {
    // False can also mean that a tap was found and counted but more clicks are needed.
    if (!TryToFindATouch(true)) return false;
    StartTouchIfEnoughClick();
    return touched;
}

bool TouchButtonController::TryToTouch_DontNeedATap() {
    if (!TryToFindATouch(false)) return false;
    StartTouchIfEnoughClick();
    return touched;
}

void TouchButtonController::AddClick() {
    ++numberOfClick;
    timeSinceLastClick = 0.0f;
}

void TouchButtonController::StartTouchIfEnoughClick() {
    // Counted before the test, so the current tap is included: if two clicks are needed, the first
    // sets the count to 1 and stops here, and a second in time starts the touch.
    AddClick();
    if (!EnoughClick()) return;
    StartTouch();
}

void TouchButtonController::StartTouch() {
    TouchUsageManager::StartUseTouch(currentTouchInfos.touchIndex, this,
                                     touchUsageMode == ETouchUsageMode::UseTouchExclusively);
    // Records that a StopUseTouch is owed; EndTouch and CancelTouch check it so that the use is
    // stopped once.
    useCurrentTouch = true;
    hold.holdDuration = 0.0f;
    touched = true;
    touchHasBeenCanceled = false;
    // Called last, so code reached from Press already finds the touch marked as started.
    if (Button* b = controlledButton.Get()) b->Press();
}

bool TouchButtonController::FollowTouch() {
    if (currentTouchInfos.touchInstigator == ETouchInstigator::Finger) {
        engine::Touch t;
        // A finger that has vanished from the input ends like a lifted one. touchPosition keeps
        // the last followed point, which EndTouch tests against the zone.
        if (!TouchUtility::TryGetTouchByFingerId(currentTouchInfos.touchIndex, t) || !Live(t.phase)) {
            touchEndType = ETouchEndType::Release;
            return false;
        }
        currentTouchInfos.touchPosition = t.position;
    } else {
        if (!engine::Input::GetMouseButton(currentTouchInfos.touchIndex)) {
            touchEndType = ETouchEndType::Release;
            return false;
        }
        const engine::Vector3 mouse = engine::Input::mousePosition();
        currentTouchInfos.touchPosition = {mouse.x, mouse.y};
    }

    if (touchCancelationMode == ETouchCancelationMode::CancelWhenCursorOutOfZone &&
        !IsInTheTouchZone(currentTouchInfos.touchPosition)) {
        // Marked as Release so that EndTouch may hand over to another touch; if none takes over,
        // touchHasBeenCanceled makes the button cancel.
        touchEndType = ETouchEndType::Release;
        touchHasBeenCanceled = true;
        return false;
    }
    if (touchCancelationMode == ETouchCancelationMode::CancelWhenSwiped && swiping) {
        touchEndType = ETouchEndType::Swipe;
        touchHasBeenCanceled = true;
        return false;
    }

    // The cancel rules above come first, so a swipe that both cancels and ends the touch counts as
    // a cancel.
    if ((touchEndMode == ETouchEndMode::EndOnSwipe || touchEndMode == ETouchEndMode::EndOnSwipeOrOnRelease) && swiping) {
        touchEndType = ETouchEndType::Swipe;
        return false;
    }
    if (touchEndMode == ETouchEndMode::EndOnHold && HasHeldTheCurrentTouchLongEnough()) {
        touchEndType = ETouchEndType::Hold;
        return false;
    }
    return true;
}

void TouchButtonController::EndTouch() {
    if (useCurrentTouch) {
        // Given up before the search below, which refuses indexes reported as used exclusively.
        TouchUsageManager::StopUseTouch(currentTouchInfos.touchIndex, this);
        useCurrentTouch = false;
    }
    touched = false;

    // Another finger still in the zone takes over: no release, no cancel.
    if (touchTransfertMode == ETouchTransfertMode::SelectAnOtherValidTouchOnTouchEnd &&
        touchEndType == ETouchEndType::Release && TryToFindATouch(false)) {
        // The takeover counts as a click and, through StartTouch, presses the button again and
        // clears touchHasBeenCanceled. If more clicks are needed, the old touch ends normally
        // below.
        StartTouchIfEnoughClick();
        if (touched) return;
    }

    // Success means the touch ended in the way touchEndMode asks for. With EndOnHold, lifting the
    // finger early gives Release instead of Hold, so the button is cancelled.
    bool success = false;
    switch (touchEndMode) {
        case ETouchEndMode::EndOnRelease:
        case ETouchEndMode::EndOnSwipeOrOnRelease:
            success = !(touchCancelationMode == ETouchCancelationMode::CancelWhenReleaseOutOfZone &&
                        !IsInTheTouchZone(currentTouchInfos.touchPosition));
            break;
        case ETouchEndMode::EndOnSwipe: success = touchEndType == ETouchEndType::Swipe; break;
        case ETouchEndMode::EndOnHold: success = touchEndType == ETouchEndType::Hold; break;
    }

    Button* b = controlledButton.Get();
    if (touchHasBeenCanceled || !success) {
        if (b) b->Cancel();
    } else {
        if (touchUsageMode == ETouchUsageMode::CancelOtherTouchOnRelease)
            TouchUsageManager::CancelOtherUsedTouches(currentTouchInfos.touchIndex, this, true);
        if (b) b->Release();
    }
    // Cleared after the button call, so code run by Release or Cancel can still see that the touch
    // was a swipe.
    if (swiping) SetSwiping(false);
}

void TouchButtonController::CancelTouch() {
    if (useCurrentTouch) {
        TouchUsageManager::StopUseTouch(currentTouchInfos.touchIndex, this);
        useCurrentTouch = false;
    }
    touched = false;
    // Called even when no touch was running, so the button may receive a Cancel without a Press
    // before it.
    if (Button* b = controlledButton.Get()) b->Cancel();
    if (swiping) SetSwiping(false);
    numberOfClick = 0;
    timeSinceLastClick = 0.0f;
    // If the button is available, the next UpdateController sees a change and goes through
    // OnButtonEnable.
    buttonEnabled = false;
}

void TouchButtonController::ForceStartTouch(int index, bool forceSwipe) {
    // The current touch is dropped first and stays dropped if the index is not down. The forced
    // one bypasses the zone, exclusivity and click count tests.
    CancelTouch();
    bool found = false;
    if (TouchUtility::MultiTouchEnabled()) {
        for (const engine::Touch& t : engine::Input::touches())
            if (t.fingerId == index && Live(t.phase)) {
                currentTouchInfos.touchInstigator = ETouchInstigator::Finger;
                currentTouchInfos.touchPosition = t.position;
                found = true;
                break;
            }
    }
    if (!found && engine::Input::GetMouseButton(index) &&
        std::find(clickFilter.mouseButtons.begin(), clickFilter.mouseButtons.end(), index) !=
            clickFilter.mouseButtons.end()) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        currentTouchInfos.touchInstigator = ETouchInstigator::Mouse;
        currentTouchInfos.touchPosition = {mouse.x, mouse.y};
        found = true;
    }
    if (!found) return;
    currentTouchInfos.touchIndex = index;
    currentTouchInfos.startTouchPosition = currentTouchInfos.touchPosition;
    // Other users of this index are cancelled before StartTouch registers this controller for it.
    TouchUsageManager::CancelOtherUsedTouches(index, this, false);
    StartTouch();
    // The distance starts at zero here, so the swipe is set by hand; the next TouchUpdate measures
    // it again after FollowTouch has seen the flag.
    if (forceSwipe && !swiping) SetSwiping(true);
}

void TouchButtonController::SetSwiping(bool value) {
    if (swiping == value) return;
    swiping = value;
    onSwipe(swiping);
}

void TouchButtonController::SendSwipeEvent(int index) {
    currentTouchInfos.touchIndex = index;
    // Unlike SetSwiping, this raises the event even when the state has not changed.
    onSwipe(swiping);
}

// --- lifecycle -------------------------------------------------------------------------------------

void TouchButtonController::Start() {
    // At start the name decides and the ID follows; this comes before registration so that the
    // scheduler meets a matching pair.
    AccordTouchLayerIDToName();
    manageByScheduler = TouchControllerScheduler::TryToRegister(this);
    if (touchStartMode == ETouchStartMode::MustTapButDontNeedToOnStart && TryToFindATouch(false))
        StartTouchIfEnoughClick();
}

void TouchButtonController::OnEnable() { OnButtonEnable(); }

void TouchButtonController::OnDisable() { CancelTouch(); }

// The scheduler must not keep a pointer to a destroyed controller.
void TouchButtonController::OnDestroy() { TouchControllerScheduler::TryToUnregister(this); }

void TouchButtonController::Update() {
    // A registered controller is left to the scheduler; updating here as well would advance the
    // hold and click times twice per frame.
    if (!manageByScheduler) UpdateController();
}

}  // namespace skorvel::OruButton

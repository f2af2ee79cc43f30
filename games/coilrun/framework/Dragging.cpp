/*
 * Turns a controller's swipe and a button's release into one drag state, and lets an object follow
 * the finger while it lasts. DraggingHandle reads positions live from the controller and stores
 * just whether a drag runs; its two events pass the handle itself. DraggingMover records an offset
 * in screen coordinates when the drag starts and applies it in LateUpdate until the handle stops.
 * Both subscribe in Start and check there for a gesture already under way.
 */
#include "games/coilrun/framework/Dragging.h"

#include "games/coilrun/framework/Button.h"
#include "games/coilrun/framework/TouchButtonController.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace skorvel::OruButton {

float DraggingHandle::DraggingDistance() const {
    const TouchButtonController* c = touchButtonController.Get();
    return c ? c->TouchDistanceFromStart() : 0.0f;
}

engine::Vector2 DraggingHandle::DraggingMovement() const {
    const TouchButtonController* c = touchButtonController.Get();
    if (!c) return {};
    const engine::Vector3 m = c->TouchMovementFromStart();
    return {m.x, m.y};
}

engine::Vector2 DraggingHandle::DraggingPosition() const {
    const TouchButtonController* c = touchButtonController.Get();
    return c ? c->CurrentTouchPosition() : engine::Vector2();
}

engine::Vector2 DraggingHandle::DraggingStartPosition() const {
    const TouchButtonController* c = touchButtonController.Get();
    return c ? c->StartTouchPosition() : engine::Vector2();
}

void DraggingHandle::GiveToTouch(int index) {
    if (TouchButtonController* c = touchButtonController.Get()) c->ForceStartTouch(index, true);
}

// Any touch in progress counts as a swipe for one update.
void DraggingHandle::ForceDraggingStart() {
    TouchButtonController* c = touchButtonController.Get();
    if (dragging || !c) return;
    const float threshold = c->swipe.minDistance;
    // With a minimum of zero, UpdateController can signal the swipe, which reaches StartDragging
    // through OnSwipe. The old threshold goes back straight after, so later touches need the full
    // distance again.
    c->swipe.minDistance = 0.0f;
    c->UpdateController();
    c->swipe.minDistance = threshold;
}

void DraggingHandle::StartDragging() {
    dragging = true;
    onStartDragging(this);
}

void DraggingHandle::StopDragging() {
    dragging = false;
    onStopDragging(this);
}

void DraggingHandle::Start() {
    if (TouchButtonController* c = touchButtonController.Get()) c->onSwipe.Add(this, &DraggingHandle::OnSwipe);
    if (Button* b = button.Get()) b->onUp.Add(this, &DraggingHandle::OnUp);
    subscribed = true;
    // A swipe that began before this subscription may already have sent its signal, so the current
    // state is checked as well.
    if (const TouchButtonController* c = touchButtonController.Get(); c && c->IsSwiping()) StartDragging();
}

void DraggingHandle::OnDestroy() {
    // If the object is destroyed before Start ran, there is nothing to remove.
    if (!subscribed) return;
    if (TouchButtonController* c = touchButtonController.Get()) c->onSwipe.Remove(this, &DraggingHandle::OnSwipe);
    if (Button* b = button.Get()) b->onUp.Remove(this, &DraggingHandle::OnUp);
}

// A finger coming back near its start keeps dragging.
void DraggingHandle::OnSwipe(bool swiping) {
    if (swiping && !dragging) StartDragging();
}

void DraggingHandle::OnUp() {
    if (dragging) StopDragging();
}

bool DraggingMover::IsDragging() const {
    const DraggingHandle* h = draggingHandle.Get();
    return h && h->IsDragging();
}

// Without a camera the object's current position comes back, so the mover leaves it in place;
// without a target the result is zero.
engine::Vector3 DraggingMover::ComputeWorldDraggingPosition(engine::Vector2 position, engine::Vector2 offset) const {
    const engine::Camera* camera = draggingMovementCamera.Get();
    const engine::Transform* target = transformToDrag.Get();
    if (!camera || !target) return target ? target->position() : engine::Vector3::zero();
    const float depth = camera->WorldToScreenPoint(target->position()).z;
    const engine::Vector2 screen = position + offset;
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

void DraggingMover::Start() {
    if (!draggingMovementCamera) draggingMovementCamera = engine::Camera::main();
    if (DraggingHandle* h = draggingHandle.Get()) {
        h->onStartDragging.Add(this, &DraggingMover::OnStartDragging);
        subscribed = true;
        if (h->IsDragging()) OnStartDragging(h);
    }
}

void DraggingMover::OnDestroy() {
    if (DraggingHandle* h = draggingHandle.Get(); h && subscribed)
        h->onStartDragging.Remove(this, &DraggingMover::OnStartDragging);
}

void DraggingMover::OnStartDragging(DraggingHandle* handle) {
    const engine::Camera* camera = draggingMovementCamera.Get();
    const engine::Transform* target = transformToDrag.Get();
    if (!handle || !camera || !target) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->position());
    // Measured from where the touch began, not from where the swipe was recognised. With the
    // object at screen (100, 200) and the touch at (110, 205), the offset is (10, 5).
    dragOffset = handle->DraggingStartPosition() - engine::Vector2(screen.x, screen.y);
}

void DraggingMover::LateUpdate() {
    const DraggingHandle* h = draggingHandle.Get();
    engine::Transform* target = transformToDrag.Get();
    if (!h || !target || !h->IsDragging()) return;
    // With that offset negated, a finger at (150, 205) puts the object at (140, 200). Working from
    // the finger's position, not from its movement since the last frame, keeps errors from adding
    // up.
    target->SetPosition(ComputeWorldDraggingPosition(h->DraggingPosition(), -dragOffset));
}

}  // namespace skorvel::OruButton

/*
 * Springs a scroll view's content until a chosen child sits in the middle of the view. Update
 * watches for the end of a drag and calls Recenter, which hands the nearest child to CenterOn;
 * that stores the goal, and LateUpdate moves the content towards it. A new drag or disabling drops
 * the spring without raising onFinished.
 */
#include "platform/ui/kit/KitCentringList.h"

#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace engine {

namespace {
// Closer than this (pixels) the spring snaps and finishes.
constexpr float kArrived = 0.01f;
}  // namespace

ScrollRect* KitCentringList::scrollView() const {
    if (ScrollRect* set = _scrollView.Get()) return set;
    return GetComponentInParent<ScrollRect>(true);
}

// The first and last children can only reach the centre if the content may move past its usual
// limits.
void KitCentringList::Start() {
    if (ScrollRect* scroll = scrollView()) scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
}

bool KitCentringList::OffsetFromCentre(Transform& target, Vector2& offset) const {
    ScrollRect* scroll = scrollView();
    if (!scroll) return false;
    RectTransform& view = scroll->viewRect();
    view.SyncChain();
    if (RectTransform* rt = target.gameObject().GetComponent<RectTransform>()) rt->SyncChain();
    const Vector3 local = view.transform().InverseTransformPoint(target.position());
    offset = Vector2(local.x, local.y) - view.rect().center();
    // A locked axis counts neither towards the nearest child nor towards the move.
    if (!scroll->horizontal()) offset.x = 0.0f;
    if (!scroll->vertical()) offset.y = 0.0f;
    return true;
}

void KitCentringList::Recenter() {
    Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (Transform* child : transform().children()) {
        Vector2 offset;
        if (!child->gameObject().activeInHierarchy() || !OffsetFromCentre(*child, offset)) continue;
        const float distance = offset.sqrMagnitude();
        // The strict comparison keeps the earlier child on a tie. With no active child, nearest
        // stays null and CenterOn returns without raising onCenter.
        if (distance < best) {
            best = distance;
            nearest = child;
        }
    }
    CenterOn(nearest);
}

void KitCentringList::CenterOn(Transform* target) {
    ScrollRect* scroll = scrollView();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    Vector2 offset;
    if (!target || !content || !OffsetFromCentre(*target, offset)) return;
    scroll->StopMovement();
    // The content moves by the opposite of the offset, expressed in its parent's space.
    const Vector3 world = scroll->viewRect().transform().TransformVector(Vector3(-offset.x, -offset.y, 0.0f));
    const Transform* parent = content->transform().parent();
    const Vector3 shift = parent ? parent->InverseTransformVector(world) : world;
    // With equal scales, a child 40 right of centre gives a shift of -40, so content at x 100 aims
    // for 60.
    _target = content->anchoredPosition() + Vector2(shift.x, shift.y);
    _springing = true;
    _centered = &target->gameObject();
    onCenter.Invoke(target->gameObject());
}

void KitCentringList::Update() {
    ScrollRect* scroll = scrollView();
    if (!scroll) return;
    const bool dragging = scroll->dragging();
    if (dragging) {
        _springing = false;
    } else if (_wasDragging) {
        Recenter();
    }
    _wasDragging = dragging;
}

void KitCentringList::LateUpdate() {
    ScrollRect* scroll = scrollView();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!_springing || !content) return;
    scroll->StopMovement();
    const Vector2 position = content->anchoredPosition();
    // The share follows elapsed time, so the pace does not depend on frame rate: strength 10 over
    // 0.1 s covers 1 - e^-1, about 63% of what remains.
    const float share = 1.0f - std::exp(-springStrength * Time::unscaledDeltaTime());
    Vector2 next = Vector2::LerpUnclamped(position, _target, share);
    const bool arrived = (_target - next).magnitude() < kArrived;
    if (arrived) next = _target;
    content->SetAnchoredPosition(next);
    if (arrived) {
        // Cleared before the event, so a listener that calls CenterOn starts a new spring that
        // lasts.
        _springing = false;
        onFinished.Invoke();
    }
}

void KitCentringList::OnDisable() {
    _springing = false;
    // Otherwise a drag cut short by disabling would cause a Recenter after enabling.
    _wasDragging = false;
}

}  // namespace engine

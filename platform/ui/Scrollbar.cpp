/*
 * Maps a value between 0 and 1 onto the anchors of a handle, and maps a dragged pointer back onto
 * the value. Value changes go through Set, which clamps, moves the handle and tells listeners. A
 * drag first records where the handle was grabbed, then each move subtracts that offset and
 * inverts the calculation made in UpdateVisuals. The two calculations must therefore change
 * together.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/math/Mathf.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

int Scrollbar::axis() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

// Rounds to the nearest step on reading and leaves _value as it was. With 5 steps, 0.6 becomes
// Round(2.4) / 4 = 0.5. Testing for more than one step also keeps the divisor above zero.
float Scrollbar::value() const {
    if (_steps > 1) return Mathf::Round(_value * static_cast<float>(_steps - 1)) / static_cast<float>(_steps - 1);
    return _value;
}

void Scrollbar::Set(float input, bool sendCallback) {
    const float before = value();
    _value = Mathf::Clamp01(input);
    // Compares what readers see, not the raw field. With 5 steps, going from 0.5 to 0.6 reads 0.5
    // both times, so the handle stays and no event is raised.
    if (before == value()) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float size) {
    _size = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    _steps = steps < 0 ? 0 : steps;
    Set(_value, true);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect();
    if (!handle) return;
    const int a = axis();
    // The axis across the track keeps anchors 0 and 1, so the handle spans its full breadth.
    Vector2 min = Vector2::zero(), max = Vector2::one();
    // The handle can travel only over the track it does not cover. Value 0.25 with size 0.2 gives
    // 0.2, so the anchors are 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float movement = value() * (1.0f - _size);
    if (reversed()) {
        min[a] = 1.0f - movement - _size;
        max[a] = 1.0f - movement;
    } else {
        min[a] = movement;
        max[a] = movement + _size;
    }
    handle->SetAnchors(min, max);
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* handle = handleRect();
    if (!MayDrag(eventData) || !handle || !handle->parentRect()) return;
    // Cleared first, so a press outside the handle drags it by its centre and no earlier grab
    // leaks in.
    _offset = Vector2::zero();
    Vector2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position, eventData.enterEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                 eventData.enterEventCamera(), local))
        _offset = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect();
    RectTransform* track = handle ? handle->parentRect() : nullptr;
    if (!track) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    const Rect trackRect = track->rect();
    const Vector2 handleCentre = local - _offset - trackRect.position();
    // Steps back from the centre by half the handle's anchored length, since value 0 puts the
    // handle's corner, not its centre, at the track's start.
    const Vector2 handleCorner = handleCentre - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    const int a = axis();
    const float remaining = trackRect.size()[a] * (1.0f - _size);
    // A handle as long as the track has nowhere to go; leaving here keeps the value and avoids
    // dividing by zero.
    if (remaining <= 0.0f) return;
    // On a track of 200 with size 0.2 and sizeDelta 0, the handle is 40 long. A centre at 100
    // gives corner 80 over 160, so 0.5.
    const float t = Mathf::Clamp01(handleCorner[a] / remaining);
    SetValue(reversed() ? 1.0f - t : t);
}

}  // namespace engine

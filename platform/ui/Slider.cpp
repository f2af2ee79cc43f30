/*
 * Keeps a number within a range and converts it both ways: into anchors for the fill and handle,
 * and from a pointer position back into a value. Each change of value goes through Set, which
 * clamps, redraws and notifies. A press either grabs the handle, recording an offset, or jumps to
 * the pressed point; drags then reuse that offset. UpdateVisuals and UpdateDrag both work in the
 * normalized fraction, so direction is handled by flipping it.
 */
#include "platform/ui/Slider.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

int Slider::axis() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

// Rounding comes after the range check: on 0 to 10 with whole numbers, 3.7 becomes 4 and 12
// becomes 10.
float Slider::Clamp(float value) const {
    float v = Mathf::Clamp(value, _minValue, _maxValue);
    if (_wholeNumbers) v = Mathf::Round(v);
    return v;
}

void Slider::Set(float input, bool sendCallback) {
    const float next = Clamp(input);
    // Compares the cleaned value, so pushing past an end or moving within one whole number raises
    // no event.
    if (_value == next) return;
    _value = next;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(next);
}

float Slider::normalizedValue() const {
    // A range without length has no fraction to report, so both rects are placed as for the lowest
    // value.
    if (Mathf::Approximately(_minValue, _maxValue)) return 0.0f;
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(_minValue, _maxValue, value)); }

void Slider::SetMinValue(float value) {
    _minValue = value;
    // The new bound may push the value along: raising the minimum to 5 turns a value of 3 into 5
    // and raises the event.
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    // Needed even when the value stays, because its fraction moves: 5 is 0.5 of 0 to 10 but 0.25
    // of 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect()) {
        Vector2 min = Vector2::zero(), max = Vector2::one();
        Image* image = fill->gameObject().GetComponent<Image>();
        // A filled image shows the fraction itself, so its rect keeps the full anchors; shrinking
        // them too would apply the fraction twice.
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(t);
        } else if (reversed()) {
            // Reversed, the fill grows from the far end: at 0.3 it covers 0.7 to 1.
            min[a] = 1.0f - t;
        } else {
            max[a] = t;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect()) {
        Vector2 min = Vector2::zero(), max = Vector2::one();
        // Both anchors meet in one point, so the handle follows the value without being stretched
        // along the axis.
        min[a] = max[a] = reversed() ? 1.0f - t : t;
        handle->SetAnchors(min, max);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

// The area the value maps onto: the handle's parent, else the fill's, else the slider itself.
RectTransform* Slider::ClickRect() const {
    // The parent is used because the anchors set in UpdateVisuals are fractions of it.
    if (RectTransform* handle = handleRect(); handle && handle->parentRect()) return handle->parentRect();
    if (RectTransform* fill = fillRect(); fill && fill->parentRect()) return fill->parentRect();
    return &rectTransform();
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = ClickRect();
    const int a = axis();
    const Rect r = area->rect();
    // Guards the division below; the value is left alone while the area has no length.
    if (r.size()[a] <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, eventData.pressEventCamera(),
                                                                  local))
        return;
    local -= r.position();
    // On an area 200 wide, a point 150 from its corner with no offset gives 0.75, which on 0 to 10
    // is 7.5, or 8 with whole numbers.
    const float t = Mathf::Clamp01((local - _offset)[a] / r.size()[a]);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    // The override hides the base handler, which has to run for the pressed state to be set.
    Selectable::OnPointerDown(eventData);
    // A press on the track must not inherit the offset of an earlier handle grab.
    _offset = Vector2::zero();
    RectTransform* handle = handleRect();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position,
                                                                     eventData.pressEventCamera())) {
        // Grabbing the handle keeps it under the finger instead of jumping its centre there.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                     eventData.pressEventCamera(), local))
            _offset = local;
    } else {
        // A press beside the handle moves the value there at once, without waiting for a drag.
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) UpdateDrag(eventData);
}

// Lets the handle follow small movements instead of waiting for the drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine

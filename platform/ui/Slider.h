/*
 * Stores a range, a value and two optional rects that display it. Code and pointer input share one
 * private path for changing the value, so clamping, rounding and notification are the same for
 * both. The range and rounding setters run the current value through that path again.
 */
#pragma once
// A value in [minValue, maxValue], optionally whole numbers, set by code or by pressing and
// dragging along the slider; the fill and handle rects follow it.
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/core/Event.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Carries the value in the slider's own range, not the normalized fraction.
    Event<float> onValueChanged;

    float value() const { return _value; }
    // Clamped (and rounded for whole numbers); raises onValueChanged when it changes.
    void SetValue(float value) { Set(value, true); }
    // Still clamps, rounds and moves the rects; only the event is left out.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    // Takes a fraction of the range: 0.25 on 20 to 60 sets 30. It notifies like SetValue.
    void SetNormalizedValue(float value);
    float minValue() const { return _minValue; }
    // May change the value and raise onValueChanged, so listeners have to be ready for it during
    // setup.
    void SetMinValue(float value);
    float maxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction direction() const { return _direction; }
    void SetDirection(Direction direction);

    RectTransform* fillRect() const { return _fillRect.Get(); }
    // Null is allowed here and for the handle; the part is then skipped when drawing.
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool sendCallback);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;
    int axis() const;
    bool reversed() const;
    RectTransform* ClickRect() const;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    // Grab point in the handle's local space, set on each accepted press and subtracted during the
    // drag; zero when the press missed the handle.
    Vector2 _offset;
};

}  // namespace engine

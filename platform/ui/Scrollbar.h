/*
 * Keeps a raw position, a handle size and a step count, from which the reported value and the
 * handle's anchors are worked out; both public value setters lead to the same private Set.
 */
#pragma once
// A handle sliding along a track: value in [0, 1] (in steps when numberOfSteps > 1) and the
// handle's share of the track (size). A ScrollRect drives it and follows it.
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/core/Event.h"

namespace engine {

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;

    float value() const;
    void SetValue(float value) { Set(value, true); }
    // Moves the handle without raising onValueChanged, so code that mirrors its own position here
    // does not get called back by its own update.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return _size; }
    void SetSize(float size);
    int numberOfSteps() const { return _steps; }
    void SetNumberOfSteps(int steps);
    Direction direction() const { return _direction; }
    void SetDirection(Direction direction);
    RectTransform* handleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;
    int axis() const;
    bool reversed() const;

    // The clamped but unrounded position; it may lie between steps, so read value() instead.
    float _value = 0.0f;
    float _size = 0.2f;
    // 0 and 1 both mean a continuous bar.
    int _steps = 0;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _handleRect;
    // Distance from the handle's centre to the grab point, set when a drag begins and used until
    // the next one.
    Vector2 _offset;
};

}  // namespace engine

/*
 * Holds the settings and motion state of a scrollable area and declares the handlers that change
 * them. Pointer and scroll events arrive through the handler interfaces, LateUpdate is the
 * per-frame entry, and the two sides share fields such as _velocity, _dragging and the bounds. The
 * inline setters only store their value, so a new setting shows once later code reads it. Callers
 * can also move the view themselves, by normalized position or by velocity.
 */
#pragma once
// A scroll view: dragging anywhere in it (even from one of its buttons, once past the drag
// threshold) moves the content; released, it glides with decaying velocity and springs back
// inside its bounds. All motion runs on the frame's unscaled time, so headless runs repeat.
#include "platform/core/Object.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIBase.h"
#include "platform/core/Event.h"

namespace engine {

class ScrollRect : public UIBase,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Event<Vector2> onValueChanged;

    RectTransform* content() const { return _content.Get(); }
    // Stores the reference and nothing else: velocity, cached bounds and drag start positions keep
    // the values they had with the previous content.
    void SetContent(RectTransform* content) { _content = content; }
    // Null: the scroll rect's own rect is the view.
    RectTransform* viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The share of velocity left after one second.
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    float scrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }
    Scrollbar* horizontalScrollbar() const { return _horizontalScrollbar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* verticalScrollbar() const { return _verticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    // Clears the velocity only. The content stays where it is, and a drag in progress is still
    // marked as one.
    void StopMovement() { _velocity = Vector2::zero(); }
    bool dragging() const { return _dragging; }

    // 0 is the left or bottom end, 1 the right or top end.
    Vector2 normalizedPosition() const;
    // The x component is horizontal and y vertical, so (0, 1) is the top left corner and (1, 0)
    // the bottom right.
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    // Returns a reference, so callers need no null check even when viewport() is null.
    RectTransform& viewRect() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    // Const because the two bounds it concerns are mutable, which lets const getters work from
    // refreshed bounds.
    void UpdateBounds() const;
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalized(float value, int axis);
    float Normalized(int axis) const;
    void UpdateScrollbars(Vector2 offset);
    void LinkScrollbars();
    void UnlinkScrollbars();
    // Static, so it works from its two arguments alone and cannot see the elasticity setting.
    static float RubberDelta(float overStretching, float viewSize);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    // At 0.135 a velocity of 1000 falls to 135 after one second and to about 18 after two.
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.0f;
    Ref<Scrollbar> _horizontalScrollbar;
    Ref<Scrollbar> _verticalScrollbar;
    int _horizontalToken = 0;
    int _verticalToken = 0;

    Vector2 _velocity;
    bool _dragging = false;
    bool _scrolling = false;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    // Mutable caches: a const method may rewrite them, so do not count on them staying the same
    // across calls.
    mutable Bounds _viewBounds;
    mutable Bounds _contentBounds;
    Bounds _prevViewBounds;
    Bounds _prevContentBounds;
    Vector2 _prevPosition;
    // False until there is an earlier state to compare with; the _prev fields hold only their
    // defaults up to then.
    bool _hasPrev = false;
};

}  // namespace engine

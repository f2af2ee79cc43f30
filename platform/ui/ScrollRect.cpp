/*
 * Moves a content rect inside a view in response to drags, wheel steps, scrollbars and its own
 * momentum. Input handlers change the anchored position at once, while LateUpdate handles inertia,
 * spring-back, velocity tracking and change notices. Positions are judged by two cached bounds in
 * the view's local space, so UpdateBounds has to run before CalculateOffset reads them.
 * CalculateOffset gives the shift that would bring the content back over the view, and the
 * movement type decides whether it is applied in full, softened or left at zero.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Scrollbar.h"

namespace engine {

namespace {
// Offsets below this are float noise, not content out of bounds.
constexpr float kOffsetSlack = 0.001f;
// A glide slower than this (pixels per second) stops.
constexpr float kStopSpeed = 1.0f;
// How fast a drag's velocity estimate follows the pointer, per second.
constexpr float kVelocityFollow = 10.0f;
// Larger values let dragged content follow the pointer further past the edge.
constexpr float kRubberStiffness = 0.55f;
}  // namespace

RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* v = viewport()) return *v;
    return rectTransform();
}

// Grows with the overstretch but stays below viewSize, and keeps the sign. For 100 past the edge
// of a 550 view, 100 * 0.55 / 550 = 0.1 and (1 - 1 / 1.1) * 550 = 50.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    return (1.0f - (1.0f / ((std::fabs(overStretching) * kRubberStiffness / viewSize) + 1.0f))) * viewSize *
           Mathf::Sign(overStretching);
}

Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content();
    if (!c) return {};
    const auto corners = c->GetWorldCorners();
    const Transform& view = viewRect().transform();
    Vector3 lo = Vector3::positiveInfinity(), hi = Vector3::negativeInfinity();
    // Goes through the corners one by one because, once the content is rotated against the view,
    // any of them may be the extreme one.
    for (const Vector3& corner : corners) {
        const Vector3 p = view.InverseTransformPoint(corner);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

// Content smaller than the view is treated as view-sized, grown around its pivot.
void ScrollRect::UpdateBounds() const {
    const Rect view = viewRect().rect();
    _viewBounds = Bounds(Vector3(view.center().x, view.center().y, 0.0f), Vector3(view.width, view.height, 0.0f));
    _contentBounds = ContentBounds();
    RectTransform* c = content();
    if (!c) return;
    Vector3 size = _contentBounds.size();
    Vector3 center = _contentBounds.center;
    const Vector2 pivot = c->pivot();
    const Vector3 excess = _viewBounds.size() - size;
    if (excess.x > 0.0f) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = _viewBounds.size().x;
    }
    // With pivot y = 1, a view of 400 and content of 300, the centre drops by 100 * 0.5 = 50 and
    // the height becomes 400: the top edge stays put and the bottom moves down by 100.
    if (excess.y > 0.0f) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = _viewBounds.size().y;
    }
    _contentBounds = Bounds(center, size);
}

// delta is a move not yet made; the result is the further shift needed after it. Cached content is
// at least view-sized, so a gap can open on one side of an axis only. With a view from 0 to 400
// and content from 0 to 1000, a delta of 30 in x leaves a gap of 30 at the left and gives -30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    Vector2 min(_contentBounds.min().x, _contentBounds.min().y);
    Vector2 max(_contentBounds.max().x, _contentBounds.max().y);
    if (_horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = _viewBounds.max().x - max.x;
        const float minOffset = _viewBounds.min().x - min.x;
        if (minOffset < -kOffsetSlack) {
            offset.x = minOffset;
        } else if (maxOffset > kOffsetSlack) {
            offset.x = maxOffset;
        }
    }
    if (_vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = _viewBounds.max().y - max.y;
        const float minOffset = _viewBounds.min().y - min.y;
        if (maxOffset > kOffsetSlack) {
            offset.y = maxOffset;
        } else if (minOffset < -kOffsetSlack) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// An axis that is switched off keeps its current value, so callers need not mask it. The bounds
// are refreshed after a real change, so that later readers see the new place.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (!position.Equals(current)) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Stops a running glide before any drag has begun.
    _velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !content()) return;
    UpdateBounds();
    _pointerStartLocal = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                            eventData.pressEventCamera(), _pointerStartLocal);
    // OnDrag works from this position and the pointer's start point, so both stay fixed for the
    // whole drag.
    _contentStartPosition = content()->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerEventData::InputButton::Left || !IsActive() || !content()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                 eventData.pressEventCamera(), local))
        return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so movement lost at an edge
    // does not add up and the content stays tied to the point where it was grabbed.
    Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
    // The cached bounds describe the current position, so the offset is asked for the move from
    // there.
    const Vector2 offset = CalculateOffset(position - content()->anchoredPosition());
    position += offset;
    // The position now sits at the edge. The offset points back towards the view, so subtracting
    // moves outwards again: with an offset of -100 and a view of 550, RubberDelta is -50 and the
    // content ends 50 past the edge instead of 100.
    if (_movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, _viewBounds.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, _viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // The velocity is kept, so LateUpdate can let the content glide on from the drag's speed.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !content()) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1.0f;  // wheel up moves content down
    if (_vertical && !_horizontal) {
        // With one axis on, the larger of the two deltas drives it, so a sideways wheel still
        // scrolls a vertical view.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content()->anchoredPosition() + delta * _scrollSensitivity;
    // Only Clamped is held at the edge here; Elastic content may pass it and is pulled back in
    // LateUpdate.
    if (_movementType == MovementType::Clamped) position += CalculateOffset(position - content()->anchoredPosition());
    SetContentAnchoredPosition(position);
    _scrolling = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (dt > 0.0f) {
        // While a drag is on, OnDrag alone sets the position.
        if (!_dragging && (offset != Vector2::zero() || _velocity != Vector2::zero())) {
            Vector2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = _velocity[axis];
                    // Wheel input since the last LateUpdate makes the spring three times slower,
                    // so it works less against the scrolling.
                    const float smoothTime = _scrolling ? _elasticity * 3.0f : _elasticity;
                    // The target is the position plus its offset, that is, the edge. SmoothDamp
                    // updates speed as it goes, so the velocity carries over to the next frame.
                    position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime,
                                                       Mathf::Infinity, dt);
                    if (std::fabs(speed) < kStopSpeed) speed = 0.0f;
                    _velocity[axis] = speed;
                } else if (_inertia) {
                    // The rate is the share of speed left after one second, whatever the frame
                    // length: at 0.25, two half-second steps each keep 0.5, which again makes
                    // 0.25.
                    _velocity[axis] *= std::pow(_decelerationRate, dt);
                    if (std::fabs(_velocity[axis]) < kStopSpeed) _velocity[axis] = 0.0f;
                    position[axis] += _velocity[axis] * dt;
                } else {
                    _velocity[axis] = 0.0f;
                }
            }
            if (_movementType == MovementType::Clamped) {
                // The inertia step may have crossed an edge, so the offset is worked out again for
                // the new position.
                offset = CalculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia) {
            // Uses the position stored at the end of an earlier pass, so _prevPosition must not be
            // updated before this. With dt = 0.02 the estimate moves 20% of the way to the new
            // speed, which evens out jerky pointer input.
            const Vector2 follow = (c->anchoredPosition() - _prevPosition) / dt;
            _velocity = Vector2::Lerp(_velocity, follow, dt * kVelocityFollow);
        }
    }
    const Vector2 position = c->anchoredPosition();
    if (!_hasPrev || !(_viewBounds == _prevViewBounds) || !(_contentBounds == _prevContentBounds) ||
        position != _prevPosition) {
        UpdateScrollbars(offset);
        // The first pass only records a starting state and sets the bars; listeners hear of later
        // changes.
        if (_hasPrev) onValueChanged.Invoke(normalizedPosition());
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        _prevPosition = position;
        _hasPrev = true;
    }
    // Cleared last, because the spring above reads it.
    _scrolling = false;
}

float ScrollRect::Normalized(int axis) const {
    UpdateBounds();
    const float content = _contentBounds.size()[axis];
    const float view = _viewBounds.size()[axis];
    // When nothing is hidden there is no range to divide by, so the result is one end or the
    // other.
    if (content <= view) return _viewBounds.min()[axis] > _contentBounds.min()[axis] ? 1.0f : 0.0f;
    // With a view from 0 to 400 and content from -600 to 400, this is 600 / 600 = 1: on the
    // vertical axis 1 is the top and 0 the bottom.
    return (_viewBounds.min()[axis] - _contentBounds.min()[axis]) / (content - view);
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content();
    if (!c) return;
    UpdateBounds();
    const float hidden = _contentBounds.size()[axis] - _viewBounds.size()[axis];
    // With 600 hidden and a view starting at 0, a value of 0.5 puts the content's lower edge at
    // -300. The value is not clamped, so one outside 0..1 goes past the edge.
    const float contentMin = _viewBounds.min()[axis] - value * hidden;
    Vector2 position = c->anchoredPosition();
    const float next = position[axis] + contentMin - _contentBounds.min()[axis];
    // Smaller moves are ignored and leave the velocity as it is.
    if (std::fabs(position[axis] - next) > 0.01f) {
        position[axis] = next;
        c->SetAnchoredPosition(position);
        // Leftover speed would carry the content away from the position just set.
        _velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }
Vector2 ScrollRect::normalizedPosition() const { return {Normalized(0), Normalized(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalized(value.x, 0);
    // SetNormalized refreshes the bounds on entry, so the second axis starts from the result of
    // the first.
    SetNormalized(value.y, 1);
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* bar = horizontalScrollbar()) {
        const float content = _contentBounds.size().x;
        // The handle shows the visible share: a view of 400 over content of 1000 gives 0.4, and
        // being 100 out of bounds shrinks it to 0.3.
        bar->SetSize(content > 0.0f ? Mathf::Clamp01((_viewBounds.size().x - std::fabs(offset.x)) / content) : 1.0f);
        // A notifying set would call back into SetNormalized, which can move the content and zero
        // its velocity.
        bar->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* bar = verticalScrollbar()) {
        const float content = _contentBounds.size().y;
        bar->SetSize(content > 0.0f ? Mathf::Clamp01((_viewBounds.size().y - std::fabs(offset.y)) / content) : 1.0f);
        bar->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

void ScrollRect::LinkScrollbars() {
    // The listener captures this, so its token is kept for UnlinkScrollbars to remove it.
    if (Scrollbar* bar = horizontalScrollbar())
        _horizontalToken = bar->onValueChanged.AddListener([this](float v) { SetHorizontalNormalizedPosition(v); });
    if (Scrollbar* bar = verticalScrollbar())
        _verticalToken = bar->onValueChanged.AddListener([this](float v) { SetVerticalNormalizedPosition(v); });
}

// Uses the bars held at this moment, so it has to run before a bar pointer is replaced.
void ScrollRect::UnlinkScrollbars() {
    if (Scrollbar* bar = horizontalScrollbar()) bar->onValueChanged.RemoveListener(_horizontalToken);
    if (Scrollbar* bar = verticalScrollbar()) bar->onValueChanged.RemoveListener(_verticalToken);
    _horizontalToken = _verticalToken = 0;
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // The token belongs to the old bar, so it is unlinked before the pointer changes. Both bars
    // are then linked again, as unlinking drops both tokens. While inactive, just the pointer is
    // stored and OnEnable links it.
    if (IsActive()) UnlinkScrollbars();
    _horizontalScrollbar = scrollbar;
    if (IsActive()) LinkScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    if (IsActive()) UnlinkScrollbars();
    _verticalScrollbar = scrollbar;
    if (IsActive()) LinkScrollbars();
}

void ScrollRect::OnEnable() { LinkScrollbars(); }

void ScrollRect::OnDisable() {
    UnlinkScrollbars();
    // Without these resets, a drag or glide cut off by disabling would resume on enabling; now
    // OnDrag does nothing until a new OnBeginDrag.
    _dragging = false;
    _scrolling = false;
    _velocity = Vector2::zero();
}

}  // namespace engine

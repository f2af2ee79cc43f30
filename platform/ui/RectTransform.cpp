/*
 * Turns anchors, pivot, anchored position and size into a rect and a Transform position, and reads
 * outside moves of the Transform back. Setters follow one order: pull in an outside move, store
 * the value, invalidate cached rects and mark the layout if it changed, then sync. SyncSelf writes
 * the position and records what it wrote, which is how PullExternalMove later recognises a write
 * by other code. Reads are const but may update the mutable position and cache.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UIBase.h"

namespace engine {

RectTransform::RectTransform() {
    detail::EnsureUISystems();
    detail::EnsureLayoutMarks();
    detail::InvalidateRects();
}

RectTransform::~RectTransform() { detail::InvalidateRects(); }

// The position is read through the accessor, so a pending outside move of the source is included.
// Sync records, cached rect and layout flags start fresh, as they describe the source's state. The
// event hooks are already in place, because the source was constructed first.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      _anchorMin(other._anchorMin),
      _anchorMax(other._anchorMax),
      _pivot(other._pivot),
      _anchoredPosition(other.anchoredPosition()),
      _sizeDelta(other._sizeDelta),
      _copied(true) {
    detail::InvalidateRects();
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    // A root is not kept: its read also keeps a screen canvas fitted to the screen.
    if (_rectStamp == detail::RectStamp() && _rectHierarchy == Transform::hierarchyVersion()) return _rect;
    Vector2 parentSize;
    const RectTransform* parent = parentRect();
    if (parent) {
        parentSize = parent->rect().size();
    } else if (const Canvas* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->drivesItsRect()) {
        // Runs before _sizeDelta is read below, so a size it sets counts in this result.
        canvas->SyncRoot();
    }
    // With anchors 0 to 1, a parent 800 wide and a size delta of -20, the width is 780; a pivot of
    // 0.5 puts the left edge at -390. With both anchors equal, the size delta is the size.
    const Vector2 size = (_anchorMax - _anchorMin) * parentSize + _sizeDelta;
    _rect = Rect(-_pivot * size, size);
    // The stamp is taken after the parent's rect was read, since that read can sync a canvas at
    // the top and move the stamp. Storing 0 makes a root compute again on each read.
    _rectStamp = parent ? detail::RectStamp() : 0;
    _rectHierarchy = Transform::hierarchyVersion();
    return _rect;
}

void RectTransform::SizeChanged() {
    detail::InvalidateRects();
    detail::MarkLayoutDirty(gameObject());
}

// The point, in the parent's local space, that the anchored position is measured from. In a parent
// 800 wide with its pivot at 0.5, an anchor of 0 gives x = -400, and anchors 0 to 1 with a pivot
// of 0.5 give x = 0.
Vector2 RectTransform::ReferencePoint() const {
    const RectTransform* parent = parentRect();
    if (!parent) return Vector2::zero();
    const Rect p = parent->rect();
    const Vector2 at = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return p.position() + p.size() * at;
}

// Another component moved the Transform: the anchored position follows it.
void RectTransform::PullExternalMove() const {
    const Transform& t = transform();
    if (!_synced) {
        // First use: an object code already placed keeps its place; a fresh one or a copy takes
        // its layout values.
        const Vector3 local = t.localPosition();
        if (!_copied && !local.Equals(Vector3::zero())) _anchoredPosition = Vector2(local.x, local.y) - ReferencePoint();
        return;
    }
    // An unchanged version means nothing was written since the last sync, which keeps this cheap
    // enough to run before every read.
    if (t.version() == _syncedVersion) return;
    const Vector3 local = t.localPosition();
    const Vector2 xy(local.x, local.y);
    // A write of the unchanged value counts too where the point it is anchored to has moved (a new
    // parent with another rect, the world position kept); a parent change alone keeps the layout.
    if (!local.Equals(_syncedLocal) ||
        (t.positionWrites() != _syncedWrites && !(ReferencePoint() + _anchoredPosition).Equals(xy)))
        _anchoredPosition = xy - ReferencePoint();
    _syncedVersion = t.version();
    _syncedLocal = local;
    _syncedWrites = t.positionWrites();
}

// The pull comes first, or an outside move would be overwritten with the old layout position. The
// local z is carried over, as the layout has no say in it.
void RectTransform::SyncSelf() const {
    PullExternalMove();
    Transform& t = transform();
    if (!_synced) t.SetObserved(true);
    const Vector2 xy = ReferencePoint() + _anchoredPosition;
    const Vector3 want(xy.x, xy.y, t.localPosition().z);
    if (!t.localPosition().Equals(want)) t.SetLocalPosition(want);
    _synced = true;
    // Read after the write above, so that our own write is not taken for an outside move next
    // time.
    _syncedVersion = t.version();
    _syncedLocal = want;
    _syncedWrites = t.positionWrites();
}

// Follows direct RectTransform children; a plain Transform in between ends that branch.
void RectTransform::SyncTree() const {
    SyncSelf();
    for (Transform* child : transform().children())
        if (const RectTransform* rt = child->gameObject().GetComponent<RectTransform>()) rt->SyncTree();
}

void RectTransform::SyncChain() const {
    std::vector<const RectTransform*> chain{this};
    for (const RectTransform* p = parentRect(); p; p = p->parentRect()) chain.push_back(p);
    if (const Canvas* canvas = chain.back()->gameObject().GetComponent<Canvas>(); canvas && canvas->drivesItsRect())
        canvas->SyncRoot();
    // The chain was built from this object upwards, so it is walked backwards to write the topmost
    // Transform first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncSelf();
}

Vector2 RectTransform::anchoredPosition() const {
    PullExternalMove();
    return _anchoredPosition;
}

// The size stays the same, so cached rects stay valid and the children need no sync; only a group
// on the parent is marked.
void RectTransform::SetAnchoredPosition(Vector2 value) {
    PullExternalMove();
    const bool moved = !_anchoredPosition.Equals(value);
    _anchoredPosition = value;
    SyncSelf();
    if (moved) detail::MarkParentLayoutDirty(gameObject());
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 p = anchoredPosition();
    return {p.x, p.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    SetAnchoredPosition(Vector2(value.x, value.y));
    const Vector3 local = transform().localPosition();
    if (local.z != value.z) {
        transform().SetLocalPosition({local.x, local.y, value.z});
        // Records the z write as our own, so the next pull does not treat it as an outside move.
        SyncSelf();
    }
}

// The pull must use the old anchors, because an outside position is converted with the reference
// point they give. The anchored position is kept, so the object itself shifts with its anchors.
// Children are synced too, as their reference points depend on this rect.
void RectTransform::SetAnchorMin(Vector2 value) {
    PullExternalMove();
    const bool changed = !_anchorMin.Equals(value);
    _anchorMin = value;
    if (changed) SizeChanged();
    SyncTree();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    PullExternalMove();
    const bool changed = !_anchorMax.Equals(value);
    _anchorMax = value;
    if (changed) SizeChanged();
    SyncTree();
}

// Sets both anchors with one invalidation and one walk of the tree.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    PullExternalMove();
    const bool changed = !_anchorMin.Equals(min) || !_anchorMax.Equals(max);
    _anchorMin = min;
    _anchorMax = max;
    if (changed) SizeChanged();
    SyncTree();
}

void RectTransform::SetPivot(Vector2 value) {
    PullExternalMove();
    const bool changed = !_pivot.Equals(value);
    _pivot = value;
    if (changed) SizeChanged();
    SyncTree();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    PullExternalMove();
    const bool changed = !_sizeDelta.Equals(value);
    _sizeDelta = value;
    if (changed) SizeChanged();
    SyncTree();
}

// At position 0 with size delta 100 and pivot 0.5, the offsets are -50 and 50.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - _sizeDelta * _pivot; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + _sizeDelta * (Vector2::one() - _pivot); }

// Moves one corner and keeps the opposite one. From offsets -50 and 50 with pivot 0.5, setting -30
// gives an offset of 20, a size delta of 80 and a position of 10, so the upper offset is still 10
// + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    if (!offset.Equals(Vector2::zero())) SizeChanged();
    _sizeDelta -= offset;
    SetAnchoredPosition(anchoredPosition() + offset * (Vector2::one() - _pivot));
    SyncTree();
}

// The mirror case: raising the upper offset from 50 to 70 gives size delta 120 and position 10,
// and the lower offset stays at 10 - 60 = -50.
void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    if (!offset.Equals(Vector2::zero())) SizeChanged();
    _sizeDelta += offset;
    SetAnchoredPosition(anchoredPosition() + offset * _pivot);
    SyncTree();
}

// Solves the size formula of rect() for the size delta: 600 wide in a parent of 800 with anchors 0
// to 1 needs -200. Without a parent rect the delta is the size itself.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const RectTransform* parent = parentRect();
    const float parentSize = parent ? parent->rect().size()[i] : 0.0f;
    Vector2 delta = _sizeDelta;
    delta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

// Pins both anchors of one axis to the chosen edge and leaves the other axis alone. With inset 10,
// size 100 and pivot 0.5, the position is 60 from the left edge, or -60 from the right.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    // Must come before the fields are written, since a pull may replace the anchored position.
    PullExternalMove();
    const float position = end ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    const bool resized = _anchorMin[axis] != anchor || _anchorMax[axis] != anchor || _sizeDelta[axis] != size;
    const bool moved = _anchoredPosition[axis] != position;
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = size;
    _anchoredPosition[axis] = position;
    if (resized) SizeChanged();
    if (moved) detail::MarkParentLayoutDirty(gameObject());
    SyncTree();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

// The chain is synced first because TransformPoint goes by the Transforms, which may lag behind
// the layout values.
std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    SyncChain();
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) c = transform().TransformPoint(c);
    return corners;
}

// The caller's array must have room for four corners.
void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const auto all = GetWorldCorners();
    for (size_t i = 0; i < 4; ++i) corners[i] = all[i];
}

}  // namespace engine

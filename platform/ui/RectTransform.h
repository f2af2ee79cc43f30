#pragma once
// A UI object's rectangle, laid out in its parent's rectangle by anchors, pivot, anchored position
// and size. It sits beside the object's Transform and keeps the Transform's local position in step:
// every change writes it, and a position written through the Transform by other code is read back
// into the anchored position (so is a position the object had before it got its RectTransform).
// Rect is computed on read up the parent chain and kept until a rect value or a parent changes
// anywhere (a stamp every rect checks); world corners bring the chain's Transforms in step first.
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

class GameObject;
namespace detail {
void MarkLayoutDirty(const GameObject& go);
}

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();
    // A copy keeps the layout values and writes its own Transform on first use.
    RectTransform(const RectTransform& other);
    ~RectTransform() override;

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    // Both anchors at one point.
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // In local space, relative to the pivot.
    Rect rect() const;
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 corners[4]) const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's RectTransform, or null under a plain Transform (which lays out as a zero rect).
    RectTransform* parentRect() const;

    // Writes the Transform's local position from the layout values, for this object and the
    // RectTransforms beneath it. The UI calls it after every change; the frame calls it for all.
    void SyncTree() const;
    // Brings every RectTransform from the topmost above this one down to this one in step, so
    // Transform-based world reads are right.
    void SyncChain() const;

private:
    friend class LayoutRebuilder;
    friend void detail::MarkLayoutDirty(const GameObject& go);
    Vector2 ReferencePoint() const;
    // A rect value changed: every cached rect is stale and the layout reruns here.
    void SizeChanged();
    void PullExternalMove() const;
    void SyncSelf() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    mutable Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
    // What was last written to the Transform, to tell our writes from other code's.
    bool _copied = false;
    mutable bool _synced = false;
    mutable uint64_t _syncedVersion = 0;
    mutable Vector3 _syncedLocal;
    mutable uint64_t _syncedWrites = 0;
    // The rect as last computed, and the stamps it was computed under.
    mutable Rect _rect;
    mutable uint64_t _rectStamp = 0;
    mutable uint64_t _rectHierarchy = 0;
    // Queued for the layout step, or a root it rebuilds this frame.
    bool _layoutQueued = false;
    bool _layoutRoot = false;
};

}  // namespace engine

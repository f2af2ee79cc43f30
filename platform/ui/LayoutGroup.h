#pragma once
// The base of the layout groups: they place their active children (those not ignoring layout) in
// the layout step, after LateUpdate, and report their own sizes to the level above.
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIBase.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public UIBase, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; MarkLayoutDirty(); }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; MarkLayoutDirty(); }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }

protected:
    // Active children with a RectTransform that do not ignore layout, in sibling order.
    std::vector<RectTransform*> rectChildren() const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top-left edge on that axis and places it pos from it.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    float totalMin(int axis) const { return _totalMin[axis]; }
    float totalPreferred(int axis) const { return _totalPreferred[axis]; }
    float totalFlexible(int axis) const { return _totalFlexible[axis]; }

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    Vector2 _totalMin, _totalPreferred, _totalFlexible;
};

}  // namespace engine

/*
 * One base class holds the settings and the shared measuring and placing code, and the row and
 * column classes only choose the direction. Setters mark the layout dirty and leave the rects
 * alone until the layout is next worked out.
 */
#pragma once
// Rows and columns: children side by side with spacing and padding, aligned in the spare room;
// control flags let the group set the children's sizes, force-expand flags share out spare room.
#include "platform/ui/LayoutGroup.h"

namespace engine {

class RectTransform;

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; MarkLayoutDirty(); }
    bool childForceExpandWidth() const { return _forceExpand[0]; }
    void SetChildForceExpandWidth(bool value) { _forceExpand[0] = value; MarkLayoutDirty(); }
    bool childForceExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpandHeight(bool value) { _forceExpand[1] = value; MarkLayoutDirty(); }
    bool childControlWidth() const { return _control[0]; }
    void SetChildControlWidth(bool value) { _control[0] = value; MarkLayoutDirty(); }
    bool childControlHeight() const { return _control[1]; }
    void SetChildControlHeight(bool value) { _control[1] = value; MarkLayoutDirty(); }
    bool reverseArrangement() const { return _reverse; }
    void SetReverseArrangement(bool value) { _reverse = value; MarkLayoutDirty(); }

protected:
    // Here axis is 0 for width and 1 for height, while isVertical tells the direction of the line.
    // The two are independent: a column handles its width with axis 0 and isVertical true.
    void CalcAlongAxis(int axis, bool isVertical);
    // Needs the totals that CalcAlongAxis stored for the same axis.
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
    float _spacing = 0.0f;
    // Indexed by axis, width first. Expanding gives a child a flexible size of at least 1.
    bool _forceExpand[2] = {true, true};
    // When false for an axis, children keep their own size there and are only moved.
    bool _control[2] = {true, true};
    bool _reverse = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace engine

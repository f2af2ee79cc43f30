/*
 * Lays children out in a line for both rows and columns, with one algorithm that is told the
 * direction and the axis. CalcAlongAxis gathers the children's sizes into totals for an axis, and
 * SetChildrenAlongAxis later reads those totals to share out the real size, so measuring must come
 * first on each axis. Along the line sizes add up; across it the largest child decides.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
float Padding(const RectOffset& p, int axis) { return static_cast<float>(axis == 0 ? p.horizontal() : p.vertical()); }
float Leading(const RectOffset& p, int axis) { return static_cast<float>(axis == 0 ? p.left : p.top); }
}  // namespace

// A child whose size the group does not control offers its present size as both minimum and
// preferred. Force-expand then raises flexible to at least 1 even for such a child: its slot
// grows, while the child keeps its size and is aligned inside the slot.
void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    if (!_control[axis]) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (_forceExpand[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = Padding(this->padding(), axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    // True when the axis runs across the line: the width of a column or the height of a row.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after each child, but there is none after the last. Without
    // children nothing was added, so nothing comes off.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform().rect().size()[axis];
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    auto children = rectChildren();
    // The list is a copy, so this changes the placing order and not the hierarchy. Measuring can
    // ignore the flag, as sums and maxima do not depend on order.
    if (_reverse) std::reverse(children.begin(), children.end());
    if (alongOtherAxis) {
        const float inner = size - Padding(padding(), axis);
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, min, preferred, flexible);
            // A flexible child may fill the inner room, others stop at their preferred size, and
            // none goes below its minimum even if it then overflows. With size 200, padding 20 and
            // preferred 100, the result is 180 if flexible, else 100.
            const float required = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (_control[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // Aligns the unchanged child in its slot: a child of 40 in a slot of 100 with
                // alignment 0.5 moves by 30.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = Leading(padding(), axis);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totalPreferred(axis);
    if (surplus > 0.0f) {
        if (totalFlexible(axis) == 0.0f) {
            // With no flexible child to take the surplus, the whole line is shifted by the
            // alignment. GetStartOffset adds the padding itself, so it is taken off the total
            // here.
            pos = GetStartOffset(axis, totalPreferred(axis) - Padding(padding(), axis));
        } else if (totalFlexible(axis) > 0.0f) {
            // Surplus per unit of flexibility: size 400, preferred 300 and total flexible 2 give
            // 50, so a child with flexible 1 grows by 50.
            flexibleMultiplier = surplus / totalFlexible(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // How far all children move from minimum to preferred: totals of 100 and 300 in a size of 200
    // give 0.5. Below the total minimum it stays 0 and the line overruns the rect. The test avoids
    // a division by zero.
    if (totalMin(axis) != totalPreferred(axis))
        minMaxLerp = Mathf::Clamp01((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (_control[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        pos += childSize + _spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() { CalcAlongAxis(0, false); }
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() { CalcAlongAxis(0, true); }
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace engine

/*
 * Gives the concrete layout groups their common tools: the list of children that take part,
 * storage for the totals per axis, and the arithmetic that turns alignment and padding into
 * positions. Derived groups store totals in the measuring step and place children through
 * SetChildAlongAxis.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

// One enabled component asking to be ignored is enough; disabled behaviours have no say.
bool IgnoresLayout(const GameObject& go) {
    bool ignores = false;
    go.ForEachComponent<const ILayoutIgnorer>([&](const ILayoutIgnorer* ignorer, Component& c) {
        if (c.isBehaviour() && !static_cast<const Behaviour&>(c).enabled()) return;
        if (ignorer->ignoreLayout()) ignores = true;
    });
    return ignores;
}

float Padding(const RectOffset& p, int axis) { return static_cast<float>(axis == 0 ? p.horizontal() : p.vertical()); }
float Leading(const RectOffset& p, int axis) { return static_cast<float>(axis == 0 ? p.left : p.top); }

}  // namespace

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        // An object marked for destruction may still be among the children, so it is left out
        // here.
        if (!go.activeInHierarchy() || go.IsMarkedForDestroy()) continue;
        RectTransform* rt = go.GetComponent<RectTransform>();
        if (rt && !IgnoresLayout(go)) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(_childAlignment);
    // Splits the value into column and row of a three-wide table: 5 gives 5 % 3 = 2, so 1.0
    // across, and 5 / 3 = 1, so 0.5 down.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + Padding(_padding, axis);
    const float available = rectTransform().rect().size()[axis];
    // With size 200, padding of 10 on both sides and content of 80, the spare 100 at alignment 0.5
    // gives 10 + 50 = 60. Content too large makes the spare room negative and can move the start
    // before the padding.
    return Leading(_padding, axis) + (available - required) * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Positions on axis 1 count downwards from the parent's top edge.
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine

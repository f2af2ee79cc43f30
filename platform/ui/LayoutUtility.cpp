/*
 * Works out one layout size for an object by polling its active layout elements through a getter,
 * one per size and axis. The public methods pick the getter for axis 0 (width) or the height
 * otherwise, and Property settles which answer counts.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"

namespace engine {

namespace {

// With 50 and 80 at priority 0 the result is 80. An element at priority 1 answering 30 then
// replaces it, though smaller; answering -1, it is passed over before best is raised, so 80
// stands. With no usable answer the fallback is returned.
template <class Getter>
float Property(const RectTransform& rect, Getter get, float fallback) {
    float value = fallback;
    int best = INT_MIN;
    rect.gameObject().ForEachComponent<const ILayoutElement>([&](const ILayoutElement* element, Component& c) {
        if (c.isBehaviour() && !static_cast<const Behaviour&>(c).isActiveAndEnabled()) return;
        const int priority = element->layoutPriority();
        if (priority < best) return;
        const float v = get(*element);
        if (v < 0.0f) return;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    });
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

// A minimum of 120 with a preferred size of 80 gives 120.
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                                      : Property(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine

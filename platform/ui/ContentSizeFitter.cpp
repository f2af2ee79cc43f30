/*
 * Resizes the rect along one axis to its layout's minimum or preferred size.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = _fit[axis];
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rt = rectTransform();
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    // The cast relies on Axis numbering horizontal 0 and vertical 1, as _fit does.
    rt.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine

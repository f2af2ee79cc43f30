/*
 * Both hit tests accept every point while the mask is inactive or disabled, without computing its
 * rectangle; otherwise the point must lie inside the mask's own rectangle.
 */
#include "platform/ui/Mask.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    return !isActiveAndEnabled() ||
           RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    return !isActiveAndEnabled() ||
           RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

}  // namespace engine

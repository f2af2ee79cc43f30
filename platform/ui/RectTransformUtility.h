#pragma once
// Screen and rect conversions. A null camera means a screen-overlay canvas: world units are screen
// pixels and the view looks along +Z.
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    // False when the view runs parallel to the rect's plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);

    // Where a null camera's rays start: far enough behind any UI plane.
    static constexpr float kOverlayRayDepth = 10000.0f;
};

}  // namespace engine

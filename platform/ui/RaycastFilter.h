#pragma once
// A component that can refuse a pointer hit on the graphics at or below it: canvas groups (not
// blocking raycasts) and masks (outside their rect).
#include "platform/math/Vector2.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine

#pragma once
// Cameras belong to the render module, which comes after the UI in the build. It installs these
// conversions at start-up; until then (and for a null camera) the UI treats screen pixels as world
// units, as a screen-overlay canvas does.
#include <functional>

#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

class Camera;
class Component;

struct CameraBridge {
    std::function<Vector3(const Camera& camera, Vector3 world)> worldToScreenPoint;
    std::function<Ray(const Camera& camera, Vector2 screen)> screenPointToRay;
    std::function<const Camera*()> mainCamera;
    // A component known to be a Camera, as a Camera.
    std::function<const Camera*(const Component& component)> asCamera;

    static void Install(CameraBridge bridge);
    static const CameraBridge* installed();
};

}  // namespace engine

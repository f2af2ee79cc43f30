/*
 * Converts screen points into rays, plane hits and rect-local points, and world points back into
 * screen points. The queries stack: the containment test asks for a local point, which asks for a
 * world point, which casts a ray at the rect's plane, and a failure at any level comes back as
 * false. Camera work goes through the installed CameraBridge; without a camera or the bridge
 * function needed, world x and y are taken as screen pixels.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/core/Transform.h"
#include "platform/math/Plane.h"
#include "platform/ui/CameraBridge.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
// A camera alone is not enough: with no bridge or no ray function installed it is handled like a
// null camera.
bool ThroughCamera(const Camera* camera) {
    const CameraBridge* bridge = CameraBridge::installed();
    return camera && bridge && bridge->screenPointToRay;
}
}  // namespace

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (ThroughCamera(camera)) return CameraBridge::installed()->screenPointToRay(*camera, screenPoint);
    return Ray(Vector3(screenPoint.x, screenPoint.y, -kOverlayRayDepth), Vector3::forward());
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    const CameraBridge* bridge = CameraBridge::installed();
    if (camera && bridge && bridge->worldToScreenPoint) {
        const Vector3 p = bridge->worldToScreenPoint(*camera, worldPoint);
        return {p.x, p.y};
    }
    return {worldPoint.x, worldPoint.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    rect.SyncChain();
    const Transform& t = rect.transform();
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Plane plane(t.rotation() * Vector3::back(), t.position());
    float enter = 0.0f;
    const bool ahead = plane.Raycast(ray, enter);
    // Parallel reads as 0 with false; an overlay plane behind the ray's start still counts.
    if (!ahead && (ThroughCamera(camera) || enter == 0.0f)) return false;
    // For an overlay rect facing the view at z = 50, enter is 10050; at z = -10020 it is -20, and
    // the point is found by stepping back from the ray's start.
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // A rectangle scaled flat (a button growing in from scale 0) covers no point: it has no inverse.
    const Vector3 scale = rect.transform().lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    const Vector3 local = rect.transform().InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // Testing in the rect's own space lets a rotated or scaled rect be compared as a plain
    // axis-aligned one.
    return rect.rect().Contains(local);
}

}  // namespace engine

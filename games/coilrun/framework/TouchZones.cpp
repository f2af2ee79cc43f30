/*
 * Decides whether a screen point lies in a zone and works out the pixel rectangles needed for
 * that. A query enters at ContainsScreenPoint, which picks the camera, and goes on to the
 * _ContainsScreenPoint of the zone's kind. For a screen rectangle the numbers are turned into
 * pixels first and docked second, because docking combines them with viewport edges that are in
 * pixels. The camera overloads of the screen utilities only pass pixelRect on to the viewport
 * overloads, so the arithmetic exists once.
 */
#include "games/coilrun/framework/TouchZones.h"

#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace skorvel::OruButton {

using engine::Rect;

// --- screen units ----------------------------------------------------------------------------------

float ScreenScalarUtility::GetScreenDistanceInPixel(float value, EScreenScalarUnit unit,
                                                    EScreenScalarUseOrientation orientation, const Rect& viewport) {
    const float w = viewport.width, h = viewport.height;
    const auto percent = [value](float dimension) { return (dimension * value) * mc_fPercentInspectorUnit; };
    switch (unit) {
        case EScreenScalarUnit::Pixel: return value;
        case EScreenScalarUnit::ScreenPercent:
            // This unit alone depends on the axis: 10 percent of a 1920 by 1080 viewport is 192
            // for Width and 108 for Height. The other percent units ignore orientation.
            if (orientation == EScreenScalarUseOrientation::Width) return percent(w);
            if (orientation == EScreenScalarUseOrientation::Height) return percent(h);
            return 0.0f;
        case EScreenScalarUnit::ScreenHeightPercent: return percent(h);
        case EScreenScalarUnit::ScreenWidthPercent: return percent(w);
        // On a 1080 by 1920 viewport a value of 10 gives 192 here and 108 for the min unit, and
        // turning the screen to landscape changes neither.
        case EScreenScalarUnit::ScreenMaxDimensionPercent: return percent(h > w ? h : w);
        case EScreenScalarUnit::ScreenMinDimensionPercent: return percent(h < w ? h : w);
    }
    // Reached only by a number outside the enum.
    return 0.0f;
}

float ScreenScalarUtility::GetScreenDistanceInPixel(float value, EScreenScalarUnit unit,
                                                    EScreenScalarUseOrientation orientation,
                                                    const engine::Camera& camera) {
    return GetScreenDistanceInPixel(value, unit, orientation, camera.pixelRect());
}

float ScreenScalarUtility::GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                           EScreenScalarUseOrientation orientation,
                                                           EScreenDocking docking, const Rect& viewport) {
    return ScreenDockingUtility::ComputeDockedScreenPoint(GetScreenDistanceInPixel(value, unit, orientation, viewport),
                                                          orientation, docking, viewport);
}

float ScreenScalarUtility::GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                           EScreenScalarUseOrientation orientation,
                                                           EScreenDocking docking, const engine::Camera& camera) {
    return GetScreenPointCoordinateInPixel(value, unit, orientation, docking, camera.pixelRect());
}

bool ScreenScalarUtility::IsUnitInPercent(EScreenScalarUnit unit) {
    const int u = static_cast<int>(unit);
    // Tests the enum's numbers, Pixel being 0, so a percent unit added after 5 needs this range
    // widened.
    return u >= 1 && u <= 5;
}

float ScreenDockingUtility::ComputeDockedScreenPoint(float offset, EScreenScalarUseOrientation orientation,
                                                     EScreenDocking docking, const Rect& viewport) {
    // With x running from 0 to 1920 and an offset of 100, right docking gives 1820, left 100 and
    // centre 1060. A positive offset thus goes inwards from an edge, but right or up from the
    // centre, opposite to the rectangle version below.
    if (orientation == EScreenScalarUseOrientation::Width) {
        if (RightDocking(docking)) return viewport.xMax() - offset;
        if (LeftDocking(docking)) return viewport.xMin() + offset;
        if (CenterDocking(docking)) return viewport.center().x + offset;
    } else if (orientation == EScreenScalarUseOrientation::Height) {
        if (BottomDocking(docking)) return viewport.yMin() + offset;
        if (TopDocking(docking)) return viewport.yMax() - offset;
        if (CenterDocking(docking)) return viewport.center().y + offset;
    }
    return 0.0f;
}

// For the corners the local x and y are gaps inwards from the docked edges; for the centre they
// move the rectangle towards the bottom left.
Rect ScreenDockingUtility::ComputeDockedScreenRectangle(const Rect& local, EScreenDocking docking, const Rect& viewport) {
    Rect r(0.0f, 0.0f, local.width, local.height);
    const int d = static_cast<int>(docking);
    // An unknown docking leaves the rectangle at 0, 0 with its size; without this check it would
    // fall through to the last branches and be centred.
    if (d < 0 || d > 4) return r;
    // r.x is the left edge, so right docking has to subtract local.xMax(), which includes the
    // width. In a viewport 1920 wide, x 20 and width 100 give 1920 - 120 = 1800, which puts the
    // right edge at 1900, 20 in from the border. Centred, they give 960 - 70 = 890, with the
    // middle at 940.
    if (RightDocking(docking))
        r.x = viewport.xMax() - local.xMax();
    else if (LeftDocking(docking))
        r.x = viewport.xMin() + local.x;
    else
        r.x = viewport.center().x - local.center().x;
    // The top edge is yMax. With a viewport 1080 high, y 10 and height 50, top docking gives 1080
    // - 60 = 1020 and leaves a gap of 10 above.
    if (BottomDocking(docking))
        r.y = viewport.yMin() + local.y;
    else if (TopDocking(docking))
        r.y = viewport.yMax() - local.yMax();
    else
        r.y = viewport.center().y - local.center().y;
    return r;
}

Rect ScreenRectangleUtility::GetLocalScreenRectangleInPixel(const Rect& r, EScreenScalarUnit unit, const Rect& viewport) {
    using O = EScreenScalarUseOrientation;
    // x and width are measured along Width, y and height along Height. On a 1920 by 1080 viewport
    // a 10 by 10 rectangle becomes 192 by 108 in ScreenPercent, but stays square at 108 by 108 in
    // ScreenHeightPercent.
    return {ScreenScalarUtility::GetScreenDistanceInPixel(r.x, unit, O::Width, viewport),
            ScreenScalarUtility::GetScreenDistanceInPixel(r.y, unit, O::Height, viewport),
            ScreenScalarUtility::GetScreenDistanceInPixel(r.width, unit, O::Width, viewport),
            ScreenScalarUtility::GetScreenDistanceInPixel(r.height, unit, O::Height, viewport)};
}

Rect ScreenRectangleUtility::GetScreenRectangleInPixel(const Rect& r, EScreenScalarUnit unit, EScreenDocking docking,
                                                       const Rect& viewport) {
    return ScreenDockingUtility::ComputeDockedScreenRectangle(GetLocalScreenRectangleInPixel(r, unit, viewport), docking,
                                                              viewport);
}

Rect ScreenRectangleUtility::GetLocalScreenRectangleInPixel(const Rect& r, EScreenScalarUnit unit,
                                                            const engine::Camera& camera) {
    return GetLocalScreenRectangleInPixel(r, unit, camera.pixelRect());
}

Rect ScreenRectangleUtility::GetScreenRectangleInPixel(const Rect& r, EScreenScalarUnit unit, EScreenDocking docking,
                                                       const engine::Camera& camera) {
    return GetScreenRectangleInPixel(r, unit, docking, camera.pixelRect());
}

Rect ScreenRectangle::GetLocalScreenRectangleInPixel(const engine::Camera& camera) const {
    // t is passed on as the unit of all four numbers; docking plays no part in the local form.
    return ScreenRectangleUtility::GetLocalScreenRectangleInPixel(rectangle, t, camera);
}
Rect ScreenRectangle::GetLocalScreenRectangleInPixel(const Rect& viewport) const {
    return ScreenRectangleUtility::GetLocalScreenRectangleInPixel(rectangle, t, viewport);
}
Rect ScreenRectangle::GetScreenRectangleInPixel(const engine::Camera& camera) const {
    return ScreenRectangleUtility::GetScreenRectangleInPixel(rectangle, t, docking, camera);
}
Rect ScreenRectangle::GetScreenRectangleInPixel(const Rect& viewport) const {
    return ScreenRectangleUtility::GetScreenRectangleInPixel(rectangle, t, docking, viewport);
}

std::vector<engine::Vector3> GizmoUtility::DrawScreenRectangleGizmo(const Rect& r, engine::Color,
                                                                   const engine::Camera* camera) {
    if (!camera) return {};
    // A thousandth of the way from the near to the far plane, for instance 2 with planes at 1 and
    // 1001. Corners exactly on the near plane could be clipped.
    const float depth =
        camera->nearClipPlane() + (camera->farClipPlane() - camera->nearClipPlane()) * 0.001f;
    return {camera->ScreenToWorldPoint({r.xMin(), r.yMin(), depth}), camera->ScreenToWorldPoint({r.xMin(), r.yMax(), depth}),
            camera->ScreenToWorldPoint({r.xMax(), r.yMax(), depth}), camera->ScreenToWorldPoint({r.xMax(), r.yMin(), depth})};
}

// --- zones -----------------------------------------------------------------------------------------

engine::Camera* TouchZoneBase::GetCamera() const {
    // The zone's own camera wins. The main camera is the fallback and may itself be null, which
    // ContainsScreenPoint checks.
    if (engine::Camera* c = cameraComponent.Get()) return c;
    return engine::Camera::main();
}

bool TouchZoneBase::ContainsScreenPoint(engine::Vector2 screenPoint) const {
    const engine::Camera* camera = GetCamera();
    return camera && _ContainsScreenPoint(screenPoint, *camera);
}

bool TouchZone_Collider2D::_ContainsScreenPoint(engine::Vector2 p, const engine::Camera& camera) const {
    const engine::Collider2D* collider = collider2DComponent.Get();
    if (!collider) return false;
    engine::Vector2 world;
    // A missing collider or a failed projection returns false before invertZone is applied, so an
    // inverted zone does not claim such points.
    if (!Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(collider->transform(), camera, p, world)) return false;
    // The comparison works as an exclusive or: a hit counts when invertZone is false, a miss when
    // it is true.
    return collider->OverlapPoint(world) != invertZone;
}

bool TouchZone_RectTransform::_ContainsScreenPoint(engine::Vector2 p, const engine::Camera& camera) const {
    const engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return false;
    return engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, p, &camera) != invertZone;
}

bool TouchZone_RectangleShape::_ContainsScreenPoint(engine::Vector2 p, const engine::Camera& camera) const {
    const RectangleShape* shape = rectangleShape.Get();
    if (!shape) return false;
    return shape->Contains(camera, p) != invertZone;
}

bool TouchZone_RectangleShape::Project(engine::Vector2 p, engine::Vector3& world) const {
    const RectangleShape* shape = rectangleShape.Get();
    const engine::Camera* camera = GetCamera();
    return shape && camera && shape->Project(*camera, p, world);
}

Rect TouchZone_ScreenRectangle::GetScreenRectangle(const engine::Camera& camera) const {
    if (!screenRectangle) return {};
    return screenRectangle->GetScreenRectangleInPixel(camera);
}

bool TouchZone_ScreenRectangle::_ContainsScreenPoint(engine::Vector2 p, const engine::Camera& camera) const {
    const Rect r = GetScreenRectangle(camera);
    // The left and bottom edges are inside, the right and top ones outside, so rectangles that
    // share an edge do not both claim a point on it. With x 1800 and width 100, 1800 is in and
    // 1900 is out. A zero or negative size contains nothing.
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

void TouchZone_ScreenRectangle::DisplayGizmos(const engine::Camera& camera) const {
    (void)GizmoUtility::DrawScreenRectangleGizmo(GetScreenRectangle(camera), gizmoColor, &camera);
}

bool TouchZone_TransformedPolygon::_ContainsScreenPoint(engine::Vector2 p, const engine::Camera& camera) const {
    return polygon.ContainsAsConvex(p, camera);
}

bool TouchZone_TransformedRectangle::_ContainsScreenPoint(engine::Vector2 p, const engine::Camera& camera) const {
    return rectangle.Contains(transform(), camera, p);
}

}  // namespace skorvel::OruButton

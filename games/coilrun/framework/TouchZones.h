/*
 * TouchZoneBase splits a query in two: a non-virtual call finds the camera and gives up when there
 * is none, then a virtual one does the test with that camera. The kinds that wrap another
 * component keep a Ref to it and can be inverted; the others hold their shape by value and have no
 * such flag. A ScreenRectangle stores raw numbers with a unit and a docking, and they are
 * converted anew at each query from the camera's current viewport, so a changed screen size needs
 * no update call.
 */
#pragma once
// Touch zones answer one question for a touch controller: is this screen point (pixels) inside?
// Each kind maps the point differently: onto a 2D collider, a UI rectangle, a transformed rectangle
// or polygon, or a rectangle given in screen units and docked to a corner or the centre of the
// camera's viewport. The screen-unit utilities belong with the last kind.
#include <optional>
#include <vector>

#include "games/coilrun/framework/TransformedShapes.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace engine {
class Camera;
class Collider2D;
class RectTransform;
}  // namespace engine

namespace skorvel::OruButton {

enum class EScreenScalarUnit {
    Pixel = 0,
    ScreenPercent = 1,
    ScreenHeightPercent = 2,
    ScreenWidthPercent = 3,
    ScreenMaxDimensionPercent = 4,
    ScreenMinDimensionPercent = 5
};
// ComputeDockedScreenRectangle checks the number against 0 to 4 before it docks, so a new entry
// needs that check extended.
enum class EScreenDocking { BottomLeft = 0, BottomRight = 1, TopLeft = 2, TopRight = 3, Center = 4 };
enum class EScreenScalarUseOrientation { Height = 0, Width = 1 };

class ScreenScalarUtility {
public:
    // Percent values are written on a scale of 0 to 100, so 25 times this gives the fraction 0.25.
    static constexpr float mc_fPercentInspectorUnit = 0.01f;
    static float GetScreenDistanceInPixel(float value, EScreenScalarUnit unit, EScreenScalarUseOrientation orientation,
                                          const engine::Rect& viewport);
    static float GetScreenDistanceInPixel(float value, EScreenScalarUnit unit, EScreenScalarUseOrientation orientation,
                                          const engine::Camera& camera);
    // Gives a position, where GetScreenDistanceInPixel gives a length: it takes that length and
    // measures it from the docked edge or the centre, viewport origin included.
    static float GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                 EScreenScalarUseOrientation orientation, EScreenDocking docking,
                                                 const engine::Rect& viewport);
    static float GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                 EScreenScalarUseOrientation orientation, EScreenDocking docking,
                                                 const engine::Camera& camera);
    static bool IsUnitInPercent(EScreenScalarUnit a_eUnit);
    static float ConvertPercentFromDecimalToInspectorUnit(float x) { return x * mc_fPercentInspectorUnit; }
};

class ScreenDockingUtility {
public:
    // A corner passes one horizontal and one vertical test, the centre only CenterDocking.
    // BottomRight, for example, satisfies RightDocking and BottomDocking, which lets each axis be
    // docked by itself.
    static bool LeftDocking(EScreenDocking d) { return d == EScreenDocking::BottomLeft || d == EScreenDocking::TopLeft; }
    static bool RightDocking(EScreenDocking d) { return d == EScreenDocking::BottomRight || d == EScreenDocking::TopRight; }
    static bool BottomDocking(EScreenDocking d) { return d == EScreenDocking::BottomLeft || d == EScreenDocking::BottomRight; }
    static bool TopDocking(EScreenDocking d) { return d == EScreenDocking::TopLeft || d == EScreenDocking::TopRight; }
    static bool CenterDocking(EScreenDocking d) { return d == EScreenDocking::Center; }
    static float ComputeDockedScreenPoint(float offset, EScreenScalarUseOrientation orientation, EScreenDocking docking,
                                          const engine::Rect& viewport);
    // Expects local in pixels already. Only the position changes; width and height come back as
    // given.
    static engine::Rect ComputeDockedScreenRectangle(const engine::Rect& local, EScreenDocking docking,
                                                     const engine::Rect& viewport);
};

class ScreenRectangleUtility {
public:
    // Local means converted to pixels but not yet docked, so x and y are still offsets.
    // GetScreenRectangleInPixel feeds this result to the docking step.
    static engine::Rect GetLocalScreenRectangleInPixel(const engine::Rect& rectangle, EScreenScalarUnit unit,
                                                       const engine::Rect& viewport);
    static engine::Rect GetScreenRectangleInPixel(const engine::Rect& rectangle, EScreenScalarUnit unit,
                                                  EScreenDocking docking, const engine::Rect& viewport);
    static engine::Rect GetLocalScreenRectangleInPixel(const engine::Rect& rectangle, EScreenScalarUnit unit,
                                                       const engine::Camera& camera);
    static engine::Rect GetScreenRectangleInPixel(const engine::Rect& rectangle, EScreenScalarUnit unit,
                                                  EScreenDocking docking, const engine::Camera& camera);
};

// With the defaults, Pixel and BottomLeft, the stored numbers are used as they are, moved only by
// the viewport's lower left corner.
struct ScreenRectangle {
    engine::Rect rectangle;
    EScreenScalarUnit t = EScreenScalarUnit::Pixel;
    EScreenDocking docking = EScreenDocking::BottomLeft;

    engine::Rect GetLocalScreenRectangleInPixel(const engine::Camera& camera) const;
    engine::Rect GetLocalScreenRectangleInPixel(const engine::Rect& viewport) const;
    engine::Rect GetScreenRectangleInPixel(const engine::Camera& camera) const;
    engine::Rect GetScreenRectangleInPixel(const engine::Rect& viewport) const;
};

class GizmoUtility {
public:
    // The debug outline of a screen rectangle: its four corners in world space just past the near
    // plane, in drawing order (none without a camera). This app has no scene view to draw them in.
    static std::vector<engine::Vector3> DrawScreenRectangleGizmo(const engine::Rect& screenRectangle,
                                                                 engine::Color color, const engine::Camera* camera);
};

class TouchZoneBase : public engine::Behaviour {
public:
    // May stay unset; GetCamera then uses the main camera.
    engine::Ref<engine::Camera> cameraComponent;

    // No camera at all: nothing is inside, inverted or not.
    bool ContainsScreenPoint(engine::Vector2 screenPoint) const;
    engine::Camera* GetCamera() const;
    // Gets the camera by reference, so an override need not check it for null. Callers go through
    // ContainsScreenPoint, which makes that choice for them.
    virtual bool _ContainsScreenPoint(engine::Vector2 screenPoint, const engine::Camera& camera) const = 0;
    virtual void DisplayGizmos(const engine::Camera& /*camera*/) const {}
};

// The projection uses the collider's transform, not the zone's own, so the zone may sit on a
// different object.
class TouchZone_Collider2D : public TouchZoneBase {
public:
    engine::Ref<engine::Collider2D> collider2DComponent;
    // True makes the outside count as the zone, but does not turn a missing collider into a hit.
    bool invertZone = false;
    bool _ContainsScreenPoint(engine::Vector2 screenPoint, const engine::Camera& camera) const override;
};

class TouchZone_RectTransform : public TouchZoneBase {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    bool invertZone = false;
    bool _ContainsScreenPoint(engine::Vector2 screenPoint, const engine::Camera& camera) const override;
};

class TouchZone_RectangleShape : public TouchZoneBase {
public:
    engine::Ref<RectangleShape> rectangleShape;
    bool invertZone = false;
    bool _ContainsScreenPoint(engine::Vector2 screenPoint, const engine::Camera& camera) const override;
    // Uses the same camera choice as the hit test but pays no attention to invertZone. When the
    // shape or the camera is null it returns false and leaves worldPoint unwritten.
    bool Project(engine::Vector2 screenPoint, engine::Vector3& worldPoint) const;
};

class TouchZone_ScreenRectangle : public TouchZoneBase {
public:
    // Starts out filled with a default ScreenRectangle. If it is emptied, GetScreenRectangle
    // returns a default Rect instead of reading it.
    std::optional<ScreenRectangle> screenRectangle{ScreenRectangle{}};
    engine::Color gizmoColor = engine::Color::red();
    engine::Rect GetScreenRectangle(const engine::Camera& camera) const;
    bool _ContainsScreenPoint(engine::Vector2 screenPoint, const engine::Camera& camera) const override;
    void DisplayGizmos(const engine::Camera& camera) const override;
};

class TouchZone_TransformedPolygon : public TouchZoneBase {
public:
    Polygon2DWithTransform polygon{EPolygonPrimitive::Square};
    engine::Color gizmoColor = engine::Color::red();
    bool _ContainsScreenPoint(engine::Vector2 screenPoint, const engine::Camera& camera) const override;
};

// The rectangle is tested with the zone's own transform(), while the polygon zone passes none to
// its polygon.
class TouchZone_TransformedRectangle : public TouchZoneBase {
public:
    Rectangle rectangle;
    engine::Color gizmoColor = engine::Color::red();
    bool _ContainsScreenPoint(engine::Vector2 screenPoint, const engine::Camera& camera) const override;
};

}  // namespace skorvel::OruButton

/*
 * The two shapes bind to a transform in different ways, and that decides how they are used. The
 * polygon stores a reference to its transform and an optional outline, so it can be queried by
 * itself; the rectangle stores plain numbers and needs the transform with each call. The component
 * classes hold one shape each, and RectangleShape fills in its own transform. A camera passed as a
 * pointer may be null, with a meaning that differs by type: the polygon then projects without a
 * line of sight, while the rectangle falls back to the main camera.
 */
#pragma once
// 2D shapes placed in the scene so a screen point can be tested against them: a convex polygon in
// the XY plane of a transform, a rectangle in the XY plane of a transform, their component
// wrappers, and the projection of a screen point onto any object's plane. Every test casts the
// camera's ray through the point onto the shape's plane (only a hit in front of the camera counts)
// and tests the hit in the shape's local 2D space.
#include <optional>
#include <vector>

#include "games/coilrun/framework/Polygon2D.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Plane.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
// Forward declarations are enough, since the camera and the transform appear here just as
// references, pointers and handles.
class Camera;
class Transform;
}  // namespace engine

namespace skorvel::OruButton {

// Stateless helpers, which keep plane hits consistent between the polygon and the rectangle.
class Space2DUtility {
public:
    // Through the object's position, normal -forward (its XY plane).
    static engine::Plane Compute2DObjectPlane(const engine::Transform& objectTransform);
    // Returns false and a zero point when the ray misses the plane. The object's extent is not
    // considered: any point of its infinite plane counts.
    static bool ProjectScreenPointOn2DObjectInWorldSpace(const engine::Transform& objectTransform,
                                                         const engine::Camera& camera, engine::Vector2 screenPoint,
                                                         engine::Vector3& worldPoint);
    // Differs from the overload above in the output type alone, so the type of the caller's
    // variable picks the version.
    static bool ProjectScreenPointOn2DObjectInWorldSpace(const engine::Transform& objectTransform,
                                                         const engine::Camera& camera, engine::Vector2 screenPoint,
                                                         engine::Vector2& worldPoint);
    // The hit relative to the object, with its scale divided out: on an object scaled by 2, a hit
    // 4 units along its x axis gives x = 2.
    static engine::Vector3 ProjectScreenPointOn2DObjectInLocalSpace(const engine::Transform& objectTransform,
                                                                    const engine::Camera& camera,
                                                                    engine::Vector2 screenPoint);
    // The plane hit at a positive distance in front of the ray's origin.
    static bool RaycastPlane(const engine::Plane& plane, const engine::Ray& ray, float& distance);
};

// Vertices are kept as 2D points in the transform's space, so moving, turning or scaling the
// transform carries the polygon along with no update of the vertices.
class Polygon2DWithTransform {
public:
    // May be empty. Most conversions then treat local coordinates as world coordinates, but
    // RaycastPerimeter reports a miss.
    engine::Ref<engine::Transform> polygonXYPlaneTransform;
    // Both constructors fill this, yet it can be reset from outside. Containment tests then give
    // false and sizes and pushes zero; GetVertex is the exception and needs a value.
    std::optional<Polygon2D> polygon2D;

    Polygon2DWithTransform() : polygon2D(Polygon2D()) {}
    // Explicit, so that a primitive value passed by mistake does not silently turn into a polygon.
    explicit Polygon2DWithTransform(EPolygonPrimitive primitive) : polygon2D(Polygon2D(primitive)) {}

    int VertexCount() const { return polygon2D ? polygon2D->VertexCount() : 0; }
    void ClearVertices();
    void AddLocalVertex(engine::Vector2 localPoint);
    void AddVertex(engine::Vector3 worldPoint);
    // Takes a point in the given transform's space, or in world space when that is null.
    void AddVertex(engine::Vector3 point, const engine::Transform* relativeTransform);
    std::vector<engine::Vector3> GetVertices() const;
    // The index must lie in 0 to VertexCount() - 1.
    engine::Vector3 GetVertex(int index) const;
    engine::Vector3 TransformLocal2DPointIntoWorldSpace(engine::Vector2 localPoint) const;
    // A null camera drops the point along local z; otherwise it follows the camera's line of sight
    // onto the plane.
    engine::Vector2 ProjectIntoLocalSpace(engine::Vector3 worldPoint, const engine::Camera* camera) const;
    engine::Vector3 ProjectLocalPositionIntoPolygonPlane(engine::Vector3 localPosition,
                                                        const engine::Camera* camera) const;
    // Inside this class the bare name Plane means this method, so the type has to be written
    // engine::Plane.
    engine::Plane Plane() const;
    // Tests the infinite plane; the Raycast overloads also require the hit to lie within the
    // polygon.
    bool RaycastPolygonPlane(const engine::Ray& ray, engine::Vector3& hitPoint, float& distance) const;
    bool RaycastPolygonPlane(const engine::Ray& ray, engine::Vector3& hitPoint) const;
    // The shorter overloads forward to the longest one, so the hit rule lives in one place.
    bool Raycast(const engine::Ray& ray) const;
    bool Raycast(const engine::Ray& ray, engine::Vector3& hitPoint) const;
    bool Raycast(const engine::Ray& ray, engine::Vector3& hitPoint, float& distance) const;

    // The containment overloads are told apart by argument type: a Vector2 is a screen position in
    // pixels, a Vector3 a world position.
    bool ContainsAsConvex(engine::Vector2 screenPoint, const engine::Camera& camera) const;
    bool ContainsAsConvex(engine::Vector3 worldPoint) const;
    // True when no point is outside, and so also for an empty list.
    bool ContainsAsConvex(const std::vector<engine::Vector3>& worldPoints, const engine::Camera* camera) const;
    // True as soon as one point is inside; an empty list gives false.
    bool ContainsAtLeastAPointAsConvex(const std::vector<engine::Vector3>& worldPoints,
                                       const engine::Camera* camera) const;
    bool ContainsAsConvex(const Polygon2DWithTransform& other, const engine::Camera* camera) const;
    bool ContainsAtLeastAPointAsConvex(const Polygon2DWithTransform& other, const engine::Camera* camera) const;
    // The result has one entry for each vertex of the other polygon, in the same order.
    std::vector<engine::Vector2> GetPolygonVerticesInLocalSpace(const Polygon2DWithTransform& other,
                                                                const engine::Camera* camera) const;
    bool Overlaps(const Polygon2DWithTransform& other, const engine::Camera* camera) const;
    // The push is relative to this polygon's transform, not to the other's and not to the world.
    engine::Vector3 ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other,
                                                             const engine::Camera* camera) const;
    // Passes the thickness on to Polygon2D unchanged; it is measured in this polygon's local
    // units, as the vertices are.
    engine::Vector3 ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other, float thickness,
                                                             const engine::Camera* camera) const;
    // Both the direction given and the push returned are in this polygon's local space; the z of
    // the direction is ignored.
    engine::Vector3 ComputePushVectorAlongALocalDirectionToGetInsidePolygon(engine::Vector3 localDirection,
                                                                            const Polygon2DWithTransform& other,
                                                                            const engine::Camera* camera) const;
    engine::Vector3 ComputeLocalMin() const;
    engine::Vector3 ComputeLocalMax() const;
    // The sizes are in local units, before the transform's scale; no polygon counts as size zero.
    float ComputeLocalWidth() const { return polygon2D ? polygon2D->ComputeWidth() : 0.0f; }
    float ComputeLocalHeight() const { return polygon2D ? polygon2D->ComputeHeight() : 0.0f; }
    engine::Vector2 ComputeLocalSize() const { return polygon2D ? polygon2D->ComputeSize() : engine::Vector2(); }
    // The ray given in the referential's space; the hit comes back in it too.
    bool RaycastPerimeter(const engine::Ray& ray, const engine::Transform& referential, engine::Vector3& hitPoint) const;
};

// A plain value with no link to a scene object, so one rectangle can be tested against several
// transforms.
class Rectangle {
public:
    // x and y are the centre, not a corner: x = 3 with width 2 spans 2 to 4.
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;

    int VertexCount() const { return 4; }
    engine::Vector2 Size() const { return {width, height}; }
    // The centre stays put, so the rectangle grows or shrinks evenly on both sides.
    void SetSize(engine::Vector2 size) {
        width = size.x;
        height = size.y;
    }
    engine::Vector2 Extent() const { return Size() * 0.5f; }
    engine::Vector2 Center() const { return {x, y}; }
    float Left() const { return x - width / 2; }
    float Right() const { return x + width / 2; }
    // Local y grows upwards, so Top is the larger value when the height is positive.
    float Top() const { return y + height / 2; }
    float Bottom() const { return y - height / 2; }
    engine::Vector2 TopLeft() const { return {Left(), Top()}; }
    engine::Vector2 TopRight() const { return {Right(), Top()}; }
    engine::Vector2 BottomRight() const { return {Right(), Bottom()}; }
    engine::Vector2 BottomLeft() const { return {Left(), Bottom()}; }
    // Converts from a stored centre to the corner form that engine::Rect takes: the default
    // rectangle gives -0.5, -0.5, 1, 1.
    engine::Rect GetRect() const { return {x - width / 2, y - height / 2, width, height}; }

    // Half-open: the left and bottom edges are in, the right and top edges out.
    bool Contains(engine::Vector2 localPoint) const;
    bool Contains(const engine::Transform& transform, engine::Vector3 worldPoint) const;
    bool Contains(const engine::Transform& transform, const engine::Camera& camera, engine::Vector2 screenPoint) const;
    std::vector<engine::Vector3> GetLocalVertices() const;
    std::vector<engine::Vector3> GetWorldVertices(const engine::Transform& transform) const;
    // Static because the rectangle's own offset is not added: the point must already be in the
    // transform's local space.
    static engine::Vector3 TransformLocal2DPointIntoWorldSpace(const engine::Transform& transform,
                                                               engine::Vector2 point);
    static engine::Vector2 ProjectIntoLocalSpace(const engine::Transform& transform, engine::Vector3 worldPoint);
    static engine::Plane ComputeRectanglePlane(const engine::Transform& transform);
    bool Raycast(const engine::Transform& transform, const engine::Ray& ray) const;
    bool Raycast(const engine::Transform& transform, const engine::Ray& ray, engine::Vector3& hitPoint) const;
    // The plane hit, also outside the rectangle (zero when the plane is missed).
    bool Project(const engine::Transform& transform, const engine::Camera& camera, engine::Vector2 screenPoint,
                 engine::Vector3& worldPoint) const;
    // Laid out facing the camera at the transform's screen position, sized by its scale.
    std::vector<engine::Vector3> GetScreenAlignedVertices(const engine::Transform& transform,
                                                         const engine::Camera* camera = nullptr) const;
    // In pixels. A null camera means the main one, and an empty rectangle comes back if there is
    // none.
    engine::Rect GetScreenAlignedRectangle(const engine::Transform& transform,
                                           const engine::Camera* camera = nullptr) const;
    // The same rectangle as fractions of the camera's pixel size, so it does not depend on the
    // resolution. It can reach outside 0 to 1 when the shape is partly off screen.
    engine::Rect GetViewportAlignedRectangle(const engine::Transform& transform,
                                             const engine::Camera* camera = nullptr) const;
};

// Holds a polygon on a scene object. Nothing in this class points the polygon at the component's
// transform, so polygonXYPlaneTransform has to be assigned for the shape to follow one.
class PolygonShape : public engine::Behaviour {
public:
    Polygon2DWithTransform polygon{EPolygonPrimitive::Square};
    engine::Color gizmoColor = engine::Color::red();
};

// Ties a rectangle to the component's own transform, which is looked up on each call, so the
// answers follow the object as it moves.
class RectangleShape : public engine::Behaviour {
public:
    Rectangle rectangle;
    engine::Color gizmoColor = engine::Color::red();

    bool Contains(const engine::Camera& camera, engine::Vector2 screenPoint) const;
    bool Project(const engine::Camera& camera, engine::Vector2 screenPoint, engine::Vector3& worldPoint) const;
    // Before the transform's scale; LossyWorldSize is the size with it.
    engine::Vector2 LocalSize() const { return rectangle.Size(); }
    void SetLocalSize(engine::Vector2 size) { rectangle.SetSize(size); }
    engine::Vector2 LossyWorldSize() const;
    std::vector<engine::Vector3> GetLocalVertices() const { return rectangle.GetLocalVertices(); }
    std::vector<engine::Vector3> GetWorldVertices() const { return rectangle.GetWorldVertices(transform()); }
    std::vector<engine::Vector3> GetScreenAlignedVertices(const engine::Camera* camera = nullptr) const {
        return rectangle.GetScreenAlignedVertices(transform(), camera);
    }
    engine::Rect GetScreenAlignedRectangle(const engine::Camera* camera = nullptr) const {
        return rectangle.GetScreenAlignedRectangle(transform(), camera);
    }
    engine::Rect GetViewportAlignedRectangle(const engine::Camera* camera = nullptr) const {
        return rectangle.GetViewportAlignedRectangle(transform(), camera);
    }
};

}  // namespace skorvel::OruButton

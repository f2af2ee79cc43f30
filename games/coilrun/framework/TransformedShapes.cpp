/*
 * Turns screen points and rays into hits on flat shapes, and answers containment, overlap and push
 * questions about them. A transform yields a plane, a ray yields a world hit on it, the inverse
 * transform brings that hit into local space, and z is dropped before the 2D test. Space2DUtility
 * holds the plane and ray steps that the polygon and the rectangle share. The polygon keeps its
 * own transform reference and leaves its 2D maths to Polygon2D, while the rectangle is handed a
 * transform with each call. No result is cached, so answers follow the transform and camera as
 * they stand at the moment of the call.
 */
#include "games/coilrun/framework/TransformedShapes.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace skorvel::OruButton {

using engine::Vector2;
using engine::Vector3;

namespace {

// For a local point on a shape's plane z is 0 up to rounding, so nothing is lost; for a point off
// the plane this projects it along the local z axis.
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

// The result can still be null when there is no main camera, so callers test it before use.
const engine::Camera* OrMain(const engine::Camera* camera) { return camera ? camera : engine::Camera::main(); }

// Screen pixels per world unit at a point's depth in front of the camera.
float PixelsPerUnit(const engine::Camera& camera, Vector3 worldPoint) {
    const Vector3 a = camera.WorldToScreenPoint(worldPoint);
    // A step along the camera's own up axis leaves the depth unchanged, so the pixel distance
    // between the two points is the scale at that depth. Screen points (400, 300) and (400, 350)
    // give 50 pixels per unit.
    const Vector3 b = camera.WorldToScreenPoint(worldPoint + camera.transform().up());
    return (Flat(b) - Flat(a)).magnitude();
}

}  // namespace

// --- Space2DUtility --------------------------------------------------------------------------------

engine::Plane Space2DUtility::Compute2DObjectPlane(const engine::Transform& t) {
    // Position and orientation alone fix the plane; the object's scale plays no part until a hit
    // is converted to local space.
    return engine::Plane(-t.forward(), t.position());
}

// A distance of exactly 0, with the ray starting on the plane, counts as a miss. The plane tests
// of both shapes end up here, so changing this condition changes them together.
bool Space2DUtility::RaycastPlane(const engine::Plane& plane, const engine::Ray& ray, float& distance) {
    return plane.Raycast(ray, distance) && distance > 0.0f;
}

// worldPoint is written on both paths, with zero on a miss. Zero is also a valid position, so
// callers must go by the return value.
bool Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(const engine::Transform& t, const engine::Camera& camera,
                                                              Vector2 screenPoint, Vector3& worldPoint) {
    const engine::Ray ray = camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    float distance = 0.0f;
    if (!RaycastPlane(Compute2DObjectPlane(t), ray, distance)) {
        worldPoint = Vector3::zero();
        return false;
    }
    worldPoint = ray.GetPoint(distance);
    return true;
}

// Gives the world x and y of the hit, not coordinates within the object's plane: a hit at (3, 1,
// 7) becomes (3, 1) however the object is turned.
bool Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(const engine::Transform& t, const engine::Camera& camera,
                                                              Vector2 screenPoint, Vector2& worldPoint) {
    Vector3 world;
    const bool hit = ProjectScreenPointOn2DObjectInWorldSpace(t, camera, screenPoint, world);
    worldPoint = Flat(world);
    return hit;
}

// There is no success flag here: a miss returns zero, the same value as a hit on the object's own
// origin. Callers that must tell the two apart need the world space version.
Vector3 Space2DUtility::ProjectScreenPointOn2DObjectInLocalSpace(const engine::Transform& t,
                                                                 const engine::Camera& camera, Vector2 screenPoint) {
    Vector3 world;
    if (!ProjectScreenPointOn2DObjectInWorldSpace(t, camera, screenPoint, world)) return Vector3::zero();
    return t.InverseTransformPoint(world);
}

// --- Polygon2DWithTransform ------------------------------------------------------------------------

void Polygon2DWithTransform::ClearVertices() {
    // Empties the vertex list but keeps the polygon object itself, so later tests still run
    // against a polygon, now without vertices.
    if (polygon2D) polygon2D->Clear();
}

void Polygon2DWithTransform::AddLocalVertex(Vector2 localPoint) {
    // An absent polygon is created on demand, so vertices can be added without any setup.
    if (!polygon2D) polygon2D = Polygon2D();
    polygon2D->AddVertex(localPoint);
}

// The vertex is stored in local space and any offset from the plane is discarded. With an
// unrotated, unscaled transform at (10, 0, 0), world point (12, 1, 4) is stored as (2, 1).
void Polygon2DWithTransform::AddVertex(Vector3 worldPoint) { AddLocalVertex(ProjectIntoLocalSpace(worldPoint, nullptr)); }

void Polygon2DWithTransform::AddVertex(Vector3 point, const engine::Transform* relativeTransform) {
    // The point is first brought from the relative transform's space to world space, then takes
    // the usual route into the polygon's space. A null transform means the point is already in
    // world space.
    AddVertex(relativeTransform ? relativeTransform->TransformPoint(point) : point);
}

// Without a transform, local and world space are taken to be the same, which matches how
// ProjectIntoLocalSpace treats that case.
Vector3 Polygon2DWithTransform::TransformLocal2DPointIntoWorldSpace(Vector2 localPoint) const {
    const Vector3 local(localPoint.x, localPoint.y, 0.0f);
    const engine::Transform* t = polygonXYPlaneTransform.Get();
    return t ? t->TransformPoint(local) : local;
}

// World positions are computed anew in stored order, so a caller that needs them several times in
// a row should keep the returned copy. No polygon gives an empty list.
std::vector<Vector3> Polygon2DWithTransform::GetVertices() const {
    std::vector<Vector3> out;
    if (polygon2D)
        for (Vector2 v : polygon2D->vertices) out.push_back(TransformLocal2DPointIntoWorldSpace(v));
    return out;
}

// Unlike GetVertices, this needs polygon2D to hold a value. An index out of range throws from
// at(), and so does a negative one, since the cast turns it into a huge size_t.
Vector3 Polygon2DWithTransform::GetVertex(int index) const {
    return TransformLocal2DPointIntoWorldSpace(polygon2D->vertices.at(static_cast<size_t>(index)));
}

engine::Plane Polygon2DWithTransform::Plane() const {
    if (const engine::Transform* t = polygonXYPlaneTransform.Get()) return Space2DUtility::Compute2DObjectPlane(*t);
    // With no transform the polygon lies in the world XY plane through the origin, in keeping with
    // local and world space being equal then.
    return engine::Plane(Vector3(0.0f, 0.0f, -1.0f), Vector3::zero());
}

// There are two ways onto the plane. Without a camera the point drops along the transform's local
// z axis; with one it slides along the line of sight, so it lands where the viewer sees it. The
// two differ whenever the point is off the plane and the camera looks at it obliquely.
Vector2 Polygon2DWithTransform::ProjectIntoLocalSpace(Vector3 worldPoint, const engine::Camera* camera) const {
    const engine::Transform* t = polygonXYPlaneTransform.Get();
    if (!t) return Flat(worldPoint);
    if (camera) {
        // Along the camera's line of sight onto the plane; kept where that line misses it.
        const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
        // The ray is rebuilt from screen x and y, so it starts at the camera's side and not at
        // worldPoint; the point may therefore lie before or beyond the plane.
        const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
        Vector3 hit;
        // The separate variable matters: a miss sets the output to zero, which would otherwise
        // overwrite the point that has to be kept.
        if (RaycastPolygonPlane(ray, hit)) worldPoint = hit;
    }
    return Flat(t->InverseTransformPoint(worldPoint));
}

// Goes from local to world, onto the plane, and back to local with z set to 0. Without a camera
// (1, 2, 5) becomes (1, 2, 0); with one, x and y can shift too. Without a transform the position
// comes back unchanged, z included.
Vector3 Polygon2DWithTransform::ProjectLocalPositionIntoPolygonPlane(Vector3 localPosition,
                                                                    const engine::Camera* camera) const {
    const engine::Transform* t = polygonXYPlaneTransform.Get();
    if (!t) return localPosition;
    const Vector2 p = ProjectIntoLocalSpace(t->TransformPoint(localPosition), camera);
    return {p.x, p.y, 0.0f};
}

// hitPoint is any point of the infinite plane, not necessarily inside the polygon; Raycast adds
// that test.
bool Polygon2DWithTransform::RaycastPolygonPlane(const engine::Ray& ray, Vector3& hitPoint, float& distance) const {
    if (!Space2DUtility::RaycastPlane(Plane(), ray, distance)) {
        hitPoint = Vector3::zero();
        return false;
    }
    hitPoint = ray.GetPoint(distance);
    return true;
}

bool Polygon2DWithTransform::RaycastPolygonPlane(const engine::Ray& ray, Vector3& hitPoint) const {
    float distance;
    return RaycastPolygonPlane(ray, hitPoint, distance);
}

bool Polygon2DWithTransform::Raycast(const engine::Ray& ray, Vector3& hitPoint, float& distance) const {
    // The order matters, because the containment test reads the hitPoint that the plane test has
    // just written. When the plane is hit outside the polygon the result is false, yet hitPoint
    // and distance still describe the plane hit.
    return RaycastPolygonPlane(ray, hitPoint, distance) && ContainsAsConvex(hitPoint);
}

bool Polygon2DWithTransform::Raycast(const engine::Ray& ray, Vector3& hitPoint) const {
    float distance;
    return Raycast(ray, hitPoint, distance);
}

bool Polygon2DWithTransform::Raycast(const engine::Ray& ray) const {
    Vector3 hit;
    return Raycast(ray, hit);
}

// No camera is passed, so a point off the plane is judged by where it falls along the local z
// axis. A point hovering over the polygon therefore counts as inside.
bool Polygon2DWithTransform::ContainsAsConvex(Vector3 worldPoint) const {
    return polygon2D && polygon2D->ContainsAsConvex(ProjectIntoLocalSpace(worldPoint, nullptr), 0.0f);
}

// Finds the plane hit first and then asks the world space overload, so a click is judged in the
// same way as a ray given to Raycast.
bool Polygon2DWithTransform::ContainsAsConvex(Vector2 screenPoint, const engine::Camera& camera) const {
    if (!polygon2D) return false;
    Vector3 hit;
    if (!RaycastPolygonPlane(camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f}), hit)) return false;
    return ContainsAsConvex(hit);
}

// Stops at the first point outside. An empty list gives true as long as a polygon exists, because
// no point contradicts it.
bool Polygon2DWithTransform::ContainsAsConvex(const std::vector<Vector3>& points, const engine::Camera* camera) const {
    if (!polygon2D) return false;
    for (Vector3 p : points)
        if (!polygon2D->ContainsAsConvex(ProjectIntoLocalSpace(p, camera), 0.0f)) return false;
    return true;
}

// Stops at the first point inside. Here an empty list gives false, the opposite of the test for
// all points.
bool Polygon2DWithTransform::ContainsAtLeastAPointAsConvex(const std::vector<Vector3>& points,
                                                           const engine::Camera* camera) const {
    if (!polygon2D) return false;
    for (Vector3 p : points)
        if (polygon2D->ContainsAsConvex(ProjectIntoLocalSpace(p, camera), 0.0f)) return true;
    return false;
}

// Checking the corners is enough when this polygon is convex: a straight edge between two points
// inside a convex shape stays inside it.
bool Polygon2DWithTransform::ContainsAsConvex(const Polygon2DWithTransform& other, const engine::Camera* camera) const {
    return ContainsAsConvex(other.GetVertices(), camera);
}

// Looks at the other shape's vertices alone. Two bars crossing like a plus sign have no corner
// inside each other, so this gives false for them although they intersect.
bool Polygon2DWithTransform::ContainsAtLeastAPointAsConvex(const Polygon2DWithTransform& other,
                                                           const engine::Camera* camera) const {
    return ContainsAtLeastAPointAsConvex(other.GetVertices(), camera);
}

// Brings the other polygon into this one's 2D space, so that Polygon2D can compare both in one
// coordinate system even when they lie on different planes.
std::vector<Vector2> Polygon2DWithTransform::GetPolygonVerticesInLocalSpace(const Polygon2DWithTransform& other,
                                                                            const engine::Camera* camera) const {
    std::vector<Vector2> out;
    for (Vector3 v : other.GetVertices()) out.push_back(ProjectIntoLocalSpace(v, camera));
    return out;
}

bool Polygon2DWithTransform::Overlaps(const Polygon2DWithTransform& other, const engine::Camera* camera) const {
    return polygon2D && polygon2D->Overlaps(GetPolygonVerticesInLocalSpace(other, camera));
}

// The returned push is in this polygon's local space with z 0, so it must be converted before it
// is applied to a world position. Zero also comes back when there is no polygon.
Vector3 Polygon2DWithTransform::ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other,
                                                                         const engine::Camera* camera) const {
    if (!polygon2D) return Vector3::zero();
    const Vector2 push = polygon2D->ComputePushVectorToKeepInsideBounds(GetPolygonVerticesInLocalSpace(other, camera));
    return {push.x, push.y, 0.0f};
}

Vector3 Polygon2DWithTransform::ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other,
                                                                         float thickness,
                                                                         const engine::Camera* camera) const {
    if (!polygon2D) return Vector3::zero();
    const Vector2 push =
        polygon2D->ComputePushVectorToKeepInsideBounds(GetPolygonVerticesInLocalSpace(other, camera), thickness);
    return {push.x, push.y, 0.0f};
}

Vector3 Polygon2DWithTransform::ComputePushVectorAlongALocalDirectionToGetInsidePolygon(
    Vector3 localDirection, const Polygon2DWithTransform& other, const engine::Camera* camera) const {
    if (!polygon2D) return Vector3::zero();
    // The z of localDirection is dropped, so a direction along local z reaches Polygon2D as a zero
    // vector.
    const Vector2 push = polygon2D->ComputePushVectorAlongDirectionToGetInsidePolygon(
        Flat(localDirection), GetPolygonVerticesInLocalSpace(other, camera));
    return {push.x, push.y, 0.0f};
}

// Without a polygon the minimum and the maximum are both zero, so the bounds shrink to the local
// origin.
Vector3 Polygon2DWithTransform::ComputeLocalMin() const {
    const Vector2 m = polygon2D ? polygon2D->ComputeMin() : Vector2();
    return {m.x, m.y, 0.0f};
}

Vector3 Polygon2DWithTransform::ComputeLocalMax() const {
    const Vector2 m = polygon2D ? polygon2D->ComputeMax() : Vector2();
    return {m.x, m.y, 0.0f};
}

// Works in three spaces: from the referential to world to the polygon's space for the test, then
// back the same way for the hit.
bool Polygon2DWithTransform::RaycastPerimeter(const engine::Ray& ray, const engine::Transform& referential,
                                              Vector3& hitPoint) const {
    const engine::Transform* t = polygonXYPlaneTransform.Get();
    // Here a missing transform is a miss; the fallback of treating local space as world space does
    // not apply.
    if (!t || !polygon2D) return false;
    const Vector3 origin = t->InverseTransformPoint(referential.TransformPoint(ray.origin));
    // The direction is converted apart from the origin, because it must turn with the transforms
    // but not pick up their positions.
    const Vector3 direction = t->InverseTransformDirection(referential.TransformDirection(ray.direction));
    float distance;
    Vector2 point, normal;
    // On this path hitPoint keeps whatever the caller had in it, unlike the plane raycasts, which
    // set it to zero.
    if (!polygon2D->RaycastPerimeter(engine::Ray(origin, direction), distance, point, normal)) return false;
    hitPoint = referential.InverseTransformPoint(t->TransformPoint({point.x, point.y, 0.0f}));
    return true;
}

// --- Rectangle -------------------------------------------------------------------------------------

bool Rectangle::Contains(Vector2 p) const {
    // The default rectangle spans -0.5 to 0.5: x = -0.5 is inside and x = 0.5 is not, so two
    // rectangles side by side do not both claim a point on their shared edge. A width or height of
    // zero or less contains nothing.
    return p.x >= x - width / 2 && p.x < x + width / 2 && p.y >= y - height / 2 && p.y < y + height / 2;
}

Vector2 Rectangle::ProjectIntoLocalSpace(const engine::Transform& t, Vector3 worldPoint) {
    return Flat(t.InverseTransformPoint(worldPoint));
}

// The distance from the plane is ignored, so callers that care about it must pass a point already
// on the plane, as the ray tests do.
bool Rectangle::Contains(const engine::Transform& t, Vector3 worldPoint) const {
    return Contains(ProjectIntoLocalSpace(t, worldPoint));
}

engine::Plane Rectangle::ComputeRectanglePlane(const engine::Transform& t) { return Space2DUtility::Compute2DObjectPlane(t); }

bool Rectangle::Project(const engine::Transform& t, const engine::Camera& camera, Vector2 screenPoint,
                        Vector3& worldPoint) const {
    return Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(t, camera, screenPoint, worldPoint);
}

// Contains must come second, since it reads the hit that Project fills in.
bool Rectangle::Contains(const engine::Transform& t, const engine::Camera& camera, Vector2 screenPoint) const {
    Vector3 hit;
    return Project(t, camera, screenPoint, hit) && Contains(t, hit);
}

// A false result has two forms: hitPoint is zero when the plane was missed, and the plane hit when
// it fell outside the rectangle.
bool Rectangle::Raycast(const engine::Transform& t, const engine::Ray& ray, Vector3& hitPoint) const {
    float distance = 0.0f;
    if (!Space2DUtility::RaycastPlane(ComputeRectanglePlane(t), ray, distance)) {
        hitPoint = Vector3::zero();
        return false;
    }
    hitPoint = ray.GetPoint(distance);
    return Contains(t, hitPoint);
}

bool Rectangle::Raycast(const engine::Transform& t, const engine::Ray& ray) const {
    Vector3 hit;
    return Raycast(t, ray, hit);
}

std::vector<Vector3> Rectangle::GetLocalVertices() const {
    // The order runs bottom left, top left, top right, bottom right. GetWorldVertices and
    // GetScreenAlignedVertices keep it, so an index means the same corner in each.
    return {{Left(), Bottom(), 0.0f}, {Left(), Top(), 0.0f}, {Right(), Top(), 0.0f}, {Right(), Bottom(), 0.0f}};
}

Vector3 Rectangle::TransformLocal2DPointIntoWorldSpace(const engine::Transform& t, Vector2 point) {
    return t.TransformPoint({point.x, point.y, 0.0f});
}

std::vector<Vector3> Rectangle::GetWorldVertices(const engine::Transform& t) const {
    std::vector<Vector3> out;
    for (Vector3 v : GetLocalVertices()) out.push_back(t.TransformPoint(v));
    return out;
}

// The transform's rotation is ignored: just its position and scale enter, so the result stays
// upright on screen. Without any camera the rectangle is empty.
engine::Rect Rectangle::GetScreenAlignedRectangle(const engine::Transform& t, const engine::Camera* camera) const {
    const engine::Camera* cam = OrMain(camera);
    if (!cam) return {};
    const Vector3 position = t.position();
    const Vector3 screen = cam->WorldToScreenPoint(position);
    // The scale is measured once, at the transform's position, and used for the entire rectangle,
    // so perspective does not distort it.
    const float ppu = PixelsPerUnit(*cam, position);
    const Vector3 scale = t.lossyScale();
    // Width 2 with a scale of 1.5 at 100 pixels per unit gives 300 pixels.
    const float w = width * scale.x * ppu, h = height * scale.y * ppu;
    // The rectangle's own centre offset is scaled likewise: x = 1 under the same numbers moves the
    // centre 150 pixels to the right.
    const float cx = screen.x + x * scale.x * ppu, cy = screen.y + y * scale.y * ppu;
    return {cx - w / 2, cy - h / 2, w, h};
}

std::vector<Vector3> Rectangle::GetScreenAlignedVertices(const engine::Transform& t, const engine::Camera* camera) const {
    const engine::Camera* cam = OrMain(camera);
    if (!cam) return {};
    // The resolved camera is passed on, so the rectangle and the depth below come from the same
    // one.
    const engine::Rect r = GetScreenAlignedRectangle(t, cam);
    // The four corners share the depth of the transform's position, which lays them on a plane
    // parallel to the camera's image plane.
    const float depth = cam->WorldToScreenPoint(t.position()).z;
    return {cam->ScreenToWorldPoint({r.xMin(), r.yMin(), depth}), cam->ScreenToWorldPoint({r.xMin(), r.yMax(), depth}),
            cam->ScreenToWorldPoint({r.xMax(), r.yMax(), depth}), cam->ScreenToWorldPoint({r.xMax(), r.yMin(), depth})};
}

engine::Rect Rectangle::GetViewportAlignedRectangle(const engine::Transform& t, const engine::Camera* camera) const {
    const engine::Camera* cam = OrMain(camera);
    if (!cam) return {};
    const engine::Rect r = GetScreenAlignedRectangle(t, cam);
    const float w = static_cast<float>(cam->pixelWidth()), h = static_cast<float>(cam->pixelHeight());
    // This guards the divisions below when the camera has no pixels to draw to.
    if (w <= 0.0f || h <= 0.0f) return {};
    // Pixels become fractions of the camera's size: 300 pixels of a 1200 pixel width give 0.25.
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

// --- components ------------------------------------------------------------------------------------

bool RectangleShape::Contains(const engine::Camera& camera, Vector2 screenPoint) const {
    return rectangle.Contains(transform(), camera, screenPoint);
}

bool RectangleShape::Project(const engine::Camera& camera, Vector2 screenPoint, Vector3& worldPoint) const {
    return rectangle.Project(transform(), camera, screenPoint, worldPoint);
}

// Each side is multiplied by its own axis scale, so a negative scale yields a negative size.
Vector2 RectangleShape::LossyWorldSize() const {
    const Vector3 scale = transform().lossyScale();
    return {rectangle.width * scale.x, rectangle.height * scale.y};
}

}  // namespace skorvel::OruButton

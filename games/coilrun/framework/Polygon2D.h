/*
 * Callers fill the vertex list by hand or from a preset and then query it; answers are worked out
 * from the list at each call, so nothing needs refreshing after an edit. The static functions do
 * the same work on point lists passed in, without an instance. Overloads with reference parameters
 * hand back details such as the hit point or the vector beside the main result.
 */
#pragma once
// A list of 2D vertices with the planar tests the touch framework needs: convex containment,
// separating-axis overlap with a velocity sweep, distances to edges, ray casts against the edges,
// and push vectors. Vertices are listed clockwise (y up) for the convex tests to see an inside;
// nothing checks convexity or winding.
#include <vector>

#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace skorvel::OruButton {

enum class EPolygonPrimitive { Square = 0 };

// Outcome of one overlap test. Intersect speaks of the present positions and WillIntersect of the
// whole sweep along the velocity; since the sweep only widens the first polygon's extent,
// Intersect never holds without WillIntersect.
struct PolygonCollisionResult {
    bool WillIntersect = false;
    bool Intersect = false;
    // Stays zero unless WillIntersect is set; added to the first polygon's movement, it takes that
    // polygon away from the second.
    engine::Vector2 MinimumTranslationVector;
};

class Polygon2D {
public:
    // Order matters, as neighbours form the edges. The last vertex joins the first by itself:
    // repeating the first at the end adds an edge of no length, which makes ContainsAsConvex fail
    // for every point at tolerance 0.
    std::vector<engine::Vector2> vertices;

    Polygon2D() = default;
    explicit Polygon2D(EPolygonPrimitive primitive) { MakeInto(primitive); }

    void MakeInto(EPolygonPrimitive primitive);
    void MakeIntoASquare() { MakeInto(EPolygonPrimitive::Square); }
    void AddVertex(engine::Vector2 vertex) { vertices.push_back(vertex); }
    void Clear() { vertices.clear(); }
    // A live view of the list, so a later AddVertex can invalidate iterators taken from it.
    const std::vector<engine::Vector2>& Vertices() const { return vertices; }
    int VertexCount() const { return static_cast<int>(vertices.size()); }

    engine::Vector2 ComputeMin() const;
    engine::Vector2 ComputeMax() const;
    float ComputeWidth() const { return ComputeMax().x - ComputeMin().x; }
    float ComputeHeight() const { return ComputeMax().y - ComputeMin().y; }
    // Size of the box along the axes, not of the shape: a unit square turned by 45 degrees
    // measures about 1.41 each way.
    engine::Vector2 ComputeSize() const { return ComputeMax() - ComputeMin(); }
    static engine::Vector3 ComputeCenter(const std::vector<engine::Vector2>& points);

    // Inside, or within the tolerance of an edge; a point on an edge is outside at tolerance 0.
    bool ContainsAsConvex(engine::Vector2 point, float a_fTolerance = 0.0f) const;
    static bool IsInHalfSpace(engine::Vector2 begin, engine::Vector2 end, engine::Vector2 point, float tolerance);

    bool Overlaps(const std::vector<engine::Vector2>& other) const;
    // The order of the polygons matters: velocity is the movement of polygonA relative to
    // polygonB, and the vector pushes polygonA. With just one list empty, both flags stay false.
    static PolygonCollisionResult PolygonCollision(const std::vector<engine::Vector2>& polygonA,
                                                   const std::vector<engine::Vector2>& polygonB,
                                                   engine::Vector2 velocity);
    // The points must not be empty, as the first one is read without a check.
    static void ProjectPolygon(engine::Vector2 axis, const std::vector<engine::Vector2>& points, float& min, float& max);
    static float IntervalDistance(float minA, float maxA, float minB, float maxB);

    static engine::Vector2 DistanceVectorPointToSegment(engine::Vector2 begin, engine::Vector2 end, engine::Vector2 point);
    static float DistancePointToSegment(engine::Vector2 begin, engine::Vector2 end, engine::Vector2 point);
    static float DistancePointToSegment(engine::Vector2 begin, engine::Vector2 end, engine::Vector2 point,
                                        engine::Vector2& vector);
    // Gives 0 for a point inside, so it can't tell how deep the point lies.
    float DistancePointToPolygon(engine::Vector2 point) const;
    float DistancePointToPolygon(engine::Vector2 point, engine::Vector2& vector) const;
    static float DistancePointToConvexBounds(engine::Vector2 point, const std::vector<engine::Vector2>& points,
                                             engine::Vector2& vector);

    // True when the ray starts outside and passes through; hits beyond tmax count for that only.
    bool Raycast(const engine::Ray& ray, float& t, float tmax = kNoLimit) const;
    bool Raycast(const engine::Ray& ray, float& t, engine::Vector2& point, float tmax = kNoLimit) const;
    bool Raycast(const engine::Ray& ray, float& t, engine::Vector2& point, engine::Vector2& normal,
                 float tmax = kNoLimit) const;
    // Any edge hit ahead of the origin, also from inside.
    bool RaycastPerimeter(const engine::Ray& ray, float& t, engine::Vector2& point, engine::Vector2& normal,
                          float tmax = kNoLimit) const;
    bool RaycastPerimeter(const engine::Ray& ray, float& t, float tmax = kNoLimit) const;
    // t is written on failure too and may then hold a crossing that lies off the segment or out of
    // range, so read it only after true.
    static bool RayIntersectsSegment(const engine::Ray& ray, engine::Vector2 p0, engine::Vector2 p1, float& t, float tmax);

    static engine::Vector2 ComputePushVectorToKeepInsideBounds(engine::Vector2 vertex, engine::Vector2 min,
                                                               engine::Vector2 max);
    static engine::Vector2 ComputePushVectorToKeepInsideBounds(const std::vector<engine::Vector2>& points,
                                                               engine::Vector2 min, engine::Vector2 max);
    static engine::Vector2 ComputePushVectorToKeepInsideBounds(const std::vector<engine::Vector2>& points,
                                                               engine::Vector2 min, engine::Vector2 max, float skin);
    // The bounds are the box around this polygon along the axes, so a point in a corner of that
    // box but outside the shape gets no push.
    engine::Vector2 ComputePushVectorToKeepInsideBounds(const std::vector<engine::Vector2>& points) const;
    engine::Vector2 ComputePushVectorToKeepInsideBounds(const std::vector<engine::Vector2>& points, float skin) const;
    float ComputePushDistanceAlongADirectionToGetInsidePolygon(engine::Vector2 direction, engine::Vector2 vertex) const;
    engine::Vector2 ComputePushVectorAlongDirectionToGetInsidePolygon(engine::Vector2 direction,
                                                                       const std::vector<engine::Vector2>& points) const;

    // Turns (1, 0) into (0, 1), a quarter turn counter-clockwise with y up.
    static engine::Vector2 RightPerp(engine::Vector2 v) { return {-v.y, v.x}; }
    // The opposite quarter turn: (1, 0) becomes (0, -1).
    static engine::Vector2 LeftPerp(engine::Vector2 v) { return {v.y, -v.x}; }

    // The largest finite float, so a limit of this size rejects no finite hit.
    static constexpr float kNoLimit = 3.402823466e+38f;

private:
    bool CastEdges(const engine::Ray& ray, float& t, engine::Vector2& point, engine::Vector2& normal, float tmax,
                   bool perimeter, int& hits) const;
};

}  // namespace skorvel::OruButton

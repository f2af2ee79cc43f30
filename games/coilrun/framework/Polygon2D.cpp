/*
 * Planar geometry on point lists read as closed loops, where each vertex is joined to the next and
 * the last to the first. The sign of a cross product tells which side of an edge a point is on,
 * and containment and distance both build on it. Overlap compares projections on edge normals. The
 * ray overloads end in CastEdges, which tries the edges one by one, and the push overloads that
 * keep points inside bounds end in the single-point version.
 */
#include "games/coilrun/framework/Polygon2D.h"

#include <cmath>
#include <limits>

namespace skorvel::OruButton {

using engine::Vector2;

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kSmallest = std::numeric_limits<float>::denorm_min();

// Positive when b lies counter-clockwise of a with y up: (1, 0) and (0, 1) give 1.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// The component of larger magnitude per axis; the first wins ties.
Vector2 Stronger(Vector2 best, Vector2 push) {
    if (std::abs(push.x) > std::abs(best.x)) best.x = push.x;
    if (std::abs(push.y) > std::abs(best.y)) best.y = push.y;
    return best;
}

}  // namespace

void Polygon2D::MakeInto(EPolygonPrimitive primitive) {
    if (primitive != EPolygonPrimitive::Square) return;
    // A unit square centred on the origin, listed clockwise from the lower left so that
    // ContainsAsConvex finds its inside.
    vertices = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
}

Vector2 Polygon2D::ComputeMin() const {
    if (vertices.empty()) return {};
    Vector2 m = vertices[0];
    for (Vector2 v : vertices) m = {std::min(m.x, v.x), std::min(m.y, v.y)};
    return m;
}

Vector2 Polygon2D::ComputeMax() const {
    if (vertices.empty()) return {};
    Vector2 m = vertices[0];
    for (Vector2 v : vertices) m = {std::max(m.x, v.x), std::max(m.y, v.y)};
    return m;
}

// The mean of the points, not the centroid of the area, so extra points on one side pull it over:
// the square (0,0), (0,2), (2,2), (2,0) gives (1, 1), and adding (1,0) gives (1, 0.8).
engine::Vector3 Polygon2D::ComputeCenter(const std::vector<Vector2>& points) {
    if (points.empty()) return {};
    Vector2 sum;
    for (Vector2 p : points) sum += p;
    sum = sum / static_cast<float>(points.size());
    return {sum.x, sum.y, 0.0f};
}

// --- containment -----------------------------------------------------------------------------------

bool Polygon2D::IsInHalfSpace(Vector2 b, Vector2 e, Vector2 p, float tol) {
    // Strictly left of the line from b to e passes at once. A point on the line gives 0 and needs
    // the tolerance, which is measured to the segment and not to the endless line.
    if (Cross(e - b, p - b) > 0.0f) return true;
    return tol > 0.0f && DistancePointToSegment(b, e, p) <= tol;
}

bool Polygon2D::ContainsAsConvex(Vector2 p, float tol) const {
    const size_t n = vertices.size();
    // Each edge is passed backwards, from the next vertex to this one, which puts the inside of a
    // clockwise polygon on the positive side. For the unit square and the origin, the first edge
    // gives a cross product of 0.5.
    for (size_t i = 0; i < n; ++i)
        if (!IsInHalfSpace(vertices[(i + 1) % n], vertices[i], p, tol)) return false;
    return true;
}

// --- distances -------------------------------------------------------------------------------------

Vector2 Polygon2D::DistanceVectorPointToSegment(Vector2 b, Vector2 e, Vector2 p) {
    const Vector2 d = e - b, w = p - b;
    const float dd = d.sqrMagnitude();
    // Both ends coincide, so there is no direction to project on and the division below would be
    // by zero.
    if (dd == 0.0f) return b - p;
    // Position of the projection along the segment, 0 at b and 1 at e; outside that range the
    // nearer end is used. For b (0,0), e (4,0) and p (1,3), t is 4 / 16 = 0.25 and the result is
    // (0, -3), leading from p to the segment.
    const float t = Vector2::Dot(w, d) / dd;
    if (t < 0.0f) return b - p;
    if (t > 1.0f) return e - p;
    return (b + d * t) - p;
}

float Polygon2D::DistancePointToSegment(Vector2 b, Vector2 e, Vector2 p) {
    return DistanceVectorPointToSegment(b, e, p).magnitude();
}

float Polygon2D::DistancePointToSegment(Vector2 b, Vector2 e, Vector2 p, Vector2& vector) {
    vector = DistanceVectorPointToSegment(b, e, p);
    return vector.magnitude();
}

float Polygon2D::DistancePointToPolygon(Vector2 p) const {
    Vector2 unused;
    return DistancePointToConvexBounds(p, vertices, unused);
}

float Polygon2D::DistancePointToPolygon(Vector2 p, Vector2& vector) const {
    return DistancePointToConvexBounds(p, vertices, vector);
}

float Polygon2D::DistancePointToConvexBounds(Vector2 p, const std::vector<Vector2>& points, Vector2& vector) {
    const size_t n = points.size();
    bool found = false;
    float best = 0.0f;
    vector = Vector2::zero();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 b = points[i], e = points[(i + 1) % n];
        // Only edges that have the point on their outer side are measured, which for clockwise
        // points is the left. A point inside or on the outline matches none and ends with distance
        // 0 and a zero vector.
        if (!(Cross(e - b, p - b) > 0.0f)) continue;
        const Vector2 v = DistanceVectorPointToSegment(b, e, p);
        const float length = v.magnitude();
        if (!found || length < best) {
            found = true;
            best = length;
            vector = v;
        }
    }
    return found ? best : 0.0f;
}

// --- separating axes -------------------------------------------------------------------------------

void Polygon2D::ProjectPolygon(Vector2 axis, const std::vector<Vector2>& points, float& min, float& max) {
    // Starting both ends at the first point needs a non-empty list. It also keeps min <= max, so a
    // value below min can't be above max and the else branch misses nothing.
    min = max = Vector2::Dot(axis, points[0]);
    for (Vector2 v : points) {
        const float d = Vector2::Dot(axis, v);
        if (d < min)
            min = d;
        else if (d > max)
            max = d;
    }
}

// Positive is a gap, negative an overlap and 0 a touch: [0, 2] and [3, 5] give 1, while [0, 4] and
// [3, 5] give -1.
float Polygon2D::IntervalDistance(float minA, float maxA, float minB, float maxB) {
    return minA < minB ? minB - maxA : minA - maxB;
}

// Convex shapes are apart exactly when some edge normal of either one shows a gap between their
// projections, so the edges of both lists are tried. The gap is taken twice per axis, for the
// present positions and with the velocity added.
PolygonCollisionResult Polygon2D::PolygonCollision(const std::vector<Vector2>& a, const std::vector<Vector2>& b,
                                                   Vector2 velocity) {
    PolygonCollisionResult result;
    // Nothing to separate: they meet, with nothing to push.
    if (a.empty() && b.empty()) {
        result.Intersect = result.WillIntersect = true;
        return result;
    }
    // One side empty has no defined answer; there is no axis to test it on.
    if (a.empty() || b.empty()) return result;
    result.Intersect = result.WillIntersect = true;
    float best = kInfinity;
    Vector2 bestAxis;
    const engine::Vector3 centreA = ComputeCenter(a), centreB = ComputeCenter(b);
    const Vector2 between = Flat(centreA) - Flat(centreB);
    const size_t edges = a.size() + b.size();
    for (size_t k = 0; k < edges; ++k) {
        const std::vector<Vector2>& poly = k < a.size() ? a : b;
        const size_t i = k < a.size() ? k : k - a.size();
        const Vector2 edge = poly[(i + 1) % poly.size()] - poly[i];
        // The edge turned by a quarter and scaled to length 1, so that interval distances are real
        // lengths and can be compared between axes.
        const Vector2 axis = Vector2(-edge.y, edge.x).normalized();
        float minA, maxA, minB, maxB;
        ProjectPolygon(axis, a, minA, maxA);
        ProjectPolygon(axis, b, minB, maxB);
        if (IntervalDistance(minA, maxA, minB, maxB) > 0.0f) result.Intersect = false;
        // The interval of a grows only on the side it moves towards, so it covers the whole path
        // and not just the end: a movement of 3 turns [0, 1] into [0, 4].
        const float vp = Vector2::Dot(axis, velocity);
        if (vp < 0.0f)
            minA += vp;
        else
            maxA += vp;
        const float d = IntervalDistance(minA, maxA, minB, maxB);
        if (d > 0.0f) result.WillIntersect = false;
        // Both answers are settled and no push is needed, so the remaining axes can't change
        // anything.
        if (!result.Intersect && !result.WillIntersect) {
            result.MinimumTranslationVector = Vector2::zero();
            return result;
        }
        if (std::abs(d) < best) {
            best = std::abs(d);
            // The axis is turned to point from b towards a, so that the resulting vector moves a
            // off b.
            bestAxis = Vector2::Dot(between, axis) < 0.0f ? -axis : axis;
        }
    }
    // Two unit squares with a at the origin and b at (0.75, 0) overlap by 0.25 on x and 1 on y, so
    // without velocity the vector is (-0.25, 0).
    if (result.WillIntersect) result.MinimumTranslationVector = bestAxis * best;
    return result;
}

bool Polygon2D::Overlaps(const std::vector<Vector2>& other) const {
    // Shapes that merely touch count as overlapping, since a distance of 0 is not a gap.
    return PolygonCollision(vertices, other, Vector2::zero()).Intersect;
}

// --- rays ------------------------------------------------------------------------------------------

bool Polygon2D::RayIntersectsSegment(const engine::Ray& ray, Vector2 p0, Vector2 p1, float& t, float tmax) {
    const Vector2 origin = Flat(ray.origin), direction = Flat(ray.direction);
    const Vector2 n(-(p1 - p0).y, (p1 - p0).x);
    const float dn = Vector2::Dot(direction, n);
    // Only a practically zero value counts as parallel; a ray at a very shallow angle still goes
    // on to the division.
    if (std::abs(dn) <= kSmallest) {
        t = kLargest;
        return false;
    }
    const Vector2 w = p0 - origin;
    // t counts in lengths of the ray's direction, and s below runs from 0 at p0 to 1 at p1. A ray
    // from (0,0) along (1,0) meets the segment (2,-1) to (2,3) at t = 2 and s = 0.25.
    t = Vector2::Dot(n, w) / dn;
    const float s = Vector2::Dot(Vector2(-direction.y, direction.x), w) / dn;
    return t >= 0.0f && t <= tmax && s >= 0.0f && s <= 1.0f;
}

bool Polygon2D::CastEdges(const engine::Ray& ray, float& t, Vector2& point, Vector2& normal, float tmax,
                          bool perimeter, int& hits) const {
    // These values stay when no edge is taken, so the outputs are defined on a miss too.
    t = kLargest;
    point = Flat(ray.origin);
    normal = Flat(ray.direction);
    hits = 0;
    bool taken = false;
    const size_t n = vertices.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 prev = vertices[(i + n - 1) % n], cur = vertices[i];
        float ti;
        // Tested without the caller's limit, because hits must count crossings beyond tmax as
        // well.
        if (!RayIntersectsSegment(ray, prev, cur, ti, kLargest)) continue;
        ++hits;
        // For the perimeter an edge touched right at the origin is not ahead; the other mode
        // accepts it with t = 0.
        const bool ahead = perimeter ? ti > 0.0f : true;
        if (ahead && ti <= tmax && ti < t) {
            t = ti;
            point = Flat(ray.GetPoint(ti));
            const Vector2 edge = prev - cur;
            normal = Vector2(-edge.y, edge.x).normalized();
            taken = true;
        }
    }
    return taken;
}

bool Polygon2D::Raycast(const engine::Ray& ray, float& t, Vector2& point, Vector2& normal, float tmax) const {
    int hits = 0;
    CastEdges(ray, t, point, normal, tmax, false, hits);
    // A ray from inside a convex polygon normally crosses one edge, and one that passes through
    // crosses two. The count ignores tmax, so a true result can come with t still at kLargest when
    // the entry is farther away.
    return hits >= 2 && hits % 2 == 0;
}

bool Polygon2D::Raycast(const engine::Ray& ray, float& t, float tmax) const {
    Vector2 p, n;
    return Raycast(ray, t, p, n, tmax);
}

bool Polygon2D::Raycast(const engine::Ray& ray, float& t, Vector2& point, float tmax) const {
    Vector2 n;
    return Raycast(ray, t, point, n, tmax);
}

bool Polygon2D::RaycastPerimeter(const engine::Ray& ray, float& t, Vector2& point, Vector2& normal, float tmax) const {
    int hits = 0;
    return CastEdges(ray, t, point, normal, tmax, true, hits);
}

bool Polygon2D::RaycastPerimeter(const engine::Ray& ray, float& t, float tmax) const {
    Vector2 p, n;
    return RaycastPerimeter(ray, t, p, n, tmax);
}

// --- push vectors ----------------------------------------------------------------------------------

Vector2 Polygon2D::ComputePushVectorToKeepInsideBounds(Vector2 v, Vector2 min, Vector2 max) {
    // The signed shift that brings one coordinate into range: with 0 to 10, -3 gives 3, 12 gives
    // -2 and 5 gives 0.
    const auto axis = [](float value, float lo, float hi) {
        if (value < lo) return lo - value;
        if (value > hi) return hi - value;
        return 0.0f;
    };
    return {axis(v.x, min.x, max.x), axis(v.y, min.y, max.y)};
}

Vector2 Polygon2D::ComputePushVectorToKeepInsideBounds(const std::vector<Vector2>& points, Vector2 min, Vector2 max) {
    Vector2 best;
    // x and y may be decided by different points. When the points span more than the bounds the
    // larger excess wins: with 0 to 10, points at -2 and 13 give -3.
    for (Vector2 v : points) best = Stronger(best, ComputePushVectorToKeepInsideBounds(v, min, max));
    return best;
}

Vector2 Polygon2D::ComputePushVectorToKeepInsideBounds(const std::vector<Vector2>& points, Vector2 min, Vector2 max,
                                                       float skin) {
    Vector2 lo = min - Vector2(skin, skin), hi = max + Vector2(skin, skin);
    // A negative skin shrinks the box and can make its sides cross: 0 to 2 with skin -3 becomes 3
    // to -1, which is swapped to -1 to 3 so that lo <= hi holds.
    if (lo.x > hi.x) std::swap(lo.x, hi.x);
    if (lo.y > hi.y) std::swap(lo.y, hi.y);
    return ComputePushVectorToKeepInsideBounds(points, lo, hi);
}

Vector2 Polygon2D::ComputePushVectorToKeepInsideBounds(const std::vector<Vector2>& points) const {
    return ComputePushVectorToKeepInsideBounds(points, ComputeMin(), ComputeMax());
}

Vector2 Polygon2D::ComputePushVectorToKeepInsideBounds(const std::vector<Vector2>& points, float skin) const {
    return ComputePushVectorToKeepInsideBounds(points, ComputeMin(), ComputeMax(), skin);
}

// 0 stands both for a vertex already inside and for one that never enters along the direction.
// Otherwise the result counts in lengths of direction.
float Polygon2D::ComputePushDistanceAlongADirectionToGetInsidePolygon(Vector2 direction, Vector2 vertex) const {
    if (ContainsAsConvex(vertex, 0.0f)) return 0.0f;
    float t;
    const engine::Ray ray({vertex.x, vertex.y, 0.0f}, {direction.x, direction.y, 0.0f});
    return Raycast(ray, t) ? t : 0.0f;
}

Vector2 Polygon2D::ComputePushVectorAlongDirectionToGetInsidePolygon(Vector2 direction,
                                                                     const std::vector<Vector2>& points) const {
    float best = 0.0f;
    for (Vector2 v : points) {
        const float d = ComputePushDistanceAlongADirectionToGetInsidePolygon(direction, v);
        // The point with the longest way to go decides the one shift shared by all points. As the
        // distance counts in lengths of direction, multiplying them is right for a direction of
        // any length.
        if (std::abs(d) > std::abs(best)) best = d;
    }
    return direction * best;
}

}  // namespace skorvel::OruButton

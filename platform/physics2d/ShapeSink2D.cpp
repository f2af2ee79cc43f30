/*
 * Turns circles, boxes, polygons and edges given in local space into pieces Box2D can hold.
 * Circles and edges are mapped, checked and appended directly, while boxes and point sets go
 * through ConvexPolygon to AddHull, which rebuilds a counter-clockwise hull after mapping. Concave
 * paths first pass through DecomposeConvex in local space: it cleans the ring, clips ears and
 * merges the triangles back into larger convex pieces. Input that is not finite or is too small is
 * dropped silently, so one call may append nothing, one piece or several.
 */
#include "platform/physics2d/ShapeSink2D.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Box2D welds polygon corners closer than half a linear slop and rejects hulls with no area; we
// filter first so it never meets a shape it would assert on.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
// Compared with polygon areas, and in DecomposeConvex also with Cross, which is twice a triangle's
// area.
constexpr float kMinPolygonArea = 1e-6f;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a,
// zero when the three are in line. For (0,0), (1,0), (0,1) it gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Shoelace sum, positive for counter-clockwise rings. The unit square sums to 2 and returns 1.
float SignedArea(std::span<const Vector2> p) {
    float twice = 0.0f;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5f * twice;
}

// Andrew's monotone chain; collinear points dropped, result counter-clockwise.
std::vector<Vector2> Hull(std::vector<Vector2> points) {
    // Each point is held against all points kept so far, not just the previous one, because close
    // points need not be neighbours in the input.
    std::vector<Vector2> welded;
    for (Vector2 p : points) {
        bool near = false;
        for (Vector2 q : welded) near = near || (p - q).sqrMagnitude() < kWeldDistance * kWeldDistance;
        if (!near) welded.push_back(p);
    }
    if (welded.size() < 3) return {};
    std::sort(welded.begin(), welded.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vector2> hull(2 * welded.size());
    size_t k = 0;
    for (Vector2 p : welded) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // The upper chain starts at the second-last point; lower = k + 1 stops its pops from eating
    // into the finished lower chain.
    for (size_t i = welded.size() - 1, lower = k + 1; i-- > 0;) {
        const Vector2 p = welded[i];
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // The upper chain ends by pushing the starting point again, hence k - 1. Three points exactly
    // in line leave two entries, which AddHull rejects.
    hull.resize(k - 1);
    return hull;
}

bool IsConvexRing(const std::vector<Vector2>& v) {
    for (size_t i = 0, n = v.size(); i < n; ++i)
        if (Cross(v[i], v[(i + 1) % n], v[(i + 2) % n]) < 0.0f) return false;
    return true;
}

// Expects a counter-clockwise triangle. The border counts as inside, so a vertex touching a
// candidate ear blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping over a counter-clockwise ring of indices.
std::vector<std::vector<int>> Triangulate(const std::vector<Vector2>& v) {
    // Needs at least three vertices. A simple ring of n corners ends as n - 2 triangles of indices
    // into v.
    std::vector<int> ring(v.size());
    for (size_t i = 0; i < v.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<std::vector<int>> triangles;
    while (ring.size() > 3) {
        const size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            const int a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (Cross(v[a], v[b], v[c]) <= 0.0f) continue;
            bool empty = true;
            for (int other : ring)
                if (other != a && other != b && other != c && InTriangle(v[other], v[a], v[b], v[c])) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
        }
        // A self-crossing path has no ear left; keep what was clipped rather than loop forever.
        if (!clipped) return triangles;
    }
    triangles.push_back(ring);
    return triangles;
}

// Joins neighbouring pieces across a shared edge while the union stays convex and small enough.
void MergeConvex(const std::vector<Vector2>& v, std::vector<std::vector<int>>& pieces, size_t maxVertices) {
    auto convex = [&](const std::vector<int>& ring) {
        for (size_t i = 0, n = ring.size(); i < n; ++i)
            if (Cross(v[ring[i]], v[ring[(i + 1) % n]], v[ring[(i + 2) % n]]) < 0.0f) return false;
        return true;
    };
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t p = 0; p < pieces.size() && !merged; ++p) {
            for (size_t q = p + 1; q < pieces.size() && !merged; ++q) {
                const auto& a = pieces[p];
                const auto& b = pieces[q];
                // The ends of the shared edge count once: two triangles give 3 + 3 - 2 = 4
                // corners.
                if (a.size() + b.size() - 2 > maxVertices) continue;
                for (size_t i = 0; i < a.size() && !merged; ++i) {
                    const int from = a[i], to = a[(i + 1) % a.size()];
                    for (size_t j = 0; j < b.size(); ++j) {
                        // Both rings run counter-clockwise, so the shared edge appears in b with
                        // its ends swapped.
                        if (b[j] != to || b[(j + 1) % b.size()] != from) continue;
                        // a up to its edge, then b around from the far end of the shared edge.
                        std::vector<int> ring;
                        // With a = {0,1,2} and b = {0,2,3} the shared edge is 2 to 0: a
                        // contributes 0, 1, 2, then b skips its two shared corners and adds 3.
                        for (size_t k = 0; k < a.size(); ++k) ring.push_back(a[(i + 1 + k) % a.size()]);
                        for (size_t k = 2; k < b.size(); ++k) ring.push_back(b[(j + k) % b.size()]);
                        if (!convex(ring)) break;
                        pieces[p] = std::move(ring);
                        // Since q is larger than p, erasing it leaves p in place. The scan then
                        // starts over, as the references and indices no longer fit.
                        pieces.erase(pieces.begin() + static_cast<long>(q));
                        merged = true;
                        break;
                    }
                }
            }
        }
    }
}

}  // namespace

std::vector<std::vector<Vector2>> DecomposeConvex(std::span<const Vector2> path, int maxVertices) {
    std::vector<Vector2> v;
    for (Vector2 p : path) {
        if (!Finite(p)) return {};
        // Only neighbours are welded here, since the order of the path has to survive.
        if (v.empty() || (p - v.back()).sqrMagnitude() > kWeldDistance * kWeldDistance) v.push_back(p);
    }
    while (v.size() > 1 && (v.front() - v.back()).sqrMagnitude() <= kWeldDistance * kWeldDistance) v.pop_back();
    if (v.size() < 3) return {};
    const float area = SignedArea(v);
    if (std::fabs(area) < kMinPolygonArea) return {};
    // Ear clipping and the convexity tests below read a left turn as convex, so a clockwise path
    // is turned round first.
    if (area < 0.0f) std::reverse(v.begin(), v.end());
    // Straight-through corners only make ears degenerate.
    for (size_t i = 0; v.size() > 3 && i < v.size();) {
        const size_t n = v.size();
        if (std::fabs(Cross(v[(i + n - 1) % n], v[i], v[(i + 1) % n])) < kMinPolygonArea) {
            // The index stays put after an erase because the next corner has moved into this slot.
            v.erase(v.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    const size_t limit = static_cast<size_t>(std::max(3, maxVertices));
    // A convex ring above the limit is still triangulated and merged back up to the limit.
    if (IsConvexRing(v) && v.size() <= limit) return {v};

    std::vector<std::vector<int>> pieces = Triangulate(v);
    MergeConvex(v, pieces, limit);
    std::vector<std::vector<Vector2>> out;
    for (const auto& ring : pieces) {
        std::vector<Vector2> piece;
        for (int i : ring) piece.push_back(v[static_cast<size_t>(i)]);
        out.push_back(std::move(piece));
    }
    return out;
}

void ShapeSink2D::Circle(Vector2 center, float radius) {
    const float r = radius * _map.radiusScale();
    const Vector2 c = _map.Apply(center);
    // Written as a negated comparison so that a NaN radius is rejected along with zero and
    // negative ones.
    if (!(r > 0.0f) || !std::isfinite(r) || !Finite(c)) return;
    ShapePiece2D piece;
    piece.kind = ShapePiece2D::Kind::Circle;
    piece.points[0] = c;
    piece.count = 1;
    piece.radius = r;
    _out.push_back(piece);
}

void ShapeSink2D::Box(Vector2 center, Vector2 size, float edgeRadius) {
    const Vector2 h = size * 0.5f;
    const std::array<Vector2, 4> corners = {center + Vector2(-h.x, -h.y), center + Vector2(h.x, -h.y),
                                            center + Vector2(h.x, h.y), center + Vector2(-h.x, h.y)};
    ConvexPolygon(corners, edgeRadius);
}

// Mapping comes before the hull, so a mirroring map cannot leave the corners clockwise.
void ShapeSink2D::ConvexPolygon(std::span<const Vector2> points, float edgeRadius) {
    std::vector<Vector2> mapped;
    mapped.reserve(points.size());
    for (Vector2 p : points) mapped.push_back(_map.Apply(p));
    AddHull(mapped, std::max(0.0f, edgeRadius) * _map.radiusScale());
}

void ShapeSink2D::Polygon(std::span<const Vector2> path) {
    for (const auto& piece : DecomposeConvex(path, ShapePiece2D::kMaxVertices)) ConvexPolygon(piece);
}

void ShapeSink2D::AddHull(std::span<const Vector2> mapped, float radius) {
    for (Vector2 p : mapped)
        if (!Finite(p)) return;
    const std::vector<Vector2> hull = Hull({mapped.begin(), mapped.end()});
    if (hull.size() < 3 || SignedArea(hull) < kMinPolygonArea || !std::isfinite(radius)) return;
    // A hull above Box2D's limit becomes a fan around its first corner.
    const size_t step = ShapePiece2D::kMaxVertices - 2;
    // Consecutive fan pieces share hull[0] and one more corner. Twelve corners give 0 with 1 to 7,
    // then 0 with 7 to 11; the next start, 13, ends the loop.
    for (size_t first = 1; first + 1 < hull.size(); first += step) {
        ShapePiece2D piece;
        piece.kind = ShapePiece2D::Kind::Polygon;
        piece.radius = radius;
        piece.points[0] = hull[0];
        piece.count = 1;
        for (size_t i = first; i < hull.size() && piece.count < ShapePiece2D::kMaxVertices; ++i)
            piece.points[static_cast<size_t>(piece.count++)] = hull[i];
        if (SignedArea({piece.points.data(), static_cast<size_t>(piece.count)}) >= kMinPolygonArea) _out.push_back(piece);
        if (hull.size() <= ShapePiece2D::kMaxVertices) break;
    }
}

void ShapeSink2D::Edge(Vector2 a, Vector2 b, float edgeRadius) {
    const Vector2 ma = _map.Apply(a), mb = _map.Apply(b);
    const float r = std::max(0.0f, edgeRadius) * _map.radiusScale();
    // The length is tested after mapping, so an edge that the map shrinks below the weld distance
    // is dropped.
    if (!Finite(ma) || !Finite(mb) || !std::isfinite(r) || (mb - ma).sqrMagnitude() < kWeldDistance * kWeldDistance) return;
    ShapePiece2D piece;
    piece.kind = ShapePiece2D::Kind::Edge;
    piece.points[0] = ma;
    piece.points[1] = mb;
    piece.count = 2;
    piece.radius = r;
    _out.push_back(piece);
}

}  // namespace engine

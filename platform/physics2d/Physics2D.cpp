/*
 * Answers ray casts, circle casts and overlap queries against the Box2D world, and forwards the
 * global settings to World2D. A query syncs the world, gathers candidate fixtures, drops those the
 * filter rejects and tests the rest exactly. Fixtures are mapped back to their colliders, so a
 * collider made of several pieces is returned once. Casts are ordered by distance and overlaps by
 * z, with ties settled by instance id. Single-result and NonAlloc variants build the same full
 * sorted list, then take its front or copy what fits.
 */
#include "platform/physics2d/Physics2D.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/physics2d/World2D.h"

namespace engine {

using detail::ColliderState2D;
using detail::World2D;

namespace {

// Box2D casts in floats: over a very long segment the hit fraction loses centimetres. An endless
// cast stops here, and any cast longer than kRefineDistance re-casts each hit over a short segment.
constexpr float kMaxCastDistance = 1e6f;
constexpr float kRefineDistance = 1000.0f;
// Carries the second, shorter cast a little past the first estimate, so the surface still lies
// within it when that estimate fell short.
constexpr float kRefineMargin = 1.0f;
// Half-size of the box that finds the candidates under a point.
constexpr float kPointProbe = 1e-4f;

// The test shared by all queries: live, on an accepted layer, a trigger only if wanted, and within
// the depth range, both ends included.
struct QueryFilter {
    uint32_t layerMask;
    float minDepth;
    float maxDepth;
    bool hitTriggers;

    bool Accepts(const ColliderState2D* s) const {
        if (!s || !s->live || !LayerMask(layerMask).Contains(s->layer)) return false;
        if (s->trigger && !hitTriggers) return false;
        // A range open at both ends accepts any depth without reading the transform.
        if (std::isinf(minDepth) && std::isinf(maxDepth) && minDepth < 0.0f && maxDepth > 0.0f) return true;
        const float z = s->collider->transform().position().z;
        return z >= minDepth && z <= maxDepth;
    }
};

QueryFilter MakeFilter(uint32_t layerMask, float minDepth, float maxDepth, TriggerQuery2D triggers) {
    // UseGlobal takes the world's flag as it is at the time of the query; an explicit choice
    // overrides it.
    const bool hit = triggers == TriggerQuery2D::UseGlobal ? World2D::Get().queriesHitTriggers
                                                           : triggers == TriggerQuery2D::Collide;
    return {layerMask, minDepth, maxDepth, hit};
}

// The queries here reach the world through this, so that changes made since the last step are in
// the fixtures before they are tested.
World2D& SyncedWorld() {
    World2D& world = World2D::Get();
    world.SyncAll();
    return world;
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

class FixtureQuery : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

// Returns candidates only: the broad phase compares padded bounding boxes, so callers still have
// to test the exact shapes.
std::vector<b2Fixture*> QueryBox(World2D& world, Vector2 lo, Vector2 hi) {
    FixtureQuery query;
    b2AABB box;
    box.lowerBound = ToB2(lo);
    box.upperBound = ToB2(hi);
    world.world().QueryAABB(&query, box);
    return std::move(query.found);
}

// Measures the distance between the bare cores and compares it with the sum of the visible radii.
// Cores 0.7 apart with radii 0.5 and 0.25 overlap, since 0.7 <= 0.75; exact contact counts as
// well.
bool ShapesOverlap(const b2Shape& a, int childA, const b2Transform& xfA, const b2Shape& b, int childB,
                   const b2Transform& xfB) {
    b2DistanceInput input;
    input.proxyA.Set(&a, childA);
    input.proxyB.Set(&b, childB);
    input.transformA = xfA;
    input.transformB = xfB;
    // Box2D's own radii include its polygon skin, so they are left out here and the visible ones
    // are added below.
    input.useRadii = false;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting guess, so it has to be marked empty.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= World2D::VisibleRadius(a) + World2D::VisibleRadius(b);
}

// Increasing z, then creation order.
void SortOverlaps(std::vector<Collider2D*>& colliders) {
    // Reads each depth once, so the sort does not query transforms at every comparison.
    std::vector<std::pair<float, Collider2D*>> keyed;
    keyed.reserve(colliders.size());
    for (Collider2D* c : colliders) keyed.emplace_back(c->transform().position().z, c);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second->GetInstanceID() < b.second->GetInstanceID();
    });
    for (size_t i = 0; i < keyed.size(); ++i) colliders[i] = keyed[i].second;
}

// Tests only child 0 of the query shape, so it must be a shape with a single child, such as a
// circle or polygon.
std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const b2Transform& xf, const QueryFilter& filter) {
    World2D& world = SyncedWorld();
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : QueryBox(world, FromB2(box.lowerBound), FromB2(box.upperBound))) {
        ColliderState2D* s = World2D::StateOf(f);
        // Once one piece of a collider has matched, its other pieces are skipped before the
        // costlier distance test.
        if (!filter.Accepts(s) || std::find(out.begin(), out.end(), s->collider) != out.end()) continue;
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
            if (ShapesOverlap(*f->GetShape(), child, f->GetBody()->GetTransform(), shape, 0, xf)) {
                out.push_back(s->collider);
                break;
            }
    }
    SortOverlaps(out);
    return out;
}

RaycastHit2D HitOn(const ColliderState2D& s) {
    RaycastHit2D hit;
    hit.collider = s.collider;
    hit.rigidbody = s.body ? s.body->rigidbody : nullptr;
    // A hit names the body's transform when there is one, which can belong to a parent of the
    // collider's object.
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &s.collider->transform();
    return hit;
}

// One hit per collider, the nearest; then nearest first, ties by creation order.
class HitSet {
public:
    void Add(const ColliderState2D& s, float distance, Vector2 point, Vector2 normal, Vector2 centroid) {
        // The index stored is the size before the push, which is where the new hit lands. If a
        // collider was hit at 4, another of its pieces at 3 replaces that hit, and one at 5 is
        // ignored.
        auto [it, inserted] = _index.try_emplace(&s, _hits.size());
        if (!inserted && _hits[it->second].distance <= distance) return;
        RaycastHit2D hit = HitOn(s);
        hit.distance = distance;
        hit.point = point;
        hit.normal = normal;
        hit.centroid = centroid;
        if (inserted) {
            _hits.push_back(hit);
        } else {
            _hits[it->second] = hit;
        }
    }
    // Moves the hits out while _index keeps the old positions, so this has to be the last call on
    // the set. Fractions are relative to the length passed in: a hit at 3 on a cast of 10 gets
    // 0.3.
    std::vector<RaycastHit2D> Sorted(float fullLength) {
        for (RaycastHit2D& hit : _hits) hit.fraction = fullLength > 0.0f ? hit.distance / fullLength : 0.0f;
        std::sort(_hits.begin(), _hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
            if (a.distance != b.distance) return a.distance < b.distance;
            return a.collider->GetInstanceID() < b.collider->GetInstanceID();
        });
        return std::move(_hits);
    }

private:
    std::vector<RaycastHit2D> _hits;
    std::unordered_map<const ColliderState2D*, size_t> _index;
};

// NaN, zero and negative distances become 0, which leaves only the test at the start point;
// infinity becomes kMaxCastDistance.
float CastLength(float distance) {
    if (std::isnan(distance) || distance <= 0.0f) return 0.0f;
    return std::min(distance, kMaxCastDistance);
}

// Box2D's ray cast does not report a shape that already contains the origin, so those are added
// here at distance 0, with the normal pointing back along the ray.
void AddStartInside(World2D& world, Vector2 origin, Vector2 direction, const QueryFilter& filter, HitSet& hits) {
    if (!world.queriesStartInColliders) return;
    const Vector2 probe(kPointProbe, kPointProbe);
    for (b2Fixture* f : QueryBox(world, origin - probe, origin + probe)) {
        ColliderState2D* s = World2D::StateOf(f);
        // The probe box only finds shapes near the origin; TestPoint decides whether it is really
        // inside.
        if (filter.Accepts(s) && f->TestPoint(ToB2(origin))) hits.Add(*s, 0.0f, origin, -direction, origin);
    }
}

class RayCollector : public b2RayCastCallback {
public:
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point;
        b2Vec2 normal;
        float fraction;
    };
    explicit RayCollector(const QueryFilter& filter) : _filter(filter) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // In Box2D -1 means ignore this fixture and carry on, whereas 0 would end the whole cast.
        if (!_filter.Accepts(World2D::StateOf(fixture))) return -1.0f;
        hits.push_back({fixture, point, normal, fraction});
        return 1.0f;  // keep going, unclipped: we want every hit
    }
    std::vector<Hit> hits;

private:
    // Held by reference, so the filter must outlive the collector.
    const QueryFilter& _filter;
};

// Collects start-inside hits, then the hits along the ray. With a zero direction or length the ray
// part is skipped, and the call works as a point test at the origin.
std::vector<RaycastHit2D> CastRay(Vector2 origin, Vector2 direction, float distance, const QueryFilter& filter) {
    World2D& world = SyncedWorld();
    const Vector2 dir = direction.normalized();
    const float length = CastLength(distance);
    HitSet hits;
    AddStartInside(world, origin, dir, filter, hits);
    if (dir.sqrMagnitude() > 0.0f && length > 0.0f) {
        RayCollector collector(filter);
        world.world().RayCast(&collector, ToB2(origin), ToB2(origin + dir * length));
        for (const RayCollector::Hit& h : collector.hits) {
            float at = h.fraction * length;
            b2Vec2 point = h.point, normal = h.normal;
            if (length > kRefineDistance) {
                // On an endless cast, a hit estimated at 40 is cast again over 41 units instead of
                // 1,000,000, so a rounding error in the fraction is scaled by far less. If the
                // shorter cast misses, the first estimate stands.
                const float segment = at + kRefineMargin;
                b2RayCastInput input{ToB2(origin), ToB2(origin + dir * segment), 1.0f};
                b2RayCastOutput output;
                if (h.fixture->RayCast(&output, input, 0)) {
                    at = output.fraction * segment;
                    point = input.p1 + output.fraction * (input.p2 - input.p1);
                    normal = output.normal;
                }
            }
            // A ray has no width, so the centroid is the hit point itself.
            hits.Add(*World2D::StateOf(h.fixture), at, FromB2(point), FromB2(normal), FromB2(point));
        }
    }
    return hits.Sorted(std::isinf(distance) ? kMaxCastDistance : length);
}

// Sweeps the circle along the translation against one child shape. The outputs are written only on
// success, and lambda is the share of the translation travelled at first touch.
bool CastCircleAgainst(b2Fixture& f, int child, const b2CircleShape& circle, Vector2 origin, Vector2 translation,
                       float& lambda, Vector2& point, Vector2& normal) {
    b2ShapeCastInput input;
    input.proxyA.Set(f.GetShape(), child);
    // Must come after Set, which fills in the shape's own radius. Using the visible radius keeps
    // the sweep in agreement with ShapesOverlap.
    input.proxyA.m_radius = World2D::VisibleRadius(*f.GetShape());
    input.proxyB.Set(&circle, 0);
    input.transformA = f.GetBody()->GetTransform();
    input.transformB.Set(ToB2(origin), 0.0f);
    input.translationB = ToB2(translation);
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input) || output.lambda > 1.0f) return false;
    lambda = output.lambda;
    point = FromB2(output.point);
    normal = FromB2(output.normal).normalized();
    // Face back along the cast, towards where the circle came from.
    if (Vector2::Dot(normal, translation) > 0.0f) normal = -normal;
    return true;
}

// Handles each child shape in turn: overlaps at the start give distance 0, the others are swept,
// and long casts are refined. A zero direction leaves only the start test.
std::vector<RaycastHit2D> CastCircle(Vector2 origin, float radius, Vector2 direction, float distance,
                                     const QueryFilter& filter) {
    World2D& world = SyncedWorld();
    const Vector2 dir = direction.normalized();
    const float length = dir.sqrMagnitude() > 0.0f ? CastLength(distance) : 0.0f;
    HitSet hits;
    // Written as a negation so that a NaN radius is turned away along with zero and negative ones.
    if (!(radius > 0.0f)) return {};
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform start;
    start.Set(ToB2(origin), 0.0f);
    const Vector2 end = origin + dir * length;
    const Vector2 pad(radius, radius);
    // The box covers the whole swept path. From (0, 0) to (10, 0) with radius 1 it runs from (-1,
    // -1) to (11, 1).
    for (b2Fixture* f : QueryBox(world, Vector2::Min(origin, end) - pad, Vector2::Max(origin, end) + pad)) {
        ColliderState2D* s = World2D::StateOf(f);
        if (!filter.Accepts(s)) continue;
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            // A piece that overlaps at the start is never swept: it is reported at distance 0 or,
            // with queriesStartInColliders off, left out. Other pieces of the same collider can
            // still be hit further along.
            if (ShapesOverlap(*f->GetShape(), child, f->GetBody()->GetTransform(), circle, 0, start)) {
                if (world.queriesStartInColliders) hits.Add(*s, 0.0f, origin, -dir, origin);
                continue;
            }
            if (length <= 0.0f) continue;
            float lambda = 0.0f;
            Vector2 point, normal;
            if (!CastCircleAgainst(*f, child, circle, origin, dir * length, lambda, point, normal)) continue;
            float at = lambda * length;
            if (length > kRefineDistance) {
                // The radius is added on top of the margin: an estimate of 40 with radius 2 is
                // swept again over 43 units.
                const float segment = at + radius + kRefineMargin;
                // A failed second sweep leaves at, point and normal as the first one set them.
                if (CastCircleAgainst(*f, child, circle, origin, dir * segment, lambda, point, normal)) at = lambda * segment;
            }
            // The centroid is the circle's centre at the moment of touch, not the point on the
            // surface.
            hits.Add(*s, at, point, normal, origin + dir * at);
        }
    }
    return hits.Sorted(std::isinf(distance) ? kMaxCastDistance : length);
}

Collider2D* First(const std::vector<Collider2D*>& colliders) { return colliders.empty() ? nullptr : colliders.front(); }

// Results beyond the span's size are dropped, and the return value counts those written, not those
// found.
int CopyInto(const std::vector<Collider2D*>& found, std::span<Collider2D*> results) {
    const size_t n = std::min(found.size(), results.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}

// Builds the box around its own origin and returns its placement through xf.
b2PolygonShape BoxShape(Vector2 size, float angleDegrees, b2Transform& xf, Vector2 center) {
    b2PolygonShape box;
    // Taking absolute values lets callers pass corners in any order, and the lower limit keeps a
    // zero size from producing a degenerate polygon.
    box.SetAsBox(std::max(0.5f * std::fabs(size.x), b2_linearSlop), std::max(0.5f * std::fabs(size.y), b2_linearSlop));
    // Clears the skin radius Box2D gives a new polygon, which would otherwise widen the bounding
    // box computed in OverlapShape.
    box.m_radius = 0.0f;
    xf.Set(ToB2(center), angleDegrees * Mathf::Deg2Rad);
    return box;
}

}  // namespace

Vector2 Physics2D::gravity() { return World2D::Get().gravity(); }
void Physics2D::SetGravity(Vector2 gravity) { World2D::Get().SetGravity(gravity); }
bool Physics2D::queriesHitTriggers() { return World2D::Get().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { World2D::Get().queriesHitTriggers = hit; }
bool Physics2D::queriesStartInColliders() { return World2D::Get().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool start) { World2D::Get().queriesStartInColliders = start; }

int Physics2D::substeps() { return World2D::Get().substeps; }
// At least one substep is kept, so zero and negative values become 1.
void Physics2D::SetSubsteps(int substeps) { World2D::Get().substeps = std::max(1, substeps); }

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The world stores which layers collide, so the flag is inverted here and again in the getter.
    World2D::Get().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !World2D::Get().LayersCollide(layer1, layer2);
}

void Physics2D::SyncTransforms() { World2D::Get().SyncAll(); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask, float minDepth,
                                float maxDepth, TriggerQuery2D triggers) {
    const auto hits = CastRay(origin, direction, distance, MakeFilter(layerMask, minDepth, maxDepth, triggers));
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask,
                                                float minDepth, float maxDepth, TriggerQuery2D triggers) {
    return CastRay(origin, direction, distance, MakeFilter(layerMask, minDepth, maxDepth, triggers));
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                               uint32_t layerMask, float minDepth, float maxDepth, TriggerQuery2D triggers) {
    const auto hits = CastRay(origin, direction, distance, MakeFilter(layerMask, minDepth, maxDepth, triggers));
    const size_t n = std::min(hits.size(), results.size());
    // The hits are already sorted, so a short span receives the nearest ones.
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, uint32_t layerMask, float minDepth, float maxDepth,
                                 TriggerQuery2D triggers) {
    // The direction need not have unit length, since CastRay normalises it. From (1, 1) to (4, 5)
    // it is (3, 4) with distance 5, so a hit's fraction is its position along the line.
    return Raycast(start, end - start, (end - start).magnitude(), layerMask, minDepth, maxDepth, triggers);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, uint32_t layerMask, float minDepth,
                                                 float maxDepth, TriggerQuery2D triggers) {
    return RaycastAll(start, end - start, (end - start).magnitude(), layerMask, minDepth, maxDepth, triggers);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, uint32_t layerMask,
                                   float minDepth, float maxDepth, TriggerQuery2D triggers) {
    const auto hits = CastCircle(origin, radius, direction, distance, MakeFilter(layerMask, minDepth, maxDepth, triggers));
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   uint32_t layerMask, float minDepth, float maxDepth,
                                                   TriggerQuery2D triggers) {
    return CastCircle(origin, radius, direction, distance, MakeFilter(layerMask, minDepth, maxDepth, triggers));
}

// Matches by point containment, so edge chains, which have no inside, are not returned.
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask, float minDepth, float maxDepth,
                                                    TriggerQuery2D triggers) {
    World2D& world = SyncedWorld();
    const QueryFilter filter = MakeFilter(layerMask, minDepth, maxDepth, triggers);
    const Vector2 probe(kPointProbe, kPointProbe);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : QueryBox(world, point - probe, point + probe)) {
        ColliderState2D* s = World2D::StateOf(f);
        if (!filter.Accepts(s) || !f->TestPoint(ToB2(point))) continue;
        // Pieces of one collider may share the point, for instance where a capsule's box meets its
        // circle, so duplicates are dropped here.
        if (std::find(out.begin(), out.end(), s->collider) == out.end()) out.push_back(s->collider);
    }
    SortOverlaps(out);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask, float minDepth, float maxDepth,
                                    TriggerQuery2D triggers) {
    // The list is sorted, so this is the collider with the lowest z.
    return First(OverlapPointAll(point, layerMask, minDepth, maxDepth, triggers));
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, uint32_t layerMask, float minDepth,
                                    float maxDepth, TriggerQuery2D triggers) {
    return CopyInto(OverlapPointAll(point, layerMask, minDepth, maxDepth, triggers), results);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask, float minDepth,
                                                     float maxDepth, TriggerQuery2D triggers) {
    b2CircleShape circle;
    // A negative radius becomes 0, which still matches shapes that contain or touch the point;
    // CircleCast, by contrast, returns nothing for such a radius.
    circle.m_radius = std::max(0.0f, radius);
    b2Transform xf;
    xf.Set(ToB2(point), 0.0f);
    return OverlapShape(circle, xf, MakeFilter(layerMask, minDepth, maxDepth, triggers));
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, uint32_t layerMask, float minDepth, float maxDepth,
                                     TriggerQuery2D triggers) {
    return First(OverlapCircleAll(point, radius, layerMask, minDepth, maxDepth, triggers));
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results, uint32_t layerMask,
                                     float minDepth, float maxDepth, TriggerQuery2D triggers) {
    return CopyInto(OverlapCircleAll(point, radius, layerMask, minDepth, maxDepth, triggers), results);
}

// The angle is in degrees and is converted in BoxShape.
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, uint32_t layerMask,
                                                  float minDepth, float maxDepth, TriggerQuery2D triggers) {
    b2Transform xf;
    const b2PolygonShape box = BoxShape(size, angle, xf, point);
    return OverlapShape(box, xf, MakeFilter(layerMask, minDepth, maxDepth, triggers));
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, uint32_t layerMask, float minDepth,
                                  float maxDepth, TriggerQuery2D triggers) {
    return First(OverlapBoxAll(point, size, angle, layerMask, minDepth, maxDepth, triggers));
}

std::vector<Collider2D*> Physics2D::OverlapAreaAll(Vector2 pointA, Vector2 pointB, uint32_t layerMask, float minDepth,
                                                   float maxDepth, TriggerQuery2D triggers) {
    // Corners (4, 1) and (0, 3) give centre (2, 2) and size (-4, 2); BoxShape ignores the sign, so
    // any two opposite corners will do.
    return OverlapBoxAll((pointA + pointB) * 0.5f, pointB - pointA, 0.0f, layerMask, minDepth, maxDepth, triggers);
}

Collider2D* Physics2D::OverlapArea(Vector2 pointA, Vector2 pointB, uint32_t layerMask, float minDepth, float maxDepth,
                                   TriggerQuery2D triggers) {
    return First(OverlapAreaAll(pointA, pointB, layerMask, minDepth, maxDepth, triggers));
}

}  // namespace engine

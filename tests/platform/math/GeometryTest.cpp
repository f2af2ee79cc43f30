/*
 * Checks rectangles, boxes, planes, matrices and animation curves against results worked out by
 * hand. Most cases sit on a border: a touching edge, a parallel ray, a singular matrix or a time
 * outside the keys. The types don't all treat borders alike, since a Rect leaves out its far edges
 * while Bounds include their faces. Curve tests also rely on the key order that earlier calls have
 * left behind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"

namespace engine {

static_assert(std::is_trivially_copyable_v<Rect> && std::is_trivially_copyable_v<Bounds> &&
              std::is_trivially_copyable_v<Matrix4x4> && std::is_trivially_copyable_v<Ray>);

namespace {

TEST(Rect, ContainsMinEdgesButNotMaxEdges) {
    // With the far edges left out, a point on the edge shared by two neighbouring rectangles
    // belongs to just one of them.
    const Rect r(0, 0, 10, 5);
    const std::pair<Vector2, bool> cases[] = {{{0, 0}, true},  {{9.99f, 4.99f}, true}, {{10, 0}, false},
                                              {{0, 5}, false}, {{-0.01f, 1}, false},   {{5, 2.5f}, true}};
    for (auto [point, inside] : cases) EXPECT_EQ(r.Contains(point), inside) << point;
    // A negative size makes this run from (10, 5) back to (0, 0). No x is both at least 10 and
    // below 0, so the plain check fails; the extra argument allows for the reversed edges.
    const Rect inverted(10, 5, -10, -5);
    EXPECT_FALSE(inverted.Contains(Vector2(5, 2)));
    EXPECT_TRUE(inverted.Contains(Vector2(5, 2), true));
}

TEST(Rect, OverlapAndEdges) {
    // MinMaxRect takes two corners, while the Rect constructor takes a corner and a size.
    const Rect a = Rect::MinMaxRect(0, 0, 2, 2);
    EXPECT_TRUE(a.Overlaps(Rect(1, 1, 2, 2)));
    EXPECT_FALSE(a.Overlaps(Rect(2, 0, 1, 1)));  // touching only
    EXPECT_TRUE(a.Overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_EQ(a.center(), Vector2(1, 1));
    Rect moved = a;
    // The right edge stays at 2, so the width shrinks from 2 to 1.
    moved.setXMin(1);
    EXPECT_EQ(moved.xMax(), 2.0f);
    EXPECT_EQ(moved.width, 1.0f);
    // The size stays 1 by 2, which puts the lower corner at (10 - 0.5, 10 - 1).
    moved.setCenter(Vector2(10, 10));
    EXPECT_EQ(moved.min(), Vector2(9.5f, 9));
    // 1.5 / 2 = 0.75, while 3 / 2 = 1.5 is clamped to 1.
    EXPECT_EQ(Rect::PointToNormalized(a, Vector2(1.5f, 3)), Vector2(0.75f, 1));
}

TEST(Bounds, GrowsAndContains) {
    // The second argument is the full size, and extents are half of it.
    Bounds b(Vector3::zero(), Vector3(2, 2, 2));
    EXPECT_EQ(b.extents, Vector3::one());
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));  // faces are inside
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    // Growing moves only the side that is too near: x now runs from -1 to 3, which shifts the
    // centre to 1.
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    b.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)));
    EXPECT_EQ(b.max(), Vector3(3, 5.5f, 1));
    // The amount is added to the full size, 1 on each side: (4, 6.5, 2) becomes (6, 8.5, 4).
    b.Expand(2);
    EXPECT_EQ(b.size(), Vector3(6, 8.5f, 4));
    const Bounds unit(Vector3::zero(), Vector3(2, 2, 2));
    EXPECT_EQ(unit.ClosestPoint(Vector3(5, 0.5f, -3)), Vector3(1, 0.5f, -1));
    // The gaps are 4 in x, 0 in y and 2 in z. A point inside has distance 0.
    EXPECT_FLOAT_EQ(unit.SqrDistance(Vector3(5, 0.5f, -3)), 16.0f + 4.0f);
    EXPECT_EQ(unit.SqrDistance(Vector3(0.5f, 0, 0)), 0.0f);
    EXPECT_TRUE(unit.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching faces
    EXPECT_FALSE(unit.Intersects(Bounds(Vector3(2.5f, 0, 0), Vector3(2, 2, 2))));
}

TEST(Bounds, IntersectRayReportsTheEntryDistance) {
    const Bounds box(Vector3::zero(), Vector3(2, 2, 2));
    struct Case {
        Ray ray;
        bool hit;
        float distance;
    };
    // The distance is measured in world units, whatever the length of the direction given. From x
    // = -5 to the face at -1 is 4. The diagonal ray goes from (-3, -3) to (-1, -1), which is the
    // root of 8.
    const Case cases[] = {
        {Ray(Vector3(-5, 0, 0), Vector3::right()), true, 4},
        {Ray(Vector3(-5, 0, 0), Vector3(10, 0, 0)), true, 4},  // direction is normalized
        {Ray(Vector3::zero(), Vector3::up()), true, 0},        // starting inside
        {Ray(Vector3(-5, 0, 0), Vector3::left()), false, 0},   // pointing away
        {Ray(Vector3(-5, 3, 0), Vector3::right()), false, 0},  // parallel, outside the slab
        {Ray(Vector3(-3, -3, 0), Vector3(1, 1, 0)), true, std::sqrt(8.0f)},
    };
    for (const auto& c : cases) {
        float distance = -1;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit) << c.ray;
        // A miss makes no promise about the distance, so it is compared only after a hit.
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-5f) << c.ray;
        }
    }
}

TEST(Plane, DistancesAndRaycasts) {
    // The normal is scaled to length 1, and the plane passes through y = 2. Distances are signed:
    // y = 5 gives 3 and y = 0 gives -2.
    Plane ground(Vector3(0, 3, 0), Vector3(0, 2, 0));
    EXPECT_EQ(ground.normal, Vector3::up());
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(7, 5, 1)), 3.0f);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(0, 0, 0)), -2.0f);
    EXPECT_EQ(ground.ClosestPointOnPlane(Vector3(1, 9, 1)), Vector3(1, 2, 1));
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::down()), enter));
    EXPECT_FLOAT_EQ(enter, 8.0f);
    // False with a negative distance means that the plane lies behind the ray; false with 0 means
    // that the ray is parallel to it.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::up()), enter));
    EXPECT_FLOAT_EQ(enter, -8.0f);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::right()), enter));
    EXPECT_EQ(enter, 0.0f);
    ground.Translate(Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(0, 3, 0)), 0.0f);
    // The order of the points sets the side the normal faces: +Z crossed with +X is +Y. Swapping
    // the last two would flip it.
    const Plane fromPoints(Vector3::zero(), Vector3::forward(), Vector3::right());
    EXPECT_EQ(fromPoints.normal, Vector3::up());
}

TEST(Matrix4x4, TrsMatchesScaleThenRotateThenMove) {
    const Vector3 position(1, 2, 3);
    const Quaternion rotation = Quaternion::Euler(10, 70, -30);
    const Vector3 scale(2, 0.5f, 3);
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 p(0.5f, -1, 4);
    // The point is worked out without the matrix, so a wrong order of scale and rotation inside
    // TRS would show. MultiplyVector must leave out the position.
    const Vector3 expected = position + rotation * Vector3::Scale(scale, p);
    EXPECT_EQ(m.MultiplyPoint3x4(p), expected);
    EXPECT_EQ(m.MultiplyPoint(p), expected);
    EXPECT_EQ(m.MultiplyVector(p), rotation * Vector3::Scale(scale, p));
    EXPECT_EQ(m.inverse().MultiplyPoint3x4(expected), p);
    const Matrix4x4 product = m * m.inverse();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.m[i], Matrix4x4::identity().m[i], 1e-5f) << i;
    EXPECT_EQ(m.GetPosition(), position);
    EXPECT_EQ(m.rotation(), rotation);
    EXPECT_EQ(m.lossyScale(), scale);
    // The determinant is the product of the scales, 2 * 0.5 * 3 = 3, as rotation and translation
    // do not change it.
    EXPECT_NEAR(m.determinant(), 3.0f, 1e-4f);
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero());  // singular
    // Column-major: the translation sits in the last column.
    EXPECT_EQ(m(0, 3), 1.0f);
    // The index is column * 4 + row, so 13 is column 3, row 1: the y of the position.
    EXPECT_EQ(m.m[13], 2.0f);
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeToClipSpace) {
    // The view looks along -Z, with depth -1 at the near plane and 1 at the far plane. At distance
    // 1 a 90 degree field of view is 1 high from the middle, and the aspect of 2 makes it 2 wide.
    const Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, 1, 100);
    EXPECT_EQ(perspective.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1));
    EXPECT_EQ(perspective.MultiplyPoint(Vector3(0, 0, -100)), Vector3(0, 0, 1));
    EXPECT_EQ(perspective.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1));  // corner of the near plane
    // Near and far are distances in front of the viewer, so the planes lie at z = -0.5 and z =
    // -10.
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -3, 3, 0.5f, 10);
    EXPECT_EQ(ortho.MultiplyPoint(Vector3(4, -3, -0.5f)), Vector3(1, -1, -1));
    EXPECT_EQ(ortho.MultiplyPoint(Vector3(0, 0, -10)), Vector3(0, 0, 1));
}

TEST(AnimationCurve, HermiteBetweenKeysAndHeldOutside) {
    // The slope is 5 per unit of time, and beyond the end keys the end values hold.
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
    const std::pair<float, float> lineCases[] = {{-1, 0}, {0, 0}, {0.5f, 2.5f}, {1, 5}, {2, 10}, {3, 10}};
    for (auto [t, v] : lineCases) EXPECT_NEAR(line.Evaluate(t), v, 1e-5f) << t;

    // Flat tangents make the smoothstep curve.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // 3t^2 - 2t^3 at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.75f), 0.84375f, 1e-6f);

    // No keys gives 0, and a single key gives its value at every time.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe(1, 7)}).Evaluate(-3), 7.0f);
    EXPECT_EQ(AnimationCurve::Constant(0, 1, 4).Evaluate(0.3f), 4.0f);
    // An infinite tangent holds the left value: a step.
    const AnimationCurve step({Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 5, Mathf::Infinity, 0)});
    // The left value holds right up to the next key, whose own value counts from its exact time
    // on.
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, KeysStaySortedAndUniqueInTime) {
    AnimationCurve curve({Keyframe(2, 20), Keyframe(0, 0)});
    EXPECT_EQ(curve.keys().front().time, 0.0f);
    // AddKey returns the place where the key landed in time order, or -1 if that time is taken.
    // The refused key with value 99 leaves the curve as it was.
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(3, 30), 3);
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    EXPECT_EQ(curve.length(), 4);
    EXPECT_NEAR(curve.Evaluate(1.0f), 10.0f, 1e-6f);
    // Moving a key in time can change its index and those of its neighbours: the times become 1,
    // 2, 2.5, 3, so the moved key is now at 2. Indices held from before the call may be out of
    // date.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.5f, 25)), 2);
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 0)), -1);  // clashes; the key stays
    EXPECT_EQ(curve[0].value, 10.0f);
    // Time 2 is now the first key, so earlier times give 20. A time that is not a number is
    // treated the same way.
    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.Evaluate(-5), 20.0f);
    EXPECT_EQ(curve.Evaluate(std::nanf("")), 20.0f);
}

}  // namespace
}  // namespace engine

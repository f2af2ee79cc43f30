// Planar polygons and the shapes placed in the scene that screen points are tested against.
#include <cmath>
#include <limits>

#include "CoilrunFixture.h"
#include "games/coilrun/framework/Polygon2D.h"
#include "games/coilrun/framework/TransformedShapes.h"
#include "platform/render/Camera.h"

namespace skorvel::coilrun::testing {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace OruButton;

const Polygon2D kSquare(EPolygonPrimitive::Square);

TEST(Polygon2D, ConvexContainmentNeedsClockwiseVerticesAndHonoursTheTolerance) {
    struct Case {
        Vector2 point;
        float tolerance;
        bool inside;
    };
    // At zero tolerance a point on the side itself counts as outside. A tolerance of 0.01 moves
    // the sides out to 0.51, so x = 0.5 is taken in and 0.52 is still refused.
    const Case cases[] = {
        {{0.0f, 0.0f}, 0.0f, true},   {{0.49f, -0.49f}, 0.0f, true}, {{0.5f, 0.0f}, 0.0f, false},
        {{0.5f, 0.0f}, 0.01f, true},  {{0.52f, 0.0f}, 0.01f, false}, {{2.0f, 2.0f}, 0.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kSquare.ContainsAsConvex(c.point, c.tolerance), c.inside) << c.point.x << "," << c.point.y;
    // These are the square's own vertices in reverse order, tested with its centre, so the winding
    // alone can turn the answer to false.
    Polygon2D counterClockwise;
    for (auto it = kSquare.vertices.rbegin(); it != kSquare.vertices.rend(); ++it) counterClockwise.AddVertex(*it);
    EXPECT_FALSE(counterClockwise.ContainsAsConvex({0.0f, 0.0f}, 0.0f));
    EXPECT_TRUE(Polygon2D().ContainsAsConvex({9.0f, 9.0f}, 0.0f)) << "an empty polygon contains everything";
}

TEST(Polygon2D, OverlapPushesFromTheOtherTowardsThisOne) {
    std::vector<Vector2> right;
    for (Vector2 v : kSquare.vertices) right.push_back(v + Vector2(0.8f, 0.0f));
    EXPECT_TRUE(kSquare.Overlaps(right));
    const PolygonCollisionResult r = Polygon2D::PolygonCollision(kSquare.vertices, right, {0.0f, 0.0f});
    EXPECT_TRUE(r.Intersect);
    // The copy starts at x = 0.3, so 0.2 is shared. The push is meant for the first polygon:
    // shifted by -0.2, its right side moves from 0.5 to 0.3 and just touches the copy.
    EXPECT_NEAR(r.MinimumTranslationVector.x, -0.2f, 1e-5f);
    EXPECT_NEAR(r.MinimumTranslationVector.y, 0.0f, 1e-5f);

    std::vector<Vector2> far;
    // This copy starts at x = 2.5, two units beyond the square's right side. A velocity of 3
    // carries the first polygon right onto it, so WillIntersect turns true there while both flags
    // are false at rest.
    for (Vector2 v : kSquare.vertices) far.push_back(v + Vector2(3.0f, 0.0f));
    const PolygonCollisionResult apart = Polygon2D::PolygonCollision(kSquare.vertices, far, {0.0f, 0.0f});
    EXPECT_FALSE(apart.Intersect);
    EXPECT_FALSE(apart.WillIntersect);
    // Moving towards it, they will meet.
    EXPECT_TRUE(Polygon2D::PolygonCollision(kSquare.vertices, far, {3.0f, 0.0f}).WillIntersect);
}

TEST(Polygon2D, TwoEmptyPolygonsMeetWithNothingToPush) {
    // Without vertices there is no axis on which to find a gap or a smallest push. The result must
    // still be a plain zero, since a NaN would spread into any position it is added to.
    const PolygonCollisionResult r = Polygon2D::PolygonCollision({}, {}, {1.0f, 1.0f});
    EXPECT_TRUE(r.Intersect);
    EXPECT_TRUE(r.WillIntersect);
    EXPECT_EQ(r.MinimumTranslationVector.x, 0.0f);
    EXPECT_EQ(r.MinimumTranslationVector.y, 0.0f);
    EXPECT_FALSE(std::isnan(r.MinimumTranslationVector.x));
}

TEST(Polygon2D, RaycastsCountEdgesWhilePerimeterCastsTakeAnyHitAhead) {
    struct Case {
        Vector3 origin, direction;
        float tmax;
        // through is the answer expected from Raycast, perimeter and t those from
        // RaycastPerimeter. From x = -2 the sides are crossed at 1.5 and 2.5. Raycast wants both
        // crossings, so a start at the centre, which crosses one side, is false there but a
        // perimeter hit at 0.5.
        bool through, perimeter;
        float t;
    };
    const Case cases[] = {
        {{-2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, Polygon2D::kNoLimit, true, true, 1.5f},
        {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, Polygon2D::kNoLimit, false, true, 0.5f},  // from inside
        {{-2.0f, 2.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, Polygon2D::kNoLimit, false, false, 0.0f}, // misses
        {{-2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 1.0f, true, false, 0.0f},  // both hits past tmax count
    };
    for (const Case& c : cases) {
        const engine::Ray ray(c.origin, c.direction);
        float t = 0.0f, tp = 0.0f;
        Vector2 point, normal;
        EXPECT_EQ(kSquare.Raycast(ray, t, point, normal, c.tmax), c.through) << c.origin.x << "," << c.origin.y;
        EXPECT_EQ(kSquare.RaycastPerimeter(ray, tp, c.tmax), c.perimeter) << c.origin.x << "," << c.origin.y;
        if (c.perimeter) {
            EXPECT_NEAR(tp, c.t, 1e-5f);
        }
    }
    float t;
    Vector2 point, normal;
    // Stopping here on a miss keeps the checks below from reading a point and normal with no hit
    // behind them. The entry is at x = -2 + 1.5 = -0.5.
    ASSERT_TRUE(kSquare.Raycast(engine::Ray({-2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}), t, point, normal));
    EXPECT_NEAR(point.x, -0.5f, 1e-5f);
    EXPECT_NEAR(std::abs(normal.x), 1.0f, 1e-5f);
}

TEST(Polygon2D, PushVectorsKeepTheLargerPushPerAxis) {
    // x = -2 needs a push of +1 and x = 3 a push of -2. One vector can't satisfy both, so the
    // larger, -2, is kept; y is within bounds and stays 0.
    const Vector2 push = Polygon2D::ComputePushVectorToKeepInsideBounds({{-2.0f, 0.0f}, {3.0f, 0.0f}}, {-1.0f, -1.0f},
                                                                        {1.0f, 1.0f});
    EXPECT_EQ(push, Vector2(-2.0f, 0.0f));
    EXPECT_EQ(Polygon2D::ComputePushVectorToKeepInsideBounds({{2.0f, 0.0f}}, {-1.0f, -1.0f}, {1.0f, 1.0f}, 0.5f),
              Vector2(-0.5f, 0.0f));
    // Along a direction: the outside vertex travels its ray distance to the polygon.
    EXPECT_NEAR(kSquare.ComputePushDistanceAlongADirectionToGetInsidePolygon({1.0f, 0.0f}, {-2.0f, 0.0f}), 1.5f, 1e-5f);
    EXPECT_EQ(kSquare.ComputePushDistanceAlongADirectionToGetInsidePolygon({1.0f, 0.0f}, {0.0f, 0.0f}), 0.0f);
    Vector2 toEdge;
    EXPECT_NEAR(kSquare.DistancePointToPolygon({2.0f, 0.0f}, toEdge), 1.5f, 1e-5f);
    EXPECT_EQ(toEdge, Vector2(-1.5f, 0.0f));
}

class PlacedShapes : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Screen::SetInitialResolution(540, 960);
        camera = Make("Camera")->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
    }
    // The screen point whose ray meets the plane z = depth at (x, y).
    Vector2 ScreenOf(float x, float y, float depth) const {
        // The z that comes back is dropped, so the shapes have to find the depth again from the
        // camera's ray and their own plane.
        const Vector3 s = camera->WorldToScreenPoint({x, y, depth});
        return {s.x, s.y};
    }
    engine::Camera* camera = nullptr;
};

TEST_F(PlacedShapes, ARectangleIsHalfOpenInItsTransformsPlane) {
    auto* shape = Make("Rect")->AddComponent<RectangleShape>();
    shape->transform().SetPosition({0.0f, 0.0f, 10.0f});
    shape->rectangle.width = 2.0f;
    shape->rectangle.height = 1.0f;
    EXPECT_TRUE(shape->Contains(*camera, ScreenOf(0.95f, 0.45f, 10.0f)));
    EXPECT_FALSE(shape->Contains(*camera, ScreenOf(1.05f, 0.0f, 10.0f)));
    // Left and bottom edges in, right and top out.
    EXPECT_TRUE(shape->rectangle.Contains(Vector2(-1.0f, -0.5f)));
    EXPECT_TRUE(shape->rectangle.Contains(Vector2(0.99f, 0.49f)));
    EXPECT_FALSE(shape->rectangle.Contains(Vector2(1.0f, 0.0f)));
    EXPECT_FALSE(shape->rectangle.Contains(Vector2(0.0f, 0.5f)));
    // Behind the camera nothing is inside.
    shape->transform().SetPosition({0.0f, 0.0f, -20.0f});
    // z = -20 is ten units behind the camera at -10. The screen point is made from the rectangle's
    // own centre, so x and y match and the depth alone can refuse it.
    EXPECT_FALSE(shape->Contains(*camera, ScreenOf(0.0f, 0.0f, -20.0f)));
}

TEST_F(PlacedShapes, APolygonPlaneIsMetAlongTheRayWhicheverWayItFaces) {
    Polygon2DWithTransform polygon(EPolygonPrimitive::Square);
    // Without a transform: world x and y on z = 0.
    EXPECT_TRUE(polygon.ContainsAsConvex(ScreenOf(0.2f, 0.2f, 0.0f), *camera));
    EXPECT_FALSE(polygon.ContainsAsConvex(ScreenOf(0.7f, 0.2f, 0.0f), *camera));
    GameObject* plane = Make("Plane");
    plane->transform().SetPosition({1.0f, 0.0f, 5.0f});
    plane->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});  // faces away from the camera
    // The polygon keeps a pointer, so the later turn of the plane counts without assigning it
    // again. Turned by 180 degrees about y, local x is mirrored: world 1.2 becomes -0.2, inside,
    // and world 0.2 becomes 0.8, outside.
    polygon.polygonXYPlaneTransform = &plane->transform();
    EXPECT_TRUE(polygon.ContainsAsConvex(ScreenOf(1.2f, 0.2f, 5.0f), *camera));
    EXPECT_FALSE(polygon.ContainsAsConvex(ScreenOf(0.2f, 0.2f, 5.0f), *camera));
    // Seen edge-on, the ray never meets the plane.
    plane->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    // The point aimed at is the plane's own origin, so the refusal comes from the ray running
    // parallel to the plane and not from a wide miss.
    EXPECT_FALSE(polygon.ContainsAsConvex(ScreenOf(1.0f, 0.0f, 5.0f), *camera));
}

}  // namespace
}  // namespace skorvel::coilrun::testing

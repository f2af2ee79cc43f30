// Convex decomposition and the polygon collider built on it.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics2d/PolygonCollider2D.h"
#include "tests/platform/physics2d/Physics2DFixture.h"

namespace engine::test {
namespace {

// Signed area by the shoelace sum: positive for counter-clockwise paths, negative for clockwise
// ones. The tests use the sign to check winding.
float Area(const std::vector<Vector2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5f * twice;
}

// Each corner must turn left or run straight on, so this expects counter-clockwise input and
// reports a clockwise triangle as not convex. Paths of fewer than three points pass, so callers
// need the area check as well.
bool Convex(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0) return false;
    }
    return true;
}

std::vector<Vector2> RegularPolygon(int n, float radius) {
    std::vector<Vector2> p;
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return p;
}

// minPieces is a lower bound, which leaves the decomposition free to cut in its own way.
struct DecomposeCase {
    const char* name;
    std::vector<Vector2> path;
    float area;  // 0: nothing comes out
    size_t minPieces;
};

TEST(DecomposeConvex, PiecesAreConvexSmallEnoughAndCoverTheShape) {
    const std::vector<Vector2> ell = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    std::vector<Vector2> ellClockwise(ell.rbegin(), ell.rend());
    // The 16-gon needs three pieces at 8 points each: every cut adds two points, so two pieces
    // would share 18 points but could hold just 16. The star is listed clockwise, hence the fabs
    // around its signed area.
    const DecomposeCase cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f, 1},
        {"L counter-clockwise", ell, 5.0f, 2},
        {"L clockwise", ellClockwise, 5.0f, 2},
        {"16-gon", RegularPolygon(16, 1.0f), Area(RegularPolygon(16, 1.0f)), 3},
        {"star", {{0, 3}, {1, 1}, {3, 1}, {1.5f, -0.5f}, {2, -3}, {0, -1.5f}, {-2, -3}, {-1.5f, -0.5f}, {-3, 1}, {-1, 1}},
         std::fabs(Area({{0, 3}, {1, 1}, {3, 1}, {1.5f, -0.5f}, {2, -3}, {0, -1.5f}, {-2, -3}, {-1.5f, -0.5f}, {-3, 1}, {-1, 1}})), 2},
        {"repeated points", {{0, 0}, {0, 0}, {2, 0}, {2, 2}, {2, 2}, {0, 2}, {0, 0}}, 4.0f, 1},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}, 0.0f, 0},
        {"two points", {{0, 0}, {1, 1}}, 0.0f, 0},
    };
    for (const DecomposeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pieces = DecomposeConvex(c.path, 8);
        EXPECT_GE(pieces.size(), c.minPieces);
        if (c.area == 0.0f) {
            EXPECT_TRUE(pieces.empty());
        }
        float total = 0;
        for (const auto& piece : pieces) {
            EXPECT_LE(piece.size(), 8u);
            EXPECT_TRUE(Convex(piece));
            EXPECT_GT(Area(piece), 0.0f) << "counter-clockwise";
            // A gap would make the sum too small and an overlap too large.
            total += Area(piece);
        }
        EXPECT_NEAR(total, c.area, 1e-4f);
    }
}

using PolygonCollider = Physics2DTest;

TEST_F(PolygonCollider, AConcavePathIsSolidInItsArmsAndEmptyInItsNotch) {
    GameObject* go = GameObject::Create("Ell");
    go->transform().SetPosition({10, 0, 0});
    auto* polygon = go->AddComponent<PolygonCollider2D>();
    // With the object at x = 10, the points checked below are (2.5, 0.5) and (0.5, 2.5) in the
    // arms and (2, 2) in the notch.
    polygon->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_TRUE(polygon->OverlapPoint({12.5f, 0.5f}));
    EXPECT_TRUE(polygon->OverlapPoint({10.5f, 2.5f}));
    EXPECT_FALSE(polygon->OverlapPoint({12, 2}));
    EXPECT_GE(polygon->shapeCount(), 2);
    EXPECT_NEAR(Physics2D::Raycast({12, 3}, {0, -1}).distance, 2.0f, 1e-4f) << "down into the notch, onto the arm";

    // Setting index 1 on a collider with one path adds a second. The point at 15.9 is 5.9 in local
    // space, inside the new triangle.
    polygon->SetPath(1, {{5, 0}, {6, 0}, {6, 1}});
    EXPECT_EQ(polygon->pathCount(), 2);
    EXPECT_TRUE(polygon->OverlapPoint({15.9f, 0.1f}));
    // The point checked next was inside the L until this call replaced it.
    polygon->SetPoints({{0, 0}, {1, 0}});
    EXPECT_FALSE(polygon->OverlapPoint({10.5f, 0.5f})) << "a degenerate path gives no shape";
}

}  // namespace
}  // namespace engine::test

// Casts and overlap queries.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "platform/physics2d/CapsuleCollider2D.h"
#include "platform/physics2d/EdgeCollider2D.h"
#include "tests/platform/physics2d/Physics2DFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class Queries : public Physics2DTest {
protected:
    // Unit boxes along the x axis at x = 3 (solid), 6 (trigger), 9 (solid).
    void Row() {
        // Unit boxes reach 0.5 either side of their centre, so the faces that a ray from the
        // origin meets are at x = 2.5, 5.5 and 8.5. The distances expected in the tests come from
        // these.
        Box("Near", {3, 0}, {1, 1});
        Box("Trigger", {6, 0}, {1, 1})->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
        Box("Far", {9, 0}, {1, 1});
    }
    // Keeps the order of the results, so ElementsAre checks the sorting as well as the selection.
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit2D& h : hits) names.push_back(h.collider->gameObject().name());
        return names;
    }
    static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> names;
        for (const Collider2D* c : colliders) names.push_back(c->gameObject().name());
        return names;
    }
};

TEST_F(Queries, RaycastAllIsNearestFirstAndFiltersTriggersByFlagOrPerCall) {
    Row();
    const auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    EXPECT_THAT(Names(all), ElementsAre("Near", "Trigger", "Far"));
    EXPECT_NEAR(all[0].distance, 2.5f, 1e-4f);
    EXPECT_EQ(all[0].point, Vector2(2.5f, 0));
    EXPECT_EQ(all[0].normal, Vector2(-1, 0));
    EXPECT_NEAR(all[2].distance, 8.5f, 1e-4f);

    // The ray ends at x = 5, short of the trigger's face at 5.5.
    EXPECT_THAT(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 5.0f)), ElementsAre("Near"));
    // The direction has length 2 but the ray is still 5 long: the hit at 2.5 gives 2.5 / 5 = 0.5.
    // Were the direction's length to stretch the ray to 10, the fraction would be 0.25.
    const RaycastHit2D limited = Physics2D::Raycast({0, 0}, {2, 0}, 5.0f);
    ASSERT_TRUE(limited);
    EXPECT_NEAR(limited.fraction, 0.5f, 1e-4f) << "fraction of the distance asked for";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));

    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_THAT(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), ElementsAre("Near", "Far"));
    // The per-call setting wins over the global flag, which is still off here. The infinite
    // distance and depth limits are passed just to reach the last parameter.
    EXPECT_THAT(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, Mathf::Infinity, Physics2D::kDefaultRaycastLayers,
                                            Mathf::NegativeInfinity, Mathf::Infinity, TriggerQuery2D::Collide)),
                ElementsAre("Near", "Trigger", "Far"));
    // Turned on again so that the missing trigger below can be due to Ignore alone.
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_THAT(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, Mathf::Infinity, Physics2D::kDefaultRaycastLayers,
                                            Mathf::NegativeInfinity, Mathf::Infinity, TriggerQuery2D::Ignore)),
                ElementsAre("Near", "Far"));
}

TEST_F(Queries, LayerMaskAndDepthLimitSelectColliders) {
    Row();
    GameObject::Find("Near")->SetLayer(LayerMask::kIgnoreRaycastLayer);
    // Still on the ray in x and y, but at z = 4 it falls outside the depth range -1 to 1 used in
    // the last query.
    GameObject::Find("Trigger")->transform().SetPosition({6, 0, 4});
    EXPECT_THAT(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), ElementsAre("Trigger", "Far")) << "no mask skips Ignore Raycast";
    EXPECT_THAT(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, Mathf::Infinity, Physics2D::kAllLayers)),
                ElementsAre("Near", "Trigger", "Far"));
    EXPECT_THAT(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, Mathf::Infinity, Physics2D::kAllLayers, -1.0f, 1.0f)),
                ElementsAre("Near", "Far"));
}

TEST_F(Queries, CastsStartingInsideAColliderHitItAtDistanceZero) {
    Row();
    // The origin lies inside Near, which spans x 2.5 to 3.5. With no surface crossed, the hit
    // reports the origin as its point and the reversed ray direction as its normal.
    const auto hits = Physics2D::RaycastAll({3.2f, 0.1f}, {1, 0});
    EXPECT_THAT(Names(hits), ElementsAre("Near", "Trigger", "Far"));
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].fraction, 0.0f);
    EXPECT_EQ(hits[0].point, Vector2(3.2f, 0.1f));
    EXPECT_EQ(hits[0].normal, Vector2(-1, 0));

    // The circle reaches x = 2.7, past Near's face at 2.5.
    const RaycastHit2D circle = Physics2D::CircleCast({2.2f, 0}, 0.5f, {1, 0});
    EXPECT_EQ(circle.collider->gameObject().name(), "Near");
    EXPECT_EQ(circle.distance, 0.0f) << "the circle overlaps at the start";

    // With the flag off, the collider around the origin is skipped, but those further along are
    // still hit.
    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_THAT(Names(Physics2D::RaycastAll({3.2f, 0.1f}, {1, 0})), ElementsAre("Trigger", "Far"));
}

TEST_F(Queries, CircleCastAndShapeOverlaps) {
    Row();
    // The circle stops when its edge touches the face at 2.5, so its centre has travelled 2.5 -
    // 0.5 = 2. The centroid is that centre, while the point lies on the box's face.
    const RaycastHit2D hit = Physics2D::CircleCast({0, 0}, 0.5f, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit.distance, 2.0f, 0.01f);
    EXPECT_NEAR(hit.centroid.x, 2.0f, 0.01f);
    EXPECT_NEAR(Vector2::Distance(hit.normal, {-1, 0}), 0.0f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 2.5f, 0.01f);
    // The boxes end at y = 0.5. The lower edge of the circle runs at 0.7 - 0.25 = 0.45 and hits
    // them; in the next cast it runs at 0.8 - 0.25 = 0.55 and passes over.
    EXPECT_THAT(Names(Physics2D::CircleCastAll({0, 0.7f}, 0.25f, {1, 0})), ElementsAre("Near", "Trigger", "Far"));
    EXPECT_TRUE(Physics2D::CircleCastAll({0, 0.8f}, 0.25f, {1, 0}).empty());

    // The right edge of the circle is at 2.6, just inside Near, and in the next check at 2.4, just
    // short of it.
    EXPECT_NE(Physics2D::OverlapCircle({2.1f, 0}, 0.5f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({1.9f, 0}, 0.5f), nullptr);
    // Seven wide around x = 6, the box spans 2.5 to 9.5 and so covers all three.
    EXPECT_THAT(Names(Physics2D::OverlapBoxAll({6, 0}, {7, 0.2f}, 0.0f)), ElementsAre("Near", "Trigger", "Far"));
    // Turned upright, the same box reaches only the middle one.
    EXPECT_THAT(Names(Physics2D::OverlapBoxAll({6, 0}, {7, 0.2f}, 90.0f)), ElementsAre("Trigger"));
    EXPECT_THAT(Names(Physics2D::OverlapAreaAll({2, -1}, {7, 1})), ElementsAre("Near", "Trigger"));
}

TEST_F(Queries, OverlapPointAllSortsByZThenCreationOrder) {
    // A and C share z = 2, so their order in the result can come from creation order alone.
    for (auto [name, z] : {std::pair{"A", 2.0f}, {"B", -1.0f}, {"C", 2.0f}, {"D", 0.0f}}) {
        GameObject* go = Box(name, {0, 0}, {1, 1});
        go->transform().SetPosition({0, 0, z});
    }
    // Would match by position, but the default layer mask leaves it out.
    Box("Hidden", {0, 0}, {1, 1})->SetLayer(LayerMask::kIgnoreRaycastLayer);
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({0.1f, 0.1f})), ElementsAre("B", "D", "A", "C"));
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f})->gameObject().name(), "B");

    std::array<Collider2D*, 2> buffer{};
    // Four colliders match but the buffer holds two, so the call returns the number written, and
    // the buffer has the first two in sorted order, B and D.
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0.1f, 0.1f}, buffer), 2);
    EXPECT_EQ(buffer[1]->gameObject().name(), "D");
    EXPECT_TRUE(Physics2D::OverlapPointAll({0.6f, 0}).empty());
}

TEST_F(Queries, HitsOnABodysChildNameTheBodyAndItsTransform) {
    GameObject* cart = GameObject::Create("Cart");
    Rigidbody2D* body = Body(cart, RigidbodyType2D::Kinematic);
    GameObject* wheel = Box("Wheel", {4, 0}, {1, 1}, &cart->transform());
    // The cart has the body but no collider of its own. The hit keeps the wheel as its collider,
    // but takes rigidbody and transform from the cart.
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, wheel->GetComponent<BoxCollider2D>());
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_EQ(hit.transform, &cart->transform());
}

TEST_F(Queries, EdgesAndCapsulesAnswerRaysAsDrawn) {
    GameObject* edge = GameObject::Create("Edge");
    // Three points make two segments, one upright at x = 2 and one level at y = 1, which is why
    // shapeCount is 2 below.
    edge->AddComponent<EdgeCollider2D>()->SetPoints({{2, -1}, {2, 1}, {4, 1}});
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).distance, 2.0f, 1e-4f);
    EXPECT_NEAR(Physics2D::Raycast({3, 0}, {-1, 0}).distance, 1.0f, 1e-4f) << "edges are two-sided";
    EXPECT_NEAR(Physics2D::Raycast({3, 0}, {0, 1}).distance, 1.0f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr) << "an edge has no inside";
    EXPECT_EQ(edge->GetComponent<EdgeCollider2D>()->shapeCount(), 2);

    GameObject* capsule = GameObject::Create("Capsule");
    capsule->transform().SetPosition({0, 10, 0});
    capsule->AddComponent<CapsuleCollider2D>()->SetSize({1, 3});
    EXPECT_NEAR(Physics2D::Raycast({0, 14}, {0, -1}).distance, 2.5f, 1e-3f) << "round top at y = 11.5";
    // The cap is a half circle of radius 0.5 centred at y = 11. At x = 0.4 it is sqrt(0.25 - 0.16)
    // = 0.3 high, so the ray meets it at 11.3, after 2.7 units.
    EXPECT_NEAR(Physics2D::Raycast({0.4f, 14}, {0, -1}).distance, 2.5f + 0.5f - std::sqrt(0.5f * 0.5f - 0.4f * 0.4f), 1e-3f);
    EXPECT_EQ(capsule->GetComponent<CapsuleCollider2D>()->bounds().size(), Vector3(1, 3, 0));
}

}  // namespace
}  // namespace engine::test

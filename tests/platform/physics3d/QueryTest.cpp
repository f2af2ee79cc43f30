// Queries: ray and sphere casts, overlaps, per-collider geometry, and shapes that sit where their
// transforms say.
#include <memory>

#include "PhysicsFixture.h"
#include "platform/core/LayerMask.h"
#include "platform/physics3d/CapsuleCollider.h"
#include "platform/physics3d/MeshCollider.h"

namespace engine::testing3d {
namespace {

using Queries = PhysicsTest;

// Keeps the order of the hits, so comparing the result with a list checks sorting as well as
// membership.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(h.collider->gameObject().name());
    return names;
}

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* c : colliders) names.push_back(c->gameObject().name());
    return names;
}

TEST_F(Queries, RaycastAllIsNearestFirstAndFiltersTriggers) {
    // Made far to near, so creation order cannot pass for distance order.
    Box("Far", {0, 0, 6}, {1, 1, 1});
    // A trigger between two solid boxes shows whether filtering removes just the middle hit.
    Box("Zone", {0, 0, 4}, {1, 1, 1})->SetIsTrigger(true);
    Box("Near", {0, 0, 2}, {1, 1, 1});
    const Vector3 origin(0, 0, 0);

    const auto all = Physics::RaycastAll(origin, Vector3::forward());
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Near", "Zone", "Far"}));
    ASSERT_EQ(all.size(), 3u);
    // Distances run to the near face, not the centre: a unit box centred at z = 2 starts at 1.5.
    EXPECT_NEAR(all[0].distance, 1.5f, 1e-3f);
    EXPECT_NEAR(all[1].distance, 3.5f, 1e-3f);
    EXPECT_EQ(all[0].point, Vector3(0, 0, 1.5f));
    EXPECT_GT(Vector3::Dot(all[0].normal, Vector3::back()), 0.999f);
    // The limit of 5 lies between Zone's face at 3.5 and Far's at 5.5, so only Far drops out.
    EXPECT_EQ(Names(Physics::RaycastAll(origin, Vector3::forward(), 5.0f)), (std::vector<std::string>{"Near", "Zone"}));

    EXPECT_EQ(Names(Physics::RaycastAll(origin, Vector3::forward(), Mathf::Infinity, LayerMask::kDefaultRaycastLayers,
                                        QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"Near", "Far"}));
    // Switches the global default, which applies when a call names no trigger mode. The explicit
    // Collide below still overrides it.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics::RaycastAll(origin, Vector3::forward())), (std::vector<std::string>{"Near", "Far"}));
    EXPECT_EQ(Names(Physics::RaycastAll(origin, Vector3::forward(), Mathf::Infinity, LayerMask::kDefaultRaycastLayers,
                                        QueryTriggerInteraction::Collide)),
              (std::vector<std::string>{"Near", "Zone", "Far"}));
}

TEST_F(Queries, ACastStartingInsideAColliderDoesNotReportIt) {
    // Spans -1 to 1 on each axis, so the rays from the origin start inside it.
    Box("Around", {0, 0, 0}, {2, 2, 2});
    Ball("Ahead", {0, 0, 3}, 0.5f, Motion::Static);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ahead");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3::zero(), Vector3::forward())), (std::vector<std::string>{"Ahead"}));
    // A sphere cast also skips what the sphere overlaps where it starts.
    ASSERT_TRUE(Physics::SphereCast({0, 0, -1.2f}, 0.5f, Vector3::forward(), hit));
    // Started at z = -1.2 with radius 0.5, the sphere reaches z = -0.7 and so already overlaps the
    // face at -1.
    EXPECT_EQ(hit.collider->gameObject().name(), "Ahead");
    // From outside, the same collider is hit.
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Around");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

TEST_F(Queries, RaycastHonoursLayersAndDistance) {
    BoxCollider* ignored = Box("Ignored", {0, 0, 2}, {1, 1, 1});
    // The default mask leaves this layer out, so the nearest box is passed over until a call
    // supplies its own mask.
    ignored->gameObject().SetLayer(LayerMask::kIgnoreRaycastLayer);
    BoxCollider* special = Box("Special", {0, 0, 4}, {1, 1, 1});
    special->gameObject().SetLayer(12);
    Box("Plain", {0, 0, 6}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Special");
    // The complement of bit 12 admits every other layer, including the one the default mask skips.
    // Ignored, with its face at 1.5, therefore becomes the nearest hit.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, Mathf::Infinity, ~(1u << 12)));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ignored");
    // Special's near face is at 3.5, so a reach of 3.4 just falls short and 3.6 in the next check
    // just gets there.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 3.4f));
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 3}), 3.6f));
    // Runs backwards from z = 10, so the box farthest from the origin is met first.
    EXPECT_TRUE(Physics::Linecast({0, 0, 10}, {0, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Plain");
    // A zero direction gives no line to follow, and the query reports no hit.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::zero()));
    // A layer changed between two queries, with nothing else moving, counts at once.
    special->gameObject().SetLayer(LayerMask::kIgnoreRaycastLayer);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Plain");
}

TEST_F(Queries, HitsNameTheChildColliderAndTheBody) {
    // Only the parent has a Rigidbody; the two child colliders belong to that one body.
    GameObject* cart = Object("Cart", {0, 0, 0}, Motion::Kinematic);
    for (const auto& [name, x] : {std::pair{"Left", -1.0f}, std::pair{"Right", 1.0f}}) {
        GameObject* wheel = GameObject::Create(name, &cart->transform());
        wheel->transform().SetLocalPosition({x, 0, 0});
        wheel->AddComponent<SphereCollider>()->SetRadius(0.4f);
    }
    for (const auto& [x, name] : {std::pair{-1.0f, "Left"}, std::pair{1.0f, "Right"}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x, 5, 0}, Vector3::down(), hit)) << name;
        EXPECT_EQ(hit.collider->gameObject().name(), name);
        // The collider identifies the child that was struck, while rigidbody and transform both
        // refer to the parent that owns the body.
        EXPECT_EQ(hit.rigidbody, cart->GetComponent<Rigidbody>());
        EXPECT_EQ(hit.transform, &cart->transform());
        EXPECT_NEAR(hit.distance, 4.6f, 1e-3f);
        ASSERT_TRUE(Physics::SphereCast({x, 5, 0}, 0.1f, Vector3::down(), hit)) << name;
        EXPECT_EQ(hit.collider->gameObject().name(), name);
        // The distance is how far the sphere's centre travels: from y = 5 it stops at 0.4 + 0.1 =
        // 0.5, giving 4.5, where the thin ray went 4.6.
        EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    }
}

TEST_F(Queries, QueriesSeeTransformChangesWithoutAStep) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* target = GameObject::Create("Target", &holder->transform());
    target->AddComponent<BoxCollider>();
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down()));
    // Moves the parent, not the collider's own object, so the query has to pick up a change
    // inherited through the hierarchy.
    holder->transform().SetPosition({10, 0, 0});
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Vector3::down()));
    EXPECT_TRUE(Physics::Raycast({10, 5, 0}, Vector3::down()));
    holder->transform().SetLocalScale({4, 1, 1});
    // Scaled by 4 on X, a box one unit wide spans x = 8 to 12, so 11.9 is inside it only if the
    // parent's scale is applied.
    EXPECT_TRUE(Physics::Raycast({11.9f, 5, 0}, Vector3::down()));
    target->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({10, 5, 0}, Vector3::down()));
}

TEST_F(Queries, ARotatedBoxCollidesWhereTheTransformSays) {
    // A long bar yawed 30 degrees: its ends lie off the X axis on one side only.
    BoxCollider* bar = Box("Bar", {0, 0, 0}, {4, 0.2f, 0.4f});
    bar->transform().SetRotation(Quaternion::Euler(0, 30, 0));
    // Points are taken in the bar's local space: 1.6 along its length is within the half length of
    // 2, while 1.6 across it is far beyond the half depth of 0.2.
    const Vector3 onBar = bar->transform().TransformPoint({1.6f, 0, 0});
    const Vector3 offBar = bar->transform().TransformPoint({0, 0, 1.6f});
    // Flipping Z gives the spot the bar would cover if it were yawed the other way, so a rotation
    // with the wrong sign would fail here.
    const Vector3 mirrored(onBar.x, 0, -onBar.z);
    EXPECT_TRUE(Physics::Raycast(onBar + Vector3(0, 5, 0), Vector3::down()));
    EXPECT_FALSE(Physics::Raycast(offBar + Vector3(0, 5, 0), Vector3::down()));
    EXPECT_FALSE(Physics::Raycast(mirrored + Vector3(0, 5, 0), Vector3::down()));

    SphereCollider* lands = Ball("Lands", onBar + Vector3(0, 2, 0), 0.1f);
    SphereCollider* misses = Ball("Misses", mirrored + Vector3(0, 2, 0), 0.1f);
    // Freezing X and Z keeps the ball above its landing point, so the height check cannot fail
    // because it rolled off the narrow bar.
    BodyOf(lands)->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ);
    Step(90);
    // The bar's top is at 0.1 and the ball's radius is 0.1, so its centre rests at 0.2. The other
    // ball meets nothing and keeps falling.
    EXPECT_NEAR(lands->transform().position().y, 0.2f, 0.02f);
    EXPECT_LT(misses->transform().position().y, -1.0f);
}

TEST_F(Queries, CapsuleDirectionPicksTheLongAxis) {
    struct Case {
        int direction;
        Vector3 probe;  // straight down onto the capsule from y = 10
        float topY;
    };
    // The height of 4 includes the round caps, so the tip is 2 from the centre and the straight
    // part ends at 2 - 0.5 = 1.5. The sideways probes at 1.5 would miss a capsule of radius 0.5
    // lying along another axis.
    const Case cases[] = {
        {0, {1.5f, 10, 0}, 0.5f},
        {1, {0, 10, 0}, 2.0f},
        {2, {0, 10, 1.5f}, 0.5f},
    };
    for (const Case& c : cases) {
        // Called by hand to reset the engine for each case; otherwise capsules from earlier
        // directions would remain and could take the hit.
        SetUp();
        auto* capsule = Object("Capsule", {0, 0, 0})->AddComponent<CapsuleCollider>();
        capsule->SetHeight(4.0f);
        capsule->SetRadius(0.5f);
        capsule->SetDirection(c.direction);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.probe, Vector3::down(), hit)) << c.direction;
        EXPECT_NEAR(hit.point.y, c.topY, 1e-3f) << c.direction;
        EXPECT_NEAR(capsule->bounds().size()[c.direction], 4.0f, 1e-3f) << c.direction;
    }
}

TEST_F(Queries, TriangleMeshesAreHitFromTheFrontAndNameTheTriangle) {
    // A quad of two triangles facing up: Cross(v1 - v0, v2 - v0) is +Y for both.
    auto quad = std::make_shared<ColliderMesh>();
    quad->vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    // The triangles share the diagonal from (-1, -1) to (1, 1) in X and Z. Points with z greater
    // than x fall in triangle 0 and the rest in triangle 1, which is how the two probes are
    // chosen.
    quad->triangles = {0, 1, 2, 0, 2, 3};
    auto* mesh = Object("Quad", {0, 0, 0})->AddComponent<MeshCollider>();
    mesh->SetSharedMesh(quad);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-0.5f, 3, 0.5f}, Vector3::down(), hit));
    EXPECT_EQ(hit.triangleIndex, 0);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    EXPECT_GT(hit.normal.y, 0.999f);
    ASSERT_TRUE(Physics::Raycast({0.5f, 3, -0.5f}, Vector3::down(), hit));
    EXPECT_EQ(hit.triangleIndex, 1);
    // Coming from below, the ray meets the back of triangle 1, which does not count as a hit.
    EXPECT_FALSE(Physics::Raycast({0.5f, -3, -0.5f}, Vector3::up()));

    // A ball comes to rest on it.
    SphereCollider* ball = Ball("Ball", {0.3f, 2, 0.2f}, 0.25f);
    Step(90);
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.02f);
}

TEST_F(Queries, OverlapsListCollidersInCreationOrder) {
    Ball("A", {0, 0, 0}, 0.5f, Motion::Static);
    Box("Far", {10, 0, 0}, {1, 1, 1});
    // B starts at x = 0.7, inside the query radius of 1, and being a trigger it disappears when
    // triggers are ignored.
    Box("B", {1.2f, 0, 0}, {1, 1, 1})->SetIsTrigger(true);
    BoxCollider* layered = Box("C", {-1.2f, 0, 0}, {1, 1, 1});
    layered->gameObject().SetLayer(12);

    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f)), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f, 1u << 12)), (std::vector<std::string>{"C"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::kDefaultRaycastLayers,
                                           QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"A", "C"}));
    // This small sphere lies wholly inside A without touching its surface, and still counts as
    // overlapping.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.1f)), (std::vector<std::string>{"A"}));
    // Far's top is at 0.5. A sphere of radius 0.2 reaches down to 0.4 from a height of 0.6, but
    // only to 0.6 from 0.8.
    EXPECT_TRUE(Physics::CheckSphere({10, 0.6f, 0}, 0.2f));
    EXPECT_FALSE(Physics::CheckSphere({10, 0.8f, 0}, 0.2f));

    // A thin box turned 90 degrees about Y reaches along Z, where its unturned self would not.
    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    // The second argument holds half extents: turned, the box reaches from z = 1.8 back to -0.2
    // and crosses Far, which ends at 0.5. Unturned it covers only z = 1.7 to 1.9.
    EXPECT_EQ(Names(Physics::OverlapBox({10, 0, 1.8f}, {2, 0.1f, 0.1f}, turned)), (std::vector<std::string>{"Far"}));
    EXPECT_TRUE(Physics::OverlapBox({10, 0, 1.8f}, {2, 0.1f, 0.1f}).empty());
    EXPECT_TRUE(Physics::CheckBox({10, 0, 1.8f}, {2, 0.1f, 0.1f}, turned));
}

TEST_F(Queries, SphereCastAllReportsEachColliderOnceNearestFirst) {
    Box("Second", {0, 0, 6}, {4, 4, 1});
    // Sits off the cast's axis, starting at x = 0.7, so a plain ray would miss it and a sphere of
    // radius 0.75 only grazes it.
    Box("First", {0.8f, 0, 3}, {0.2f, 0.2f, 0.2f});
    const auto hits = Physics::SphereCastAll({0, 0, 0}, 0.75f, Vector3::forward());
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"First", "Second"}));
    ASSERT_EQ(hits.size(), 2u);
    // The centre stops one radius before the face, 5.5 - 0.75 = 4.75, while the reported point
    // lies on the face itself.
    EXPECT_NEAR(hits[1].distance, 4.75f, 1e-3f);
    EXPECT_NEAR(hits[1].point.z, 5.5f, 1e-3f);
    // A radius of 0.5 passes beside First, and the front of the sphere ends at 4 + 0.5 = 4.5,
    // short of Second's face at 5.5.
    EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, 0.5f, Vector3::forward(), 4.0f).empty());
}

TEST_F(Queries, ColliderGeometryBoundsClosestPointAndOwnRaycast) {
    SphereCollider* sphere = Ball("Sphere", {0, 0, 0}, 1.0f, Motion::Static);
    BoxCollider* box = Box("Box", {5, 0, 0}, {2, 1, 4});
    // The offset is in local space, so the quarter turn below swings it from +Y to -X and the box
    // ends up centred at x = 4.
    box->SetCenter({0, 1, 0});
    box->transform().SetRotation(Quaternion::Euler(0, 0, 90));

    EXPECT_EQ(sphere->bounds().size(), Vector3(2, 2, 2));
    // Turned a quarter about Z, the box's X and Y extents swap; the centre turns with it.
    EXPECT_EQ(box->bounds().size(), Vector3(1, 2, 4));
    EXPECT_EQ(box->bounds().center, box->transform().TransformPoint({0, 1, 0}));

    EXPECT_EQ(sphere->ClosestPoint({3, 0, 0}), Vector3(1, 0, 0));
    // A point already inside the collider is returned unchanged rather than pushed out to the
    // surface.
    EXPECT_EQ(sphere->ClosestPoint({0.2f, 0.1f, 0}), Vector3(0.2f, 0.1f, 0));

    RaycastHit hit;
    EXPECT_TRUE(sphere->Raycast(Ray({-5, 0, 0}, Vector3::right()), hit, 10.0f));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_EQ(hit.collider, sphere);
    // The surface is 4 away, so a limit of 3 ends the ray before it.
    EXPECT_FALSE(sphere->Raycast(Ray({-5, 0, 0}, Vector3::right()), hit, 3.0f));
    EXPECT_FALSE(sphere->Raycast(Ray({0, 0, 0}, Vector3::right()), hit, 10.0f));  // from inside
    EXPECT_FALSE(sphere->Raycast(Ray({-5, 0, 0}, Vector3::left()), hit, 10.0f));

    sphere->SetEnabled(false);
    // A disabled collider reports bounds of zero size and is left out of scene queries, even
    // though this probe lies well within its former radius.
    EXPECT_EQ(sphere->bounds().size(), Vector3::zero());
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.5f));
}

}  // namespace
}  // namespace engine::testing3d

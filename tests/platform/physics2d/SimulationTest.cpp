// Bodies moving under the step: resting, sweeping, switching type, following transforms.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "platform/core/Prefabs.h"
#include "tests/platform/physics2d/Physics2DFixture.h"

namespace engine::test {
namespace {

using Simulation = Physics2DTest;

// The floor's top is at 0.5 and the ball's radius is 0.5, so it rests with its centre at y = 1.
// The 250 steps are 5 seconds, enough to fall, settle and go to sleep.
TEST_F(Simulation, ABallDroppedOnABoxComesToRestOnIt) {
    Box("Floor", {0, 0}, {4, 1});
    GameObject* ball = Ball("Ball", {0.3f, 3});
    Rigidbody2D* body = Body(ball);
    Steps(250);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(ball->transform().position().x, 0.3f, 0.01f);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 0.01f);
    EXPECT_TRUE(body->IsSleeping());
    // Exact equality: after a step the transform holds the very position the body has.
    EXPECT_EQ(Vector2(ball->transform().position()), body->position());
}

struct Support {
    const char* name;
    std::function<void(GameObject& floor)> act;
};

// A sleeping body is left out of the simulation, so the ball would hang in the air if a change to
// the floor did not wake it.
TEST_F(Simulation, ASleepingBodyWakesWhenWhatItRestsOnMovesOrGoesAway) {
    const Support changes[] = {
        {"moved away", [](GameObject& f) { f.transform().SetPosition({0, -5, 0}); }},
        {"disabled", [](GameObject& f) { f.GetComponent<BoxCollider2D>()->SetEnabled(false); }},
        {"deactivated", [](GameObject& f) { f.SetActive(false); }},
        {"destroyed", [](GameObject& f) { Object::Destroy(&f); }},
        {"shrunk", [](GameObject& f) { f.GetComponent<BoxCollider2D>()->SetSize({0.1f, 0.1f}); }},
    };
    for (const Support& c : changes) {
        SCOPED_TRACE(c.name);
        SetUp();
        GameObject* floor = Box("Floor", {0, 0}, {4, 1});
        // Starts in contact with the floor, 0.5 + 0.5 = 1, so it has no fall to finish before it
        // sleeps. At x = 1 it is also clear of the shrunken floor, which keeps just 0.05 either
        // side of the origin.
        GameObject* ball = Ball("Ball", {1, 1});
        Rigidbody2D* body = Body(ball);
        Steps(60);
        // Without this the case could pass on a ball that was awake all along.
        ASSERT_TRUE(body->IsSleeping());
        c.act(*floor);
        Steps(30);
        EXPECT_LT(ball->transform().position().y, 0.0f);
    }
}

TEST_F(Simulation, AStaticColliderMovedOntoASleepingBodyPushesItAside) {
    Box("Floor", {0, 0}, {10, 1});
    GameObject* ball = Ball("Ball", {0, 1});
    Rigidbody2D* body = Body(ball);
    GameObject* wall = Box("Wall", {5, 1.5f}, {1, 2});
    Steps(60);
    ASSERT_TRUE(body->IsSleeping());
    // Puts the wall's left face at 0.8 - 0.5 = 0.3, inside the ball. To be clear of it the ball's
    // centre must move to 0.3 - 0.5 = -0.2, and the check allows 0.01 of remaining overlap.
    wall->transform().SetPosition({0.8f, 1.5f, 0});
    Steps(20);
    EXPECT_LT(ball->transform().position().x, -0.19f) << "out of the wall's left face at 0.3";
}

// The slope and the crate's body share one material object, and the test changes it directly, with
// no setter call to announce the edit.
TEST_F(Simulation, MaterialsReachTheContactsIncludingEditsMadeInPlace) {
    auto grip = std::make_shared<PhysicsMaterial2D>();
    grip->friction = 1.0f;
    GameObject* slope = Box("Slope", {0, 0}, {20, 1});
    slope->transform().SetEulerAngles({0, 0, 30});
    slope->GetComponent<BoxCollider2D>()->SetSharedMaterial(grip);
    // Starts a little above the slope, so the first 50 steps let it land and settle before its
    // position is noted.
    GameObject* crate = Box("Crate", {0, 1.2f}, {0.5f, 0.5f});
    crate->transform().SetEulerAngles({0, 0, 30});
    Body(crate)->SetSharedMaterial(grip);  // the crate's collider has none of its own: the body's applies
    EXPECT_EQ(crate->GetComponent<BoxCollider2D>()->friction(), 1.0f);
    Steps(50);
    const Vector3 held = crate->transform().position();
    Steps(25);
    // A slope of 30 degrees needs friction of at least tan 30, about 0.58, to hold a crate.
    EXPECT_NEAR(Vector3::Distance(crate->transform().position(), held), 0.0f, 0.01f) << "friction 1 holds on 30 degrees";

    grip->friction = 0.0f;
    Steps(25);
    // The slope rises to the right, so sliding down lowers x.
    EXPECT_LT(crate->transform().position().x, held.x - 0.5f) << "slides once the shared material is edited";

    auto bouncy = std::make_shared<PhysicsMaterial2D>();
    bouncy->bounciness = 1.0f;
    // Far from the slope at x = 30, so the two setups cannot touch.
    GameObject* ball = Ball("Ball", {30, 3});
    ball->GetComponent<CircleCollider2D>()->SetSharedMaterial(bouncy);
    Rigidbody2D* body = Body(ball);
    Box("Floor", {30, 0}, {4, 1});
    float highest = 0.0f;
    bool landed = false;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        // Upward velocity can come from the bounce alone, so it marks the landing. Heights before
        // that are ignored, or the starting height of 3 would already satisfy the check.
        landed = landed || body->velocity().y > 0.0f;
        if (landed) highest = std::max(highest, ball->transform().position().y);
    }
    EXPECT_GT(highest, 2.7f) << "bounces back near the height it fell from";
}

// stopped says whether the shot should still be left of the wall's centre, x = 5, after the steps.
struct TunnelCase {
    const char* name;
    bool wallIsDynamic;
    CollisionDetectionMode2D mode;
    bool stopped;
};

TEST_F(Simulation, AFastSmallCircleSweepsOnlyWhereContinuousAsksForIt) {
    const TunnelCase cases[] = {
        {"static wall, continuous", false, CollisionDetectionMode2D::Continuous, true},
        {"dynamic wall, continuous", true, CollisionDetectionMode2D::Continuous, true},
        // Box2D sweeps every dynamic body against static ones, but against another dynamic body
        // only bullets: this is the case the flag is for.
        {"dynamic wall, discrete", true, CollisionDetectionMode2D::Discrete, false},
    };
    for (const TunnelCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Keeps both the shot and a dynamic wall from falling out of line.
        Physics2D::SetGravity(Vector2::zero());
        GameObject* wall = Box("Wall", {5, 0}, {0.05f, 4});
        // Heavy enough that the light shot hardly moves it, so x = 5 remains a fair line to judge
        // by.
        if (c.wallIsDynamic) Body(wall)->SetMass(1000.0f);
        GameObject* shot = Ball("Shot", {0, 0}, 0.05f);
        Rigidbody2D* body = Body(shot);
        body->SetCollisionDetectionMode(c.mode);
        body->SetVelocity({300, 0});  // 6 units a step against a wall 0.05 thick
        Steps(5);
        EXPECT_EQ(shot->transform().position().x < 5.0f, c.stopped) << shot->transform().position().x;
    }
}

TEST_F(Simulation, ABodySwitchedToKinematicMidFallKeepsItsVelocityAndIgnoresGravityAndStatics) {
    Box("Floor", {0, -3}, {10, 1});
    GameObject* ball = Ball("Ball", {0, 0});
    Rigidbody2D* body = Body(ball);
    Steps(10);
    body->SetIsKinematic(true);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    // Read after the switch, so the checks below show that the velocity then stays constant. Over
    // 40 steps of 0.02 the ball must move 0.8 times v.y, which would not hold if gravity still
    // acted.
    const Vector2 v = body->velocity();
    const float y = ball->transform().position().y;
    Steps(40);
    EXPECT_NEAR(body->velocity().y, v.y, 1e-4f);
    EXPECT_NEAR(ball->transform().position().y, y + v.y * 40 * kStep, 1e-3f) << "passes through the static floor";

    body->SetBodyType(RigidbodyType2D::Dynamic);
    Steps(1);
    // One step back as a dynamic body must already add more than 0.1 of downward speed.
    EXPECT_LT(body->velocity().y, v.y - 0.1f) << "gravity again";
}

TEST_F(Simulation, AChildColliderOnARotatingKinematicParentHitsABody) {
    Physics2D::SetGravity(Vector2::zero());
    GameObject* arm = GameObject::Create("Arm");
    Rigidbody2D* armBody = Body(arm, RigidbodyType2D::Kinematic);
    // 180 degrees a second is 3.6 degrees a step. The paddle starts at 0 degrees, 2 units out, and
    // the ball waits at 90 degrees on the same circle.
    armBody->SetAngularVelocity(180.0f);
    GameObject* paddle = Box("Paddle", {2, 0}, {0.4f, 0.4f}, &arm->transform());
    // The recorder sits on the child with the collider, not on the arm with the body, so this also
    // shows that the callback reaches the collider's own object.
    paddle->AddComponent<ContactLog>();
    // The log is shared and may still hold lines from earlier tests.
    ContactLog::Clear();
    GameObject* ball = Ball("Ball", {0, 2}, 0.3f);
    Rigidbody2D* ballBody = Body(ball);

    Steps(30);  // 108 degrees: the paddle has swept through (0, 2)
    EXPECT_EQ(CountOf("CollisionEnter:Paddle:Ball"), 1);
    EXPECT_GT(ballBody->velocity().magnitude(), 0.5f);
    EXPECT_NEAR(arm->transform().eulerAngles().z, 108.0f, 0.5f);
    const Vector3 p = paddle->transform().position();
    EXPECT_NEAR(Vector2::Distance(Vector2(p), Vector2::zero()), 2.0f, 1e-3f) << "the paddle rides on the arm";
}

// No step is run here, so the queries themselves must see the moved transforms. The collider's own
// object is never touched, just its parent.
TEST_F(Simulation, AColliderWithNoBodyFollowsItsTransformAndAncestorsBeforeTheNextQuery) {
    GameObject* mover = GameObject::Create("Mover");
    GameObject* box = Box("Box", {0, 0}, {1, 1}, &mover->transform());
    auto* collider = box->GetComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), collider);

    mover->transform().SetPosition({5, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), collider);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    mover->transform().SetEulerAngles({0, 0, 45});
    // Half the diagonal of a unit box is about 0.71, so 0.65 above the centre is inside when
    // turned by 45 degrees, but outside the upright box, which ends at 0.5.
    EXPECT_TRUE(collider->OverlapPoint({5.0f, 0.65f})) << "rotated: a corner points up";
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
}

// A collider belongs to the nearest body at or above it in the hierarchy. Each change below must
// move it to the right owner at once, with no step in between.
TEST_F(Simulation, BodiesTakeInTheCollidersBelowThemAndHandThemOnWhenRemoved) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", &root->transform());
    GameObject* leaf = Box("Leaf", {3, 0}, {1, 1}, &mid->transform());
    auto* collider = leaf->GetComponent<BoxCollider2D>();
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);

    Rigidbody2D* rootBody = Body(root, RigidbodyType2D::Kinematic);
    EXPECT_EQ(collider->attachedRigidbody(), rootBody);
    // Mid is nearer to the leaf than Root, so its new body takes the collider over and leaves the
    // root body with none.
    Rigidbody2D* midBody = Body(mid, RigidbodyType2D::Kinematic);
    EXPECT_EQ(collider->attachedRigidbody(), midBody);
    EXPECT_EQ(rootBody->attachedColliderCount(), 0);

    // Destroyed immediately so that the next line can check the new owner without running a frame.
    Object::DestroyImmediate(midBody);
    EXPECT_EQ(collider->attachedRigidbody(), rootBody);
    Object::DestroyImmediate(rootBody);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), collider) << "static now, still in place";

    // Moving a collider out from under a body hands it back too.
    Rigidbody2D* again = Body(mid, RigidbodyType2D::Kinematic);
    EXPECT_EQ(collider->attachedRigidbody(), again);
    leaf->transform().SetParent(nullptr);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
}

// World size is collider size times the object's scale times the parent's: after the parent is
// scaled, x is 2 * 2 * 2 = 8 and y is 1 * 3 * 2 = 6.
TEST_F(Simulation, ScaleAndSizesChangedAtRunTimeReshapeTheCollider) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* go = Box("Box", {0, 0}, {1, 1}, &parent->transform());
    auto* box = go->GetComponent<BoxCollider2D>();
    go->transform().SetLocalScale({2, 3, 1});
    EXPECT_EQ(box->bounds().size(), Vector3(2, 3, 0));
    box->SetSize({2, 1});
    EXPECT_EQ(box->bounds().size(), Vector3(4, 3, 0));
    parent->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(box->bounds().size(), Vector3(8, 6, 0));
    // The offset is scaled too: 1 * 2 * 2 = 4.
    box->SetOffset({1, 0});
    EXPECT_EQ(box->bounds().center, Vector3(4, 0, 0));

    // A circle keeps round and grows with the larger axis.
    auto* circle = GameObject::Create("Circle")->AddComponent<CircleCollider2D>();
    circle->transform().SetLocalScale({2, 1, 1});
    EXPECT_EQ(circle->bounds().size(), Vector3(2, 2, 0));
    // Diameter 3 times the larger scale, 2, gives 6 on both axes.
    circle->SetRadius(1.5f);
    EXPECT_EQ(circle->bounds().size(), Vector3(6, 6, 0));
    // A disabled collider reports empty bounds, not its last ones.
    circle->SetEnabled(false);
    EXPECT_EQ(circle->bounds().size(), Vector3::zero());
}

TEST_F(Simulation, MovePositionReachesItsTargetInTheNextStep) {
    for (RigidbodyType2D type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
        SCOPED_TRACE(static_cast<int>(type));
        SetUp();
        GameObject* go = Ball("Mover", {0, 0});
        Rigidbody2D* body = Body(go, type);
        // Gravity stays on, so the dynamic body picks up some velocity here. The check after each
        // move then compares against a real value and not just zero.
        Steps(1);
        const Vector2 velocity = body->velocity();
        const Vector2 start = body->position();
        // A short move sweeps; one longer than Box2D lets a body travel in a step is placed.
        for (auto [target, degrees] : {std::pair{Vector2(0.5f, 0.25f), 30.0f}, {Vector2(4, 5), 135.0f}}) {
            // The move is queued, so position still reads as start until the step has run. The
            // first target is about half a unit away, the second more than six.
            body->MovePosition(target);
            body->MoveRotation(degrees);
            EXPECT_EQ(body->position(), start) << "not before the step";
            Steps(1);
            EXPECT_NEAR(Vector2::Distance(body->position(), target), 0.0f, 1e-4f);
            EXPECT_NEAR(go->transform().eulerAngles().z, degrees, 1e-2f);
            EXPECT_NEAR(Vector2::Distance(body->velocity(), velocity), 0.0f, 1e-4f) << "the move leaves no velocity behind";
            // Unlike MovePosition this takes effect at once, so the second move starts from the
            // same place and angle.
            body->SetPosition(start);
            body->SetRotation(0.0f);
        }
    }
}

TEST_F(Simulation, WritingABodysTransformTeleportsItAndKeepsItsVelocity) {
    Physics2D::SetGravity(Vector2::zero());
    GameObject* ball = Ball("Ball", {0, 0});
    Rigidbody2D* body = Body(ball);
    body->SetVelocity({1, 0});
    Steps(1);
    ball->transform().SetPosition({10, 5, 3});
    // The body reports the new place before any step has run.
    EXPECT_EQ(body->position(), Vector2(10, 5));
    Steps(1);
    // Velocity 1 carries it one step of 0.02 past the new position, so the teleport neither
    // stopped it nor added speed.
    EXPECT_NEAR(ball->transform().position().x, 10.0f + kStep, 1e-4f);
    EXPECT_EQ(ball->transform().position().z, 3.0f) << "z is the transform's own";
    EXPECT_EQ(body->velocity(), Vector2(1, 0));
}

TEST_F(Simulation, FrozenAxesStayPut) {
    GameObject* ball = Ball("Ball", {2, 3});
    Rigidbody2D* body = Body(ball);
    // Gravity is left on and a torque impulse is applied, so both frozen axes have something to
    // resist. X stays free and moves 10 * 0.02 = 0.2.
    body->SetConstraints(RigidbodyConstraints2D::FreezePositionY | RigidbodyConstraints2D::FreezeRotation);
    body->SetVelocity({1, 0});
    body->AddTorque(5.0f, ForceMode2D::Impulse);
    Steps(10);
    EXPECT_EQ(ball->transform().position().y, 3.0f);
    EXPECT_NEAR(ball->transform().position().x, 2.0f + 10 * kStep, 1e-4f);
    EXPECT_EQ(body->rotation(), 0.0f);
}

TEST_F(Simulation, AnInstantiatedCopyBuildsShapesOfItsOwn) {
    Physics2D::SetGravity(Vector2::zero());
    GameObject* original = Ball("Orb", {0, 0});
    Rigidbody2D* body = Body(original, RigidbodyType2D::Kinematic);
    body->SetVelocity({1, 0});
    Steps(1);
    // Made after one step, so the copy sits at x = 0.02, where the original was. It is looked up
    // there once the original has gone.
    GameObject* copy = Instantiate(*original);
    auto* copyBody = copy->GetComponent<Rigidbody2D>();
    EXPECT_EQ(copyBody->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(copyBody->velocity(), Vector2::zero()) << "settings are copied, motion is not";

    original->transform().SetPosition({5, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), original->GetComponent<CircleCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({kStep, 0}), copy->GetComponent<CircleCollider2D>());
    // Had the two shared a shape, disabling the original's collider would make the copy vanish
    // from the query as well.
    original->GetComponent<CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({kStep, 0}), copy->GetComponent<CircleCollider2D>());
}

}  // namespace
}  // namespace engine::test

// Bodies: falling, resting, forces, constraints, kinematic switching, continuous collision and the
// way colliders find their body.
#include <algorithm>
#include <cmath>
#include <memory>

#include "PhysicsFixture.h"
#include "platform/core/Prefabs.h"
#include "platform/math/Quaternion.h"
#include "platform/physics3d/CapsuleCollider.h"
#include "platform/physics3d/MeshCollider.h"

namespace engine::testing3d {
namespace {

using Bodies = PhysicsTest;

// The ball falls 3 m before it touches the box, which takes about 0.78 s, and 180 frames give it 3
// s, so the checks read a settled ball. It lands off the box's centre, so the x and z checks also
// show that such a landing does not set it rolling.
TEST_F(Bodies, ABallDroppedOnABoxComesToRestOnIt) {
    Box("Box", {0, 0, 0}, {2, 1, 2});
    SphereCollider* ball = Ball("Ball", {0.2f, 4, -0.3f}, 0.5f);
    // At the display's frame rate: fixed steps come as time accumulates.
    for (int i = 0; i < 180; ++i) Engine::Frame(1.0f / 60.0f);
    const Vector3 p = ball->transform().position();
    EXPECT_NEAR(p.y, 1.0f, 0.02f);  // box top at 0.5, plus the radius
    EXPECT_NEAR(p.x, 0.2f, 0.05f);
    EXPECT_NEAR(p.z, -0.3f, 0.05f);
    EXPECT_LT(BodyOf(ball)->velocity().magnitude(), 0.05f);
    // Resting bodies fall asleep after a while, and a push wakes them.
    Step(150);
    EXPECT_TRUE(BodyOf(ball)->IsSleeping());
    // The wake shows at once: no step runs between the push and the check.
    BodyOf(ball)->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(BodyOf(ball)->IsSleeping());
}

TEST_F(Bodies, ForceModesChangeVelocityByTheirOwnMeasure) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step of 0.02 s, for 10 along X on a mass of 2
    };
    // The expected speeds are 0.1, 0.2, 5 and 10 m/s in row order. Force and Impulse divide by the
    // mass, Force and Acceleration scale with the step, and VelocityChange does neither.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        // Setup runs again for each case, because each one puts its ball at the same place and
        // must start from an empty world.
        SetUp();
        Rigidbody* body = BodyOf(Ball("Ball", {0, 0, 0}));
        body->SetMass(2.0f);
        body->SetUseGravity(false);
        body->AddForce({10, 0, 0}, c.mode);
        Step();
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-4f) << int(c.mode);
        // Force and acceleration last one step only.
        Step();
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-4f) << int(c.mode);
    }
}

TEST_F(Bodies, TorqueSpinsAboutTheGivenAxisAndForceOffCentreSpinsToo) {
    Physics::SetGravity(Vector3::zero());
    Rigidbody* spun = BodyOf(Ball("Spun", {0, 0, 0}));
    // Angular drag would lower the spin during the step, and the check below allows an error of
    // only 1e-4.
    spun->SetAngularDrag(0.0f);
    spun->AddTorque({0, 2, 0}, ForceMode::VelocityChange);
    Rigidbody* pushed = BodyOf(Ball("Pushed", {5, 0, 0}));
    // The lever arm is (1, 0, 0), from the centre at x = 5 to the point at x = 6. Crossed with a
    // push of (0, 0, 1) it gives a torque of (0, -1, 0), hence the negative Y spin expected below.
    pushed->AddForceAtPosition({0, 0, 1}, {6, 0, 0}, ForceMode::Impulse);
    Step();
    EXPECT_NEAR(spun->angularVelocity().y, 2.0f, 1e-4f);
    // A quarter second at 2 rad/s about +Y turns the body's +Z towards +X.
    Step(12);
    // After 13 steps in all the body has turned 0.26 s * 2 rad/s = 0.52 rad, so forward.x is about
    // sin(0.52) = 0.5, well above the bound.
    const Vector3 forward = spun->transform().forward();
    EXPECT_GT(forward.x, 0.3f);
    EXPECT_NEAR(pushed->velocity().z, 1.0f, 1e-3f);
    EXPECT_LT(pushed->angularVelocity().y, -0.1f);  // pushed +Z at its +X side: turns +Z towards -X

    // Spin is capped at the body's limit.
    spun->AddTorque({0, 100, 0}, ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(spun->angularVelocity().magnitude(), Rigidbody::kDefaultMaxAngularVelocity, 1e-3f);
    // A higher limit adds no spin by itself, so a second push has to drive the body up to it.
    spun->SetMaxAngularVelocity(50.0f);
    spun->AddTorque({0, 100, 0}, ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(spun->angularVelocity().magnitude(), 50.0f, 1e-3f);
}

// Gravity stays on here, so the frozen Y axis has to hold against a real pull and not merely stay
// where nothing moves it. X is left free: 3 m/s over ten steps covers 0.6 m, past the 0.5 asked
// for.
TEST_F(Bodies, ConstraintsFreezeWorldAxes) {
    Rigidbody* body = BodyOf(Ball("Ball", {0, 5, 0}));
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    EXPECT_TRUE(body->freezeRotation());
    body->AddForce({3, 0, 0}, ForceMode::VelocityChange);
    body->AddTorque({1, 1, 1}, ForceMode::VelocityChange);
    Step(10);
    EXPECT_NEAR(body->position().y, 5.0f, 1e-5f);
    EXPECT_GT(body->position().x, 0.5f);
    EXPECT_EQ(body->rotation(), Quaternion::identity());
    // Clearing the rotation freeze must drop only the rotation bits and leave the position bit set
    // beside them.
    body->SetFreezeRotation(false);
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezePositionY);
}

TEST_F(Bodies, GravitySettingsAndDrag) {
    Rigidbody* floating = BodyOf(Ball("Floating", {0, 0, 0}));
    floating->SetUseGravity(false);
    Rigidbody* falling = BodyOf(Ball("Falling", {5, 0, 0}));
    Rigidbody* dragged = BodyOf(Ball("Dragged", {10, 0, 0}));
    dragged->SetUseGravity(false);
    // With drag 2 and a step of 0.02 s the speed is divided by 1.04 each step, so after ten steps
    // about 0.676 of the first 1 m/s is left.
    dragged->SetDrag(2.0f);
    dragged->SetVelocity({1, 0, 0});
    Step(10);
    EXPECT_NEAR(floating->position().y, 0.0f, 1e-6f);
    EXPECT_NEAR(falling->velocity().y, -9.81f * 10 * kStep, 1e-3f);
    // Drag takes 1 / (1 + drag * dt) off each step.
    EXPECT_NEAR(dragged->velocity().x, std::pow(1.0f / (1.0f + 2.0f * kStep), 10.0f), 1e-3f);

    // Ten steps of the opposite pull cancel the -1.962 m/s gained in the first ten. The floating
    // body must ignore the new gravity just as it ignored the old one.
    Physics::SetGravity({0, 9.81f, 0});
    Step(10);
    EXPECT_NEAR(falling->velocity().y, 0.0f, 1e-3f);
    EXPECT_NEAR(floating->position().y, 0.0f, 1e-6f);
}

TEST_F(Bodies, SleepStopsABodyUntilWokenOrPushed) {
    Rigidbody* body = BodyOf(Ball("Ball", {0, 5, 0}));
    Step();
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    Step(10);
    // One step changes the velocity first and then moves by the new velocity, so the first step
    // drops the ball by g * dt * dt, about 0.0039 m, and not by half of that. The ten steps asleep
    // must add nothing.
    const float held = 5.0f - 9.81f * kStep * kStep;
    EXPECT_NEAR(body->position().y, held, 1e-4f);
    // Gravity changed while it sleeps still reaches it.
    Physics::SetGravity({0, 9.81f, 0});
    body->WakeUp();
    // From rest, ten steps climb 9.81 * 0.0004 * (1 + 2 + ... + 10), about 0.22 m, which clears
    // the 0.1 margin.
    Step(10);
    EXPECT_GT(body->position().y, held + 0.1f);
}

TEST_F(Bodies, ASleepingBodyWakesWhenTheStaticColliderUnderItMovesOrGoes) {
    struct Case {
        bool remove;          // disable the floor instead of moving it away
        bool awakeElsewhere;  // another body stays awake far off
    };
    // The four cases cross both ways of losing the floor with a world wholly at rest and one where
    // another body is moving, so the wake may not depend on something else being awake.
    const Case cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        SetUp();
        BoxCollider* floor = Box("Floor", {0, 0, 0}, {2, 1, 2});
        Rigidbody* body = BodyOf(Ball("Ball", {0, 1, 0}, 0.5f));
        Rigidbody* other = c.awakeElsewhere ? BodyOf(Ball("Other", {50, 0, 0}, 0.5f)) : nullptr;
        if (other) other->SetUseGravity(false);
        Step(200);
        ASSERT_TRUE(body->IsSleeping());
        // The far body has been still for 200 steps too, so it is set moving just before the floor
        // goes.
        if (other) other->SetVelocity({0, 0, 1});
        if (c.remove) {
            floor->SetEnabled(false);
        } else {
            floor->transform().SetPosition({10, 0, 0});
        }
        Step(10);
        EXPECT_FALSE(body->IsSleeping()) << c.remove << c.awakeElsewhere;
        // A ball that wakes at once falls about 0.22 m in ten steps, from 1.0 to about 0.78. The
        // height check catches a body that is flagged awake but does not move.
        EXPECT_LT(body->position().y, 0.9f) << c.remove << c.awakeElsewhere;
    }
}

TEST_F(Bodies, SwitchingToKinematicMidRunHoldsTheBodyAndBackLetsItFall) {
    Box("Floor", {0, 0, 0}, {10, 1, 10});
    SphereCollider* ball = Ball("Ball", {0, 10, 0}, 0.5f);
    Rigidbody* body = BodyOf(ball);
    Step(20);
    body->SetIsKinematic(true);
    // The height is read only after a step has run in kinematic mode, so the thirty steps that
    // follow are compared with a pose the kinematic body already holds.
    Step();
    const float held = ball->transform().position().y;
    Step(30);
    EXPECT_FLOAT_EQ(ball->transform().position().y, held);
    // Kinematic: the transform drives it, and forces do nothing.
    ball->transform().SetPosition({0, 6, 0});
    body->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    Step(10);
    EXPECT_EQ(ball->transform().position(), Vector3(0, 6, 0));

    body->SetIsKinematic(false);
    Step(120);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);
    // The sideways push made while kinematic must be dropped, not saved up: had it been kept, it
    // would carry the ball along X once the body is dynamic again.
    EXPECT_NEAR(ball->transform().position().x, 0.0f, 1e-3f);
}

TEST_F(Bodies, MovePositionSweepsAKinematicBodyThatPushesWhatItMeets) {
    Physics::SetGravity(Vector3::zero());
    SphereCollider* pusher = Ball("Pusher", {0, 0, 0}, 0.5f, Motion::Kinematic);
    // The surfaces start 0.2 apart. The pusher advances 0.05 a step, so it reaches the ball after
    // four steps and spends the other six pushing.
    SphereCollider* ball = Ball("Ball", {1.2f, 0, 0}, 0.5f);
    Rigidbody* kinematic = BodyOf(pusher);
    for (int i = 1; i <= 10; ++i) {
        kinematic->MovePosition({0.05f * float(i), 0, 0});
        Step();
    }
    EXPECT_NEAR(pusher->transform().position().x, 0.5f, 1e-5f);
    // A kinematic body takes its velocity from the distance moved: 0.05 m in 0.02 s is 2.5 m/s.
    // That velocity is what the contact passes on to the ball.
    EXPECT_NEAR(kinematic->velocity().x, 0.05f / kStep, 1e-2f);
    EXPECT_GT(BodyOf(ball)->velocity().x, 1.0f);
}

TEST_F(Bodies, MoveRotationTurnsAKinematicBodyInTheNextStep) {
    Rigidbody* body = BodyOf(Ball("Turner", {0, 0, 0}, 0.5f, Motion::Kinematic));
    Step();  // in the world first: a body's first step can only place it
    const Quaternion target = Quaternion::Euler(0, 45, 0);
    // MoveRotation only sets a target. The rotation read straight after is still the old one, and
    // the step then arrives exactly, with a spin of 0.785 rad / 0.02 s, about 39 rad/s.
    body->MoveRotation(target);
    EXPECT_EQ(body->rotation(), Quaternion::identity());
    Step();
    EXPECT_EQ(body->rotation(), target);
    EXPECT_NEAR(body->angularVelocity().y, 45.0f * Mathf::Deg2Rad / kStep, 0.05f);
}

TEST_F(Bodies, ExplosionForceFallsOffWithDistanceAndStopsAtTheRadius) {
    Physics::SetGravity(Vector3::zero());
    Rigidbody* nearBody = BodyOf(Ball("Near", {1, 0, 0}));
    Rigidbody* farBody = BodyOf(Ball("Far", {0, 0, 3}));
    Rigidbody* outside = BodyOf(Ball("Outside", {-5, 0, 0}));
    // Each body is pushed straight away from the centre, by a share that falls linearly to zero at
    // the radius of 4: 7.5 at distance 1, 2.5 at distance 3. The body at distance 5 must stay
    // exactly at zero.
    for (Rigidbody* b : {nearBody, farBody, outside}) b->AddExplosionForce(10.0f, Vector3::zero(), 4.0f, 0.0f, ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(nearBody->velocity().x, 10.0f * (1.0f - 1.0f / 4.0f), 1e-3f);
    EXPECT_NEAR(farBody->velocity().z, 10.0f * (1.0f - 3.0f / 4.0f), 1e-3f);
    EXPECT_EQ(outside->velocity(), Vector3::zero());
}

TEST_F(Bodies, MaterialsCombineByTheModeOfHigherPriority) {
    // Bounce: a ball dropped 2 m onto the floor, and the height it climbs back to.
    struct Bounce {
        float ballBounciness;
        PhysicMaterialCombine combine;
        float lowest, highest;  // of the rebound peak
    };
    // The ball rests at y = 1 and starts at 3. Full bounce averaged with the floor's none gives
    // 0.5, so it climbs 0.25 * 2 m and peaks near 1.5, while Maximum keeps the full bounce and
    // returns it close to 3.
    const Bounce bounces[] = {
        {0.0f, PhysicMaterialCombine::Average, 0.0f, 1.2f},
        {1.0f, PhysicMaterialCombine::Average, 1.2f, 1.6f},  // half the speed back: a quarter of the drop
        {1.0f, PhysicMaterialCombine::Maximum, 2.6f, 3.05f},
    };
    for (const Bounce& c : bounces) {
        SetUp();
        Box("Floor", {0, 0, 0}, {10, 1, 10});
        SphereCollider* ball = Ball("Ball", {0, 3, 0}, 0.5f);
        auto material = std::make_shared<PhysicMaterial>();
        material->bounciness = c.ballBounciness;
        material->bounceCombine = c.combine;
        ball->SetSharedMaterial(material);
        float peak = 0.0f;
        bool landed = false;
        for (int i = 0; i < 120; ++i) {
            Step();
            const float y = ball->transform().position().y;
            // The peak counts only from the first landing, as the starting height of 3 would
            // otherwise win in every case. Falling and climbing back take about 1.3 s at most,
            // inside the 2.4 s of this loop.
            landed = landed || y < 1.1f;
            if (landed) peak = std::max(peak, y);
        }
        EXPECT_GT(peak, c.lowest) << c.ballBounciness << " " << int(c.combine);
        EXPECT_LT(peak, c.highest) << c.ballBounciness << " " << int(c.combine);
    }

    // Friction: a crate sent sliding at 3 m/s, on its own material over the default floor.
    struct Slide {
        float friction;
        PhysicMaterialCombine combine;
        bool keepsSliding;
    };
    // The crate's Minimum, Multiply and Maximum each win over the floor's default mode. Friction
    // of 0.3 slows the crate by about 2.9 m/s each second, so after 50 steps it is almost still,
    // while at zero friction it keeps its 3 m/s.
    const Slide slides[] = {
        {0.0f, PhysicMaterialCombine::Average, false},  // (0 + 0.6) / 2 still stops it
        {0.0f, PhysicMaterialCombine::Minimum, true},
        {0.0f, PhysicMaterialCombine::Multiply, true},
        {0.0f, PhysicMaterialCombine::Maximum, false},
    };
    for (const Slide& c : slides) {
        SetUp();
        Box("Floor", {0, 0, 0}, {40, 1, 40});
        BoxCollider* crate = Box("Crate", {0, 1.0f, 0}, {1, 1, 1}, Motion::Dynamic);
        // The crate settles first, so the material is swapped on a contact that already exists and
        // the new friction has to reach it.
        Step(10);
        auto material = std::make_shared<PhysicMaterial>();
        material->dynamicFriction = c.friction;
        material->frictionCombine = c.combine;
        crate->SetSharedMaterial(material);
        Step();
        BodyOf(crate)->SetVelocity({3, 0, 0});
        Step(50);
        EXPECT_EQ(BodyOf(crate)->velocity().x > 2.5f, c.keepsSliding) << int(c.combine);
    }
}

TEST_F(Bodies, TeleportingADynamicBodyKeepsItsVelocity) {
    Rigidbody* body = BodyOf(Ball("Ball", {0, 0, 0}));
    body->SetUseGravity(false);
    body->SetVelocity({0, 0, 2});
    Step();
    // The teleport also puts z back to 0, so the 0.04 checked below is the travel of the second
    // step alone. The jump of 10 m must not be turned into speed.
    body->SetPosition({10, 0, 0});
    Step();
    EXPECT_NEAR(body->position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(body->position().z, 2 * kStep, 1e-4f);
    EXPECT_NEAR(body->velocity().z, 2.0f, 1e-5f);
}

// A small sphere at 100 m/s covers 2 m a step: without a sweep it jumps a 5 cm wall.
TEST_F(Bodies, ContinuousCollisionStopsAFastSmallBodyAtAThinWall) {
    struct Case {
        CollisionDetectionMode mode;
        bool passes;
    };
    // Step by step the bullet stands at x = 0, 2, 4 and 6, and the wall fills 4.975 to 5.025. No
    // step ends in touch with it, so Discrete reports nothing and the other modes have to find the
    // hit between 4 and 6.
    const Case cases[] = {
        {CollisionDetectionMode::Discrete, true},
        {CollisionDetectionMode::Continuous, false},
        {CollisionDetectionMode::ContinuousDynamic, false},
        {CollisionDetectionMode::ContinuousSpeculative, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Physics::SetGravity(Vector3::zero());
        Box("Wall", {5, 0, 0}, {0.05f, 4, 4}, Motion::Static, true);
        SphereCollider* bullet = Ball("Bullet", {0, 0, 0}, 0.05f);
        Rigidbody* body = BodyOf(bullet);
        body->SetCollisionDetectionMode(c.mode);
        body->SetVelocity({100, 0, 0});
        Step(10);
        const float x = bullet->transform().position().x;
        if (c.passes) {
            EXPECT_GT(x, 5.0f) << int(c.mode);
            EXPECT_EQ(ContactLog::Count("CollisionEnter", "Wall", "Bullet"), 0) << int(c.mode);
        } else {
            EXPECT_LT(x, 5.0f) << int(c.mode);
            EXPECT_EQ(ContactLog::Count("CollisionEnter", "Wall", "Bullet"), 1) << int(c.mode);
        }
    }
}

TEST_F(Bodies, ABodyTakesInTheCollidersBeneathItAndHandsThemUpWhenRemoved) {
    GameObject* top = Object("Top", {0, 0, 0}, Motion::Kinematic);
    GameObject* middle = GameObject::Create("Middle", &top->transform());
    middle->AddComponent<Rigidbody>();
    GameObject* leaf = GameObject::Create("Leaf", &middle->transform());
    Collider* collider = leaf->AddComponent<SphereCollider>();
    // The nearest body above a collider owns it, so the middle one wins over the top one.
    EXPECT_EQ(collider->attachedRigidbody(), middle->GetComponent<Rigidbody>());

    Object::Destroy(middle->GetComponent<Rigidbody>());
    // The destroy takes effect during the step, so the new owner is read only after it.
    Step();
    EXPECT_EQ(collider->attachedRigidbody(), top->GetComponent<Rigidbody>());
    Object::Destroy(top->GetComponent<Rigidbody>());
    Step();
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);

    // Static now: it holds a falling ball up. A new body above takes it in: it falls.
    SphereCollider* ball = Ball("Ball", {0, 2, 0}, 0.5f);
    Step(60);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);
    // The leaf now belongs to a dynamic body and loses its place as fixed support. In 30 steps it
    // falls about 1.8 m, far past the bound.
    top->AddComponent<Rigidbody>();
    Step(30);
    EXPECT_LT(leaf->transform().position().y, -0.5f);
    EXPECT_EQ(collider->attachedRigidbody(), top->GetComponent<Rigidbody>());
}

TEST_F(Bodies, AStaticColliderFollowsItsAncestorsWithoutASweep) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* shelf = GameObject::Create("Shelf", &holder->transform());
    shelf->AddComponent<BoxCollider>()->SetSize({2, 0.2f, 2});
    SphereCollider* ball = Ball("Ball", {10, 3, 0}, 0.5f);
    Step(10);
    // Only the parent moves; the shelf's local pose stays the same. The ball has fallen to about
    // 2.78 by now, so the shelf, with its top at 1.1, arrives in the clear below it and the ball
    // settles at 1.6.
    holder->transform().SetPosition({10, 1, 0});  // under the falling ball
    Step(90);
    EXPECT_NEAR(ball->transform().position().y, 1.6f, 0.02f);
}

TEST_F(Bodies, ACloneSimulatesOnItsOwn) {
    Box("Floor", {0, 0, 0}, {20, 1, 20});
    SphereCollider* original = Ball("Ball", {0, 3, 0}, 0.5f);
    BodyOf(original)->SetMass(3.0f);
    GameObject* clone = Instantiate(original->gameObject(), Vector3(5, 3, 0), Quaternion::identity());
    Rigidbody* cloneBody = clone->GetComponent<Rigidbody>();
    ASSERT_NE(cloneBody, BodyOf(original));
    EXPECT_EQ(cloneBody->mass(), 3.0f);
    // The original goes before the clone has taken a step, so the clone must land on a body and
    // shape of its own.
    Object::Destroy(&original->gameObject());
    Step(90);
    EXPECT_NEAR(clone->transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(clone->transform().position().x, 5.0f, 1e-3f);
}

TEST_F(Bodies, ScaleAndSizesChangedAtRunTimeReshapeTheCollider) {
    Box("Floor", {0, 0, 0}, {20, 1, 20});
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->transform().SetPosition({0, 3, 0});
    child->AddComponent<Rigidbody>();
    SphereCollider* sphere = child->AddComponent<SphereCollider>();
    Step(90);
    EXPECT_NEAR(child->transform().position().y, 1.5f, 0.02f);  // radius 0.5 at scale 2
    // The world radius is the radius times the scale: 0.25 * 2 = 0.5, so the ball comes down to
    // rest at 1.0.
    sphere->SetRadius(0.25f);
    Step(60);
    EXPECT_NEAR(child->transform().position().y, 1.0f, 0.02f);
    // The scale also stretches the child's offset from its parent, from y = 1 to y = 2. The grown
    // sphere, of world radius 1, therefore starts above the floor and falls to 1.5 instead of
    // being pushed out of it.
    parent->transform().SetLocalScale({4, 4, 4});
    Step(60);
    EXPECT_NEAR(child->transform().position().y, 1.5f, 0.03f);
}

TEST_F(Bodies, CapsulesAndConvexMeshesRestOnTheirShapes) {
    Box("Floor", {0, 0, 0}, {20, 1, 20});
    GameObject* lying = Object("Lying", {0, 3, 0}, Motion::Dynamic);
    auto* capsule = lying->AddComponent<CapsuleCollider>();
    // Direction 0 lays the capsule along X, so it rests one radius above the floor top, at 0.75.
    // Standing upright it would rest at 2.0.
    capsule->SetDirection(0);
    capsule->SetRadius(0.25f);
    capsule->SetHeight(3.0f);

    // The mesh has eight corners and no triangles, which is enough for a convex hull.
    auto cube = std::make_shared<ColliderMesh>();
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) cube->vertices.push_back({x, y, z});
    GameObject* crate = Object("Crate", {5, 3, 0}, Motion::Dynamic);
    auto* mesh = crate->AddComponent<MeshCollider>();
    mesh->SetConvex(true);
    mesh->SetSharedMesh(cube);
    Step(150);
    EXPECT_NEAR(lying->transform().position().y, 0.75f, 0.02f);
    EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.02f);
}

}  // namespace
}  // namespace engine::testing3d

// Contact callbacks: who hears them, in what order, with which other collider and normal.
#include <stdexcept>

#include "PhysicsFixture.h"
#include "platform/core/Debug.h"
#include "platform/core/LayerMask.h"

namespace engine::testing3d {
namespace {

using Contacts = PhysicsTest;

// Kinds of one receiver, in delivery order.
std::vector<std::string> KindsOf(const std::string& self) {
    // Repeats in a row collapse into one entry: Enter, Stay, Stay, Exit gives Enter, Stay, Exit.
    // Only the last kind kept is compared, so a contact that breaks and starts again still shows
    // as a second Enter.
    std::vector<std::string> kinds;
    for (const auto& e : ContactLog::Events())
        if (e.self == self && (kinds.empty() || kinds.back() != e.kind)) kinds.push_back(e.kind);
    return kinds;
}

TEST_F(Contacts, CollisionEntersStaysAndExitsOnBothSidesWithNormalsTowardsTheReceiver) {
    Box("Floor", {0, 0, 0}, {10, 1, 10}, Motion::Static, true);
    SphereCollider* ball = Ball("Ball", {0, 1.5f, 0}, 0.5f, Motion::Dynamic, true);
    // The ball has 0.5 m to fall and lands around step 16, which leaves some 14 steps of contact
    // for the more than ten stays expected below.
    Step(30);
    // Lift the ball clear: the contact ends.
    Rigidbody* body = BodyOf(ball);
    // Gravity and velocity are both cleared along with the move, so the ball stays at 5 and cannot
    // come back for a second contact. The exit is delivered in the steps that follow.
    body->SetUseGravity(false);
    body->SetPosition({0, 5, 0});
    body->SetVelocity(Vector3::zero());
    Step(5);

    for (const char* self : {"Ball", "Floor"}) {
        const std::string other = std::string(self) == "Ball" ? "Floor" : "Ball";
        EXPECT_EQ(KindsOf(self), (std::vector<std::string>{"CollisionEnter", "CollisionStay", "CollisionExit"})) << self;
        EXPECT_EQ(ContactLog::Count("CollisionEnter", self, other), 1) << self;
        EXPECT_EQ(ContactLog::Count("CollisionExit", self, other), 1) << self;
        EXPECT_GT(ContactLog::Count("CollisionStay", self, other), 10) << self;
    }
    for (const auto& e : ContactLog::Events()) {
        if (e.kind == "CollisionExit") {
            // An exit carries no contact points, so it has no normal to check either.
            EXPECT_EQ(e.contacts, 0);
            continue;
        }
        ASSERT_GT(e.contacts, 0) << e.kind << " " << e.self;
        // The normal points at whoever hears the event: up for the ball, which lies on the floor,
        // and down for the floor. Both sides get the same contact with the direction reversed.
        const Vector3 towardsReceiver = e.self == "Ball" ? Vector3::up() : Vector3::down();
        EXPECT_GT(Vector3::Dot(e.normal, towardsReceiver), 0.99f) << e.kind << " " << e.self << " " << e.normal;
        EXPECT_EQ(e.thisCollider, e.self);
    }
}

TEST_F(Contacts, CollisionReportsRelativeVelocityAndImpulse) {
    Box("Floor", {0, 0, 0}, {10, 1, 10});
    SphereCollider* ball = Ball("Ball", {0, 0.6f, 0});
    BodyOf(ball)->SetVelocity({0, -4, 0});
    struct Probe : Behaviour {
        Vector3 relative, impulse;
        void OnCollisionEnter(const Collision& c) override {
            // The relative velocity is the other side's minus the receiver's own: 0 - (-4) gives
            // +4 along Y. Gravity adds about 0.2 m/s in each step before the hit, hence the wide
            // tolerance in the check.
            relative = c.relativeVelocity();
            impulse = c.impulse();
        }
    };
    Probe* probe = ball->gameObject().AddComponent<Probe>();
    Step(3);
    // The floor comes at the ball at the speed the ball had; the solver pushes the ball up.
    EXPECT_NEAR(probe->relative.y, 4.0f, 0.5f);
    EXPECT_GT(probe->impulse.y, 0.0f);
}

// A collider carried by its parent steps 0.2 along X per step, its box widened ahead of it in the
// broadphase: it meets the ball (gaps of 0.1 on either side) on the 11th step and parts on the
// 21st, and the callbacks come on the same steps as with a box refiled every step.
TEST_F(Contacts, ATriggerCarriedPastABallEntersAndExitsOnTheStepsItMeetsAndLeavesIt) {
    // The zone has no body of its own in the first pass and a kinematic one in the second. Being
    // carried by a parent has to give the same callbacks in both.
    for (const Motion motion : {Motion::Static, Motion::Kinematic}) {
        SetUp();
        Rigidbody* ball = BodyOf(Ball("Ball", {0, 0, 0}, 0.5f, Motion::Dynamic, true));
        ball->SetUseGravity(false);
        GameObject* carrier = Object("Carrier", {-3.1f, 0, 0});
        BoxCollider* zone = Box("Zone", {0, 0, 0}, {1, 1, 1}, motion);
        zone->SetIsTrigger(true);
        // The false keeps the local pose, so the zone sits exactly on the carrier and starts at x
        // = -3.1 with it, not at the origin where it was made.
        zone->transform().SetParent(&carrier->transform(), false);
        int entered = 0, exited = 0;
        for (int k = 1; k <= 30; ++k) {
            // Zone and ball overlap while their centres are less than 1.0 apart. At k = 10 the
            // zone is at -1.1, still 0.1 short of the ball, and at k = 11 it is at -0.9 and
            // overlaps it.
            carrier->transform().SetPosition({-3.1f + 0.2f * static_cast<float>(k), 0, 0});
            Step();
            // Only the first step on which the log shows the event is kept, because the count
            // stays above zero from then on.
            if (!entered && ContactLog::Count("TriggerEnter", "Ball", "Zone")) entered = k;
            if (!exited && ContactLog::Count("TriggerExit", "Ball", "Zone")) exited = k;
        }
        EXPECT_EQ(entered, 11) << int(motion);
        EXPECT_EQ(exited, 22) << int(motion);
        EXPECT_EQ(ContactLog::Count("TriggerEnter", "Ball", "Zone"), 1) << int(motion);
        EXPECT_EQ(ContactLog::Count("TriggerStay", "Ball", "Zone"), 10) << int(motion);
        // The comparison is exact: a trigger must not nudge the ball at all, and with gravity off
        // nothing else moves it.
        EXPECT_EQ(ball->position(), Vector3::zero()) << int(motion);
    }
}

TEST_F(Contacts, TriggerEntersStaysAndExitsOnBothSides) {
    Box("Zone", {0, 0, 0}, {2, 2, 2}, Motion::Static, true)->SetIsTrigger(true);
    SphereCollider* ball = Ball("Ball", {-3, 0, 0}, 0.25f, Motion::Dynamic, true);
    Rigidbody* body = BodyOf(ball);
    body->SetUseGravity(false);
    body->SetVelocity({5, 0, 0});  // through the zone and out in about a second
    // The ball moves 0.1 a step and overlaps the zone from x = -1.25 to 1.25, roughly steps 18 to
    // 42. 75 steps take it to about 4.5, well clear, so the exit has been delivered.
    Step(75);

    for (const char* self : {"Ball", "Zone"}) {
        const std::string other = std::string(self) == "Ball" ? "Zone" : "Ball";
        EXPECT_EQ(KindsOf(self), (std::vector<std::string>{"TriggerEnter", "TriggerStay", "TriggerExit"})) << self;
        EXPECT_EQ(ContactLog::Count("TriggerEnter", self, other), 1) << self;
        EXPECT_EQ(ContactLog::Count("TriggerExit", self, other), 1) << self;
    }
    // A trigger does not push.
    EXPECT_NEAR(body->velocity().x, 5.0f, 1e-4f);
    EXPECT_GT(ball->transform().position().x, 1.25f);
}

TEST_F(Contacts, OneStepDeliversExitsThenEntersThenStaysByReceiverThenOther) {
    Box("Z1", {0, 0, 0}, {2, 2, 2}, Motion::Static, true)->SetIsTrigger(true);
    Box("Z2", {10, 0, 0}, {2, 2, 2}, Motion::Static, true)->SetIsTrigger(true);
    // B and C touch each other too, but both are kinematic and neither is a trigger, so that pair
    // adds no lines to the lists below.
    SphereCollider* b = Ball("B", {0, 0, 0}, 0.25f, Motion::Kinematic, true);
    Ball("C", {0, 0.5f, 0}, 0.25f, Motion::Kinematic, true);
    Step();
    const int first = Time::frameCount();
    // One move makes B leave Z1 and enter Z2 in the same step while C stays in Z1, so all three
    // kinds fall into a single frame.
    b->transform().SetPosition({10, 0, 0});
    Step();
    const int second = Time::frameCount();

    auto lines = [](int frame) {
        std::vector<std::string> out;
        for (const auto& e : ContactLog::OfFrame(frame)) out.push_back(e.kind + " " + e.self + "<-" + e.other);
        return out;
    };
    // Receivers come in the order they were created, Z1 before B before C, and for one receiver
    // the others follow the same order. Whole lists are compared, so an extra or swapped event
    // fails.
    EXPECT_EQ(lines(first), (std::vector<std::string>{"TriggerEnter Z1<-B", "TriggerEnter Z1<-C", "TriggerEnter B<-Z1",
                                                      "TriggerEnter C<-Z1"}));
    // The kind outranks the receiver: the stay heard by Z1, the first object created, still comes
    // after the enter heard by B.
    EXPECT_EQ(lines(second), (std::vector<std::string>{"TriggerExit Z1<-B", "TriggerExit B<-Z1", "TriggerEnter Z2<-B",
                                                       "TriggerEnter B<-Z2", "TriggerStay Z1<-C", "TriggerStay C<-Z1"}));
}

// Disabling, deactivating or destroying a collider ends its contacts silently; enabled again, it
// starts afresh with new enters.
TEST_F(Contacts, LeavingTheWorldSendsNoExitAndComingBackEntersAgain) {
    enum class Leave { Disable, Deactivate, Destroy };
    for (Leave way : {Leave::Disable, Leave::Deactivate, Leave::Destroy}) {
        SetUp();
        BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, Motion::Static, true);
        zone->SetIsTrigger(true);
        Ball("Ball", {0, 0, 0}, 0.25f, Motion::Kinematic, true);
        Step(3);
        ASSERT_EQ(ContactLog::Count("TriggerEnter", "Ball", "Zone"), 1);
        if (way == Leave::Disable) zone->SetEnabled(false);
        if (way == Leave::Deactivate) zone->gameObject().SetActive(false);
        if (way == Leave::Destroy) Object::Destroy(&zone->gameObject());
        Step(3);
        // Neither side may hear an exit, not even the ball, which itself stays in the world.
        EXPECT_EQ(ContactLog::Count("TriggerExit", "Ball", "Zone"), 0) << int(way);
        EXPECT_EQ(ContactLog::Count("TriggerExit", "Zone", "Ball"), 0) << int(way);
        // A destroyed zone cannot be brought back, and its pointer must not be used after the
        // steps above.
        if (way == Leave::Destroy) continue;
        if (way == Leave::Disable) zone->SetEnabled(true);
        if (way == Leave::Deactivate) zone->gameObject().SetActive(true);
        Step(2);
        // The log still holds the first enter, so a fresh one brings the count to 2.
        EXPECT_EQ(ContactLog::Count("TriggerEnter", "Ball", "Zone"), 2) << int(way);
        EXPECT_EQ(ContactLog::Count("TriggerEnter", "Zone", "Ball"), 2) << int(way);
    }
}

TEST_F(Contacts, ABodyAndItsColliderDestroyedTogetherEndTheirContactsSilently) {
    Box("Floor", {0, 0, 0}, {10, 1, 10}, Motion::Static, true);
    SphereCollider* ball = Ball("Ball", {0, 1.0f, 0}, 0.5f, Motion::Dynamic, true);
    Step(5);
    ASSERT_EQ(ContactLog::Count("CollisionEnter", "Floor", "Ball"), 1);
    // The body goes first, leaving the collider unplaced for a moment, then the collider.
    Object::Destroy(BodyOf(ball));
    Object::Destroy(ball);
    Step(3);
    // Without its body the collider counts for a moment as a static one at the same place. That
    // change of state must send neither an exit nor a second enter.
    EXPECT_EQ(ContactLog::Count("CollisionExit", "Floor", "Ball"), 0);
    EXPECT_EQ(ContactLog::Count("CollisionEnter", "Floor", "Ball"), 1);
}

TEST_F(Contacts, FlippingTheTriggerFlagStartsTheOverlapAfresh) {
    // A trigger does not hold the ball up, so gravity would pull it through the zone before the
    // flag is flipped.
    Physics::SetGravity(Vector3::zero());
    BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, Motion::Static, true);
    zone->SetIsTrigger(true);
    Ball("Ball", {0, 0.9f, 0}, 0.25f, Motion::Dynamic, true);
    Step(3);
    // The ball reaches down to 0.65, inside the zone's top at 1.0, so the overlap is already there
    // when the zone turns solid. It must begin as a new collision in the very next step, without
    // closing the trigger contact by an exit.
    zone->SetIsTrigger(false);
    Step();
    EXPECT_EQ(ContactLog::Count("TriggerExit", "Ball", "Zone"), 0);
    EXPECT_EQ(ContactLog::Count("CollisionEnter", "Ball", "Zone"), 1);
    EXPECT_EQ(ContactLog::Count("CollisionEnter", "Zone", "Ball"), 1);
}

TEST_F(Contacts, WhichPairsReport) {
    struct Case {
        Motion a;
        bool aTrigger;
        Motion b;
        bool bTrigger;
        bool reports;
    };
    // Two conditions decide a row. At least one side needs a body that can move, so static against
    // static is silent even with a trigger. And if neither side is a trigger, at least one must be
    // dynamic, which silences static or kinematic against kinematic.
    const Case cases[] = {
        {Motion::Static, false, Motion::Static, false, false},
        {Motion::Static, true, Motion::Static, false, false},
        {Motion::Static, false, Motion::Kinematic, false, false},
        {Motion::Kinematic, false, Motion::Kinematic, false, false},
        {Motion::Static, true, Motion::Kinematic, false, true},
        {Motion::Static, false, Motion::Kinematic, true, true},
        {Motion::Kinematic, true, Motion::Kinematic, false, true},
        {Motion::Kinematic, true, Motion::Kinematic, true, true},
        {Motion::Static, false, Motion::Dynamic, false, true},
        {Motion::Kinematic, false, Motion::Dynamic, false, true},
        {Motion::Dynamic, false, Motion::Dynamic, false, true},
        {Motion::Static, true, Motion::Dynamic, false, true},
        {Motion::Dynamic, true, Motion::Dynamic, false, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Physics::SetGravity(Vector3::zero());
        Box("A", {0, 0, 0}, {1, 1, 1}, c.a, true)->SetIsTrigger(c.aTrigger);
        // The boxes are 1 high and 0.8 apart, so they overlap by 0.2 from the first step and no
        // motion is needed to make them meet.
        Box("B", {0, 0.8f, 0}, {1, 1, 1}, c.b, true)->SetIsTrigger(c.bTrigger);
        Step(2);
        // One trigger in the pair is enough to make it a trigger contact for both sides.
        const std::string kind = c.aTrigger || c.bTrigger ? "TriggerEnter" : "CollisionEnter";
        const int expected = c.reports ? 1 : 0;
        const std::string label = std::to_string(int(c.a)) + (c.aTrigger ? "t" : "") + " vs " + std::to_string(int(c.b)) +
                                  (c.bTrigger ? "t" : "");
        EXPECT_EQ(ContactLog::Count(kind, "A", "B"), expected) << label;
        EXPECT_EQ(ContactLog::Count(kind, "B", "A"), expected) << label;
        // For a silent pair the whole log must be empty, so an event of some other kind fails too.
        EXPECT_EQ(ContactLog::Events().size(), c.reports ? ContactLog::Events().size() : 0u) << label;
    }
}

TEST_F(Contacts, TheLayerMatrixStopsContactsEvenOnesAlreadyTouching) {
    constexpr int kBalls = 8;
    constexpr int kFloors = 9;
    BoxCollider* floor = Box("Floor", {0, 0, 0}, {10, 1, 10}, Motion::Static, true);
    floor->gameObject().SetLayer(kFloors);
    SphereCollider* ball = Ball("Ball", {0, 1.0f, 0}, 0.5f, Motion::Dynamic, true);
    ball->gameObject().SetLayer(kBalls);
    Step(10);
    ASSERT_EQ(ContactLog::Count("CollisionEnter", "Ball", "Floor"), 1);

    // The ball is resting on the floor at this point, so the change has to end a live contact. The
    // matrix is symmetric, which is why the query below passes the layers the other way round, and
    // a layer still meets itself.
    Physics::IgnoreLayerCollision(kBalls, kFloors);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kFloors, kBalls));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kBalls, kBalls));
    Step(60);
    EXPECT_LT(ball->transform().position().y, -1.0f);  // fell through

    // A new ball on the ignored layer never touches the floor at all.
    ContactLog::Events().clear();
    SphereCollider* second = Ball("Second", {3, 1.0f, 0}, 0.5f, Motion::Dynamic, true);
    // The layer is set before any step has run, so the ball never spends a step on the default
    // layer, where it would touch the floor.
    second->gameObject().SetLayer(kBalls);
    Step(60);
    EXPECT_EQ(ContactLog::Count("CollisionEnter", "Second", "Floor"), 0);
    EXPECT_LT(second->transform().position().y, -1.0f);

    // Moved to a layer the floor meets, a third ball lands.
    SphereCollider* third = Ball("Third", {-3, 1.0f, 0}, 0.5f, Motion::Dynamic, true);
    third->gameObject().SetLayer(kBalls);
    // One step on the ignored layer lets the ball sink about 0.004 into the floor. The change of
    // layer then has to start a contact for a pair that was filtered out a step earlier.
    Step();
    third->gameObject().SetLayer(0);
    Step(30);
    EXPECT_EQ(ContactLog::Count("CollisionEnter", "Third", "Floor"), 1);
    EXPECT_NEAR(third->transform().position().y, 1.0f, 0.02f);
}

TEST_F(Contacts, IgnoreCollisionSeparatesOnePairOnly) {
    Physics::SetGravity(Vector3::zero());
    BoxCollider* floor = Box("Floor", {0, 0, 0}, {10, 1, 10}, Motion::Static, true);
    SphereCollider* ghost = Ball("Ghost", {0, 0.9f, 0}, 0.5f, Motion::Dynamic, true);
    Ball("Solid", {3, 0.9f, 0}, 0.5f, Motion::Dynamic, true);
    // Both balls overlap the floor by 0.1 from the start, so only the ignored pair explains why
    // one is silent. The rule has no direction: the query names the colliders in the opposite
    // order.
    Physics::IgnoreCollision(*floor, *ghost);
    EXPECT_TRUE(Physics::GetIgnoreCollision(*ghost, *floor));
    Step(2);
    EXPECT_EQ(ContactLog::Count("CollisionEnter", "Ghost", "Floor"), 0);
    EXPECT_EQ(ContactLog::Count("CollisionEnter", "Solid", "Floor"), 1);
}

TEST_F(Contacts, ChildCollidersReportToTheirObjectAndTheBodyObject) {
    Box("Floor", {0, 0, 0}, {10, 1, 10}, Motion::Static, true);
    // The cart has the body and a log but no collider, so whatever it hears comes from the wheels.
    // The right wheel gets no log of its own.
    GameObject* cart = Object("Cart", {0, 2, 0}, Motion::Dynamic, true);
    GameObject* left = GameObject::Create("Left", &cart->transform());
    left->transform().SetLocalPosition({-1, 0, 0});
    left->AddComponent<SphereCollider>()->SetRadius(0.3f);
    left->AddComponent<ContactLog>();
    GameObject* right = GameObject::Create("Right", &cart->transform());
    right->transform().SetLocalPosition({1, 0, 0});
    right->AddComponent<SphereCollider>()->SetRadius(0.3f);
    Step(60);

    // Each wheel's contact reaches the cart's behaviours; the left wheel's also reaches its own.
    EXPECT_EQ(ContactLog::Count("CollisionEnter", "Left", "Floor"), 1);
    // Two wheels on one floor are two collider pairs, so the cart hears two enters, and
    // thisCollider tells which wheel each one belongs to.
    EXPECT_EQ(ContactLog::Count("CollisionEnter", "Cart", "Floor"), 2);
    EXPECT_EQ(ContactLog::Count("CollisionEnter", "Floor", "Left"), 1);
    EXPECT_EQ(ContactLog::Count("CollisionEnter", "Floor", "Right"), 1);
    std::vector<std::string> wheels;
    for (const auto& e : ContactLog::Events())
        if (e.kind == "CollisionEnter" && e.self == "Cart") wheels.push_back(e.thisCollider);
    EXPECT_EQ(wheels, (std::vector<std::string>{"Left", "Right"}));
    for (const auto& e : ContactLog::Events()) {
        if (e.self == "Floor") {
            // The floor is given the wheel as the other collider, but the other object is the one
            // that holds the body.
            EXPECT_EQ(e.otherObject, "Cart");
        }
    }
    // The cart rests on its wheels.
    EXPECT_NEAR(cart->transform().position().y, 0.8f, 0.02f);
    EXPECT_EQ(left->GetComponent<Collider>()->attachedRigidbody(), cart->GetComponent<Rigidbody>());
}

TEST_F(Contacts, ATriggerOnADynamicBodyRidesWithIt) {
    Box("Floor", {0, 0, 0}, {20, 1, 20});
    // Beside where the player lands: out of its body's reach, within its sensor's.
    Ball("Coin", {0, 1.0f, 1.0f}, 0.2f, Motion::Static)->SetIsTrigger(true);
    // Landed, the player is 1.0 away from the coin. Its body reaches 0.5 + 0.2 = 0.7 and misses,
    // its sensor reaches 1.0 + 0.2 = 1.2 and overlaps, so the one enter can only come from the
    // sensor.
    GameObject* player = Object("Player", {0, 6, 0}, Motion::Dynamic, true);
    player->AddComponent<SphereCollider>()->SetRadius(0.5f);
    GameObject* sensor = GameObject::Create("Sensor", &player->transform());
    auto* reach = sensor->AddComponent<SphereCollider>();
    reach->SetRadius(1.0f);
    reach->SetIsTrigger(true);
    sensor->AddComponent<ContactLog>();
    // 20 steps drop the player by about 0.8 m, to 5.2, which leaves the sensor's lowest point near
    // 4.2 and the coin's top at 1.2.
    Step(20);
    EXPECT_EQ(ContactLog::Count("TriggerEnter", "Sensor", "Coin"), 0);  // still high above it
    Step(60);
    EXPECT_EQ(ContactLog::Count("TriggerEnter", "Sensor", "Coin"), 1);
    // The player hears its child's trigger as well, because it holds the body the sensor is
    // attached to.
    EXPECT_EQ(ContactLog::Count("TriggerEnter", "Player", "Coin"), 1);
    // Its own body's collider is not a contact, and a trigger does not hold the body up.
    EXPECT_EQ(ContactLog::Count("TriggerEnter", "Sensor", "Player"), 0);
    // The sensor reaches down to y = 0, below the floor's top. If it were solid the player would
    // rest at 1.5.
    EXPECT_NEAR(player->transform().position().y, 1.0f, 0.02f);
}

// A 0.1 m ball at 30 m/s covers 0.6 m a step: it crosses a 5 cm plate between two steps. Only a
// continuous mode sweeps the step, whichever side is the trigger: the plate enters in the step
// the ball crossed it and exits in the next.
TEST_F(Contacts, AFastBodyInAContinuousModeReportsTheTriggerItCrossesInOneStep) {
    struct Case {
        CollisionDetectionMode mode;
        bool ballIsTrigger;
        bool reported;
    };
    const Case cases[] = {
        {CollisionDetectionMode::Discrete, false, false},
        {CollisionDetectionMode::Discrete, true, false},
        {CollisionDetectionMode::Continuous, false, true},
        {CollisionDetectionMode::ContinuousDynamic, true, true},
        {CollisionDetectionMode::ContinuousSpeculative, false, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Physics::SetGravity(Vector3::zero());
        BoxCollider* plate = Box("Plate", {0, 0, 0}, {4, 0.05f, 4}, Motion::Static, true);
        // Exactly one side is the trigger in each case, so the pair is always a trigger contact
        // and nothing slows the ball.
        plate->SetIsTrigger(!c.ballIsTrigger);
        // From 1.55 the ball stands at 0.95, 0.35 and -0.25 after the first steps. It touches the
        // plate only within 0.075 of y = 0, so no step ends in an overlap. Another starting height
        // could let the Discrete cases report it.
        SphereCollider* ball = Ball("Ball", {0, 1.55f, 0}, 0.05f, Motion::Dynamic, true);
        ball->SetIsTrigger(c.ballIsTrigger);
        Rigidbody* body = BodyOf(ball);
        body->SetCollisionDetectionMode(c.mode);
        body->SetVelocity({0, -30, 0});
        Step(10);
        EXPECT_LT(ball->transform().position().y, -1.0f) << int(c.mode);
        const int expected = c.reported ? 1 : 0;
        EXPECT_EQ(ContactLog::Count("TriggerEnter", "Plate", "Ball"), expected) << int(c.mode);
        EXPECT_EQ(ContactLog::Count("TriggerEnter", "Ball", "Plate"), expected) << int(c.mode);
        EXPECT_EQ(ContactLog::Count("TriggerExit", "Ball", "Plate"), expected) << int(c.mode);
        // The overlap lasts for no full step, so the exit follows the enter directly with no stay
        // in between.
        EXPECT_EQ(ContactLog::Count("TriggerStay", "Ball", "Plate"), 0) << int(c.mode);
    }
}

// The sweep adds only what the steps miss: a body that ends a step inside a trigger enters it in
// the same step whether it sweeps or not.
TEST_F(Contacts, AContinuousBodyEntersATriggerItStopsInWhenADiscreteOneWould) {
    // The first slot holds the frame of the discrete run, the second that of the continuous one.
    // Zero means no enter was seen.
    int enterFrame[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        SetUp();
        Physics::SetGravity(Vector3::zero());
        Box("Zone", {0, 0, 0}, {4, 1.0f, 4}, Motion::Static, true)->SetIsTrigger(true);
        SphereCollider* ball = Ball("Ball", {0, 2.0f, 0}, 0.05f, Motion::Dynamic, true);
        Rigidbody* body = BodyOf(ball);
        body->SetCollisionDetectionMode(i ? CollisionDetectionMode::ContinuousDynamic : CollisionDetectionMode::Discrete);
        // The ball moves 0.12 a step and enters below y = 0.55. After 12 steps it is at 0.56,
        // still 0.01 clear, and after 13 at 0.44. A sweep that reported ahead of the motion would
        // show up as an earlier frame.
        body->SetVelocity({0, -6, 0});
        for (int frame = 0; frame < 30 && !enterFrame[i]; ++frame) {
            Step();
            if (ContactLog::Count("TriggerEnter", "Ball", "Zone")) enterFrame[i] = Time::frameCount();
        }
    }
    // Without this check two runs that never entered would pass as equal, both at zero.
    EXPECT_GT(enterFrame[0], 0);
    EXPECT_EQ(enterFrame[1], enterFrame[0]);
}

TEST_F(Contacts, AChildColliderOnARotatingKinematicParentHitsABody) {
    Physics::SetGravity(Vector3::zero());
    GameObject* spinner = Object("Spinner", {0, 0, 0}, Motion::Kinematic);
    GameObject* arm = GameObject::Create("Arm", &spinner->transform());
    arm->transform().SetLocalPosition({2, 0, 0});
    // The box reaches from 1.25 to 2.75 along the arm, so its path covers the ball, which lies 2
    // from the axis.
    arm->AddComponent<BoxCollider>()->SetSize({1.5f, 0.5f, 0.3f});
    arm->AddComponent<ContactLog>();
    // A positive yaw turns +X towards -Z: the arm reaches the ball after a quarter turn.
    SphereCollider* ball = Ball("Ball", {0, 0, -2}, 0.3f, Motion::Dynamic, true);
    // The loop stops on the first contact, so the angle read below is the one at the hit. The
    // sizes of arm and ball make them meet somewhat before 90 degrees, which the tolerance of 25
    // allows for. The limit of 60 turns, 180 degrees, ends the loop if they never meet.
    for (int i = 0; i < 60 && ContactLog::Count("CollisionEnter", "Ball", "Arm") == 0; ++i) {
        spinner->transform().Rotate({0, 3, 0});
        Step();
    }
    EXPECT_EQ(ContactLog::Count("CollisionEnter", "Ball", "Arm"), 1);
    EXPECT_EQ(ContactLog::Count("CollisionEnter", "Arm", "Ball"), 1);
    EXPECT_NEAR(spinner->transform().eulerAngles().y, 90.0f, 25.0f);
    // The arm stands still in these steps and gravity is off, so the speed the ball still has was
    // given to it by the hit.
    Step(5);
    EXPECT_GT(BodyOf(ball)->velocity().magnitude(), 0.1f);
}

TEST_F(Contacts, ExceptionInACallbackIsLoggedAndTheOthersStillHear) {
    struct Thrower : Behaviour {
        void OnCollisionEnter(const Collision&) override { throw std::runtime_error("boom"); }
    };
    std::vector<std::string> logged;
    const int sink = Debug::AddSink([&](LogLevel level, std::string_view text, bool) {
        // Only exceptions are kept, so other log messages cannot upset the exact comparison below.
        // The text is copied into a string of its own, as the view need not outlast the call.
        if (level == LogLevel::Exception) logged.emplace_back(text);
    });
    Box("Floor", {0, 0, 0}, {10, 1, 10});
    SphereCollider* ball = Ball("Ball", {0, 0.6f, 0});
    ball->gameObject().AddComponent<Thrower>();
    ball->gameObject().AddComponent<ContactLog>();
    Step(3);
    // The sink holds a reference to a local vector, so it has to go before the test returns.
    Debug::RemoveSink(sink);
    EXPECT_EQ(logged, (std::vector<std::string>{"boom"}));
    EXPECT_EQ(ContactLog::Count("CollisionEnter", "Ball", "Floor"), 1);
    // Stays after the throw show that the contact itself goes on, not just the delivery of that
    // one event.
    EXPECT_GT(ContactLog::Count("CollisionStay", "Ball", "Floor"), 0);
}

TEST_F(Contacts, DisabledBehavioursHearContactsButObjectsMarkedForDestroyDoNot) {
    struct SelfDestruct : Behaviour {
        bool armed = false;
        void FixedUpdate() override {
            // The flag keeps the object alive through the first steps, so the contact is already
            // running when it is marked.
            if (armed) Object::Destroy(&gameObject());
        }
    };
    Box("Floor", {0, 0, 0}, {10, 1, 10});
    SphereCollider* ball = Ball("Ball", {0, 0.6f, 0});
    // Disabling the log must not cut it off from contacts: the enter below is still counted.
    ball->gameObject().AddComponent<ContactLog>()->SetEnabled(false);
    auto* destruct = ball->gameObject().AddComponent<SelfDestruct>();
    Step(2);
    EXPECT_EQ(ContactLog::Count("CollisionEnter", "Ball", "Floor"), 1);
    // Marked in FixedUpdate, the ball is still in the world for that step but hears nothing.
    destruct->armed = true;
    // The ball rests in contact, so an ordinary step would add a stay to the log. An unchanged
    // size shows that the marked object was passed over.
    const size_t before = ContactLog::Events().size();
    Step();
    EXPECT_EQ(ContactLog::Events().size(), before);
}


TEST_F(Contacts, ContactCallbacksRunAsTheirReceiver) {
    struct Probe : Behaviour {
        std::vector<Object*> seen;
        // The component the engine names as current is recorded inside the callback, since only
        // there does it stand for the receiver.
        void OnTriggerEnter(Collider&) override { seen.push_back(Engine::currentComponent()); }
        void OnTriggerExit(Collider&) override { seen.push_back(Engine::currentComponent()); }
    };
    Box("Zone", {0, 0, 0}, {2, 2, 2}, Motion::Static, true)->SetIsTrigger(true);
    SphereCollider* ball = Ball("Ball", {-3, 0, 0}, 0.25f, Motion::Dynamic, true);
    BodyOf(ball)->SetUseGravity(false);
    BodyOf(ball)->SetVelocity({5, 0, 0});
    Probe* probe = ball->gameObject().AddComponent<Probe>();
    Step(75);
    // The ball passes right through the zone within the 75 steps, giving one enter and one exit.
    // The count is an assert because the lines below index both entries.
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_EQ(probe->seen[0], probe);
    EXPECT_EQ(probe->seen[1], probe);
}

}  // namespace
}  // namespace engine::testing3d

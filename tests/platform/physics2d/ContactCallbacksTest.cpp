// Contact and trigger callbacks: who receives them, with what, and in which order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/physics2d/Physics2DFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Fixture for tests that read callbacks back from ContactLog. The log is static and outlives a
// single test, so SetUp empties it. Lines have the form event, receiver, other, joined by colons.
class ContactCallbacks : public Physics2DTest {
protected:
    // Some tests call this again for each row of a table to rebuild the scene, so it has to work
    // more than once per test.
    void SetUp() override {
        Physics2DTest::SetUp();
        ContactLog::Clear();
    }
    // A static floor (top at y = 0.5) and a ball resting on it, both recording.
    void RestingBall() {
        // The floor is made before the ball, and callback order follows creation order, so tests
        // can count on the floor hearing first.
        floor = Box("Floor", {0, 0}, {10, 1});
        floor->AddComponent<ContactLog>();
        ball = Ball("Ball", {0, 1.0f});
        ballBody = Body(ball);
        ball->AddComponent<ContactLog>();
        Steps(2);
        // A failed ASSERT in a helper leaves only the helper, not the test that called it.
        ASSERT_EQ(CountOf("CollisionEnter:Ball:Floor"), 1);
    }
    // Null until RestingBall runs, and replaced each time it runs again.
    GameObject* floor = nullptr;
    GameObject* ball = nullptr;
    Rigidbody2D* ballBody = nullptr;
};

TEST_F(ContactCallbacks, CollisionEnterStayExitOnceEachOnBothSidesWithNormalsTowardsTheReceiver) {
    // These locals hide the fixture's members of the same name. The ball starts a full unit above
    // its resting height, so it meets the floor with a real speed.
    GameObject* floor = Box("Floor", {0, 0}, {10, 1});
    floor->AddComponent<ContactLog>();
    GameObject* ball = Ball("Ball", {0, 2});
    Rigidbody2D* body = Body(ball);
    ball->AddComponent<ContactLog>();
    Steps(60);
    auto* ballCollider = ball->GetComponent<CircleCollider2D>();
    auto* floorCollider = floor->GetComponent<BoxCollider2D>();
    EXPECT_TRUE(ballCollider->IsTouching(*floorCollider));
    // The argument is a bit mask, one bit per layer; bit 0 is the default layer the ball is on.
    EXPECT_TRUE(floorCollider->IsTouchingLayers(1u << 0));
    // Placing the ball far above breaks the contact, and the two steps let the exit be delivered
    // but are too few for it to fall back.
    body->SetPosition({0, 8});
    Steps(2);
    EXPECT_FALSE(ballCollider->IsTouching(*floorCollider));

    for (const char* side : {"Ball:Floor", "Floor:Ball"}) {
        EXPECT_EQ(CountOf(std::string("CollisionEnter:") + side), 1) << side;
        EXPECT_EQ(CountOf(std::string("CollisionExit:") + side), 1) << side;
        // The number of stays depends on when the ball lands, so only a lower bound is checked.
        EXPECT_GT(CountOf(std::string("CollisionStay:") + side), 10) << side;
    }
    // Enter, then stays, then exit; the floor was made first, so within a step it hears first.
    const auto lines = ContactLog::Lines();
    EXPECT_EQ(lines.front(), "CollisionEnter:Floor:Ball");
    EXPECT_EQ(lines[1], "CollisionEnter:Ball:Floor");
    EXPECT_EQ(lines[lines.size() - 2], "CollisionExit:Floor:Ball");
    EXPECT_EQ(lines.back(), "CollisionExit:Ball:Floor");

    // The ball falls onto a floor at rest. For the ball as receiver the relative velocity is 0
    // minus a downward speed, so y is positive; for the floor it is the ball's own velocity, so y
    // is negative.
    for (const auto& e : ContactLog::Entries()) {
        // rfind with position 0 matches only at the start of the line, so it serves as a prefix
        // test.
        if (e.line.rfind("CollisionEnter", 0) != 0) continue;
        ASSERT_FALSE(e.normals.empty()) << e.line;
        const Vector2 expected = e.line == "CollisionEnter:Ball:Floor" ? Vector2::up() : Vector2::down();
        for (Vector2 n : e.normals) EXPECT_NEAR(Vector2::Distance(n, expected), 0.0f, 1e-3f) << e.line;
        // Relative velocity is the other side's minus the receiver's, as the two met.
        EXPECT_EQ(e.relativeVelocity.y > 0.0f, e.line == "CollisionEnter:Ball:Floor") << e.line;
    }
    for (const auto& e : ContactLog::Entries())
        if (e.line.rfind("CollisionExit", 0) == 0) {
            // After parting there are no contact points left, so an exit carries no normals.
            EXPECT_TRUE(e.normals.empty());
        }
}

TEST_F(ContactCallbacks, TriggerEnterStayExitOnceEachOnBothSidesNamingTheOtherCollider) {
    GameObject* zone = Box("Zone", {0, 0}, {4, 1});
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    zone->AddComponent<ContactLog>();
    GameObject* ball = Ball("Ball", {0, 3}, 0.25f);
    Body(ball);
    ball->AddComponent<ContactLog>();
    // Enough steps to fall from 3 through the zone, which spans -0.5 to 0.5, and out below it.
    Steps(100);

    EXPECT_LT(ball->transform().position().y, -2.0f) << "a trigger does not stop the ball";
    for (const char* side : {"Ball:Zone", "Zone:Ball"}) {
        EXPECT_EQ(CountOf(std::string("TriggerEnter:") + side), 1) << side;
        EXPECT_EQ(CountOf(std::string("TriggerExit:") + side), 1) << side;
        EXPECT_GE(CountOf(std::string("TriggerStay:") + side), 1) << side;
    }
    EXPECT_TRUE(LinesWith("Collision").empty());
}

// The scene makes one pair end, one begin and two go on within a single step, so the whole
// delivery order shows in one log.
TEST_F(ContactCallbacks, OneStepDeliversExitsThenEntersThenStaysByReceiverThenOtherCreationOrder) {
    // Without gravity the balls stay where they are put, and the move below is the only change.
    Physics2D::SetGravity(Vector2::zero());
    for (const char* name : {"Zone1", "Zone2", "Zone3"}) {
        // The digit in the name sets the place: Zone1 at 0, Zone2 at 10, Zone3 at 20.
        const float x = 10.0f * static_cast<float>(name[4] - '1');
        GameObject* zone = Box(name, {x, 0}, {2, 2});
        zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
        zone->AddComponent<ContactLog>();
    }
    auto probe = [&](const char* name, float x) {
        GameObject* go = Ball(name, {x, 0}, 0.25f);
        go->AddComponent<ContactLog>();
        return Body(go);
    };
    Rigidbody2D* mover = probe("P1", 0);
    // P2 and P3 both lie in Zone3, which spans 19 to 21. They are 0.7 apart with radii of 0.25, so
    // they don't touch each other and add no lines of their own.
    probe("P2", 20);
    probe("P3", 20.7f);
    Steps(2);
    // Drops the enters of the setup, leaving just the lines of the one step under test.
    ContactLog::Clear();

    mover->SetPosition({10, 0});
    Steps(1);
    // Exits precede enters although P1 takes part in both. The pair that has just entered gets no
    // stay in the same step. Among the stays, Zone3 comes before the balls because it was created
    // first, and it hears of P2 before P3.
    EXPECT_THAT(ContactLog::Lines(),
                ElementsAre("TriggerExit:Zone1:P1", "TriggerExit:P1:Zone1",      //
                            "TriggerEnter:Zone2:P1", "TriggerEnter:P1:Zone2",    //
                            "TriggerStay:Zone3:P2", "TriggerStay:Zone3:P3",      //
                            "TriggerStay:P2:Zone3", "TriggerStay:P3:Zone3"));
}

TEST_F(ContactCallbacks, ChildColliderReportsToItsOwnObjectAndToItsBodysObject) {
    GameObject* floor = Box("Floor", {0, 0}, {10, 1});
    floor->AddComponent<ContactLog>();
    // The cart has the body but no collider, and the wheel has the collider but no body of its
    // own. Both log, so a contact of the wheel shows up twice on this side.
    GameObject* cart = GameObject::Create("Cart");
    cart->transform().SetPosition({0, 1.0f, 0});
    Body(cart);
    cart->AddComponent<ContactLog>();
    GameObject* wheel = GameObject::Create("Wheel", &cart->transform());
    wheel->AddComponent<CircleCollider2D>();
    wheel->AddComponent<ContactLog>();
    Steps(2);

    // The floor hears once, not twice: one contact is one call for it, however many objects listen
    // on the other side.
    EXPECT_THAT(LinesWith("CollisionEnter"),
                ElementsAre("CollisionEnter:Floor:Wheel", "CollisionEnter:Wheel:Floor", "CollisionEnter:Cart:Floor"));
    EXPECT_EQ(ContactLog::Entries().front().otherObject, "Cart") << "the floor is told of the wheel's body";
    // A collider with no body is reported as its own object.
    EXPECT_EQ(ContactLog::Entries()[1].otherObject, "Floor");
}

struct Thrower : Behaviour {
    void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("boom"); }
};

TEST_F(ContactCallbacks, AThrowingReceiverIsLoggedAndTheOthersStillHearTheContact) {
    int exceptions = 0;
    // Counts only exception entries, so other log output can't disturb the result. The sink refers
    // to a local variable, so it has to be removed before the test returns.
    const int sink = Debug::AddSink([&](LogLevel level, std::string_view, bool) { exceptions += level == LogLevel::Exception; });
    Box("Floor", {0, 0}, {10, 1});
    GameObject* ball = Ball("Ball", {0, 1.0f});
    Body(ball);
    // Thrower and ContactLog sit on the same object, so the log line shows that a throw doesn't
    // cost a neighbouring component its callback.
    ball->AddComponent<Thrower>();
    ball->AddComponent<ContactLog>();
    Steps(2);
    Debug::RemoveSink(sink);
    // One and not two, as the enter is delivered once over the two steps.
    EXPECT_EQ(exceptions, 1);
    EXPECT_EQ(CountOf("CollisionEnter:Ball:Floor"), 1);
}

// One way of taking the ball out of the contact, with what its own side should still hear.
struct Removal {
    const char* name;
    std::function<void(GameObject& ball)> act;
    bool ballSideHearsExit;  // false when the ball's own components are being destroyed
};

TEST_F(ContactCallbacks, RemovingACollidersPresenceSendsExitsToBothSides) {
    // When the whole object is destroyed its log component goes too, so only the floor reports
    // that exit. When the collider alone is destroyed the log stays and hears it.
    const Removal removals[] = {
        {"disable", [](GameObject& b) { b.GetComponent<CircleCollider2D>()->SetEnabled(false); }, true},
        {"disable as a behaviour", [](GameObject& b) { static_cast<Behaviour*>(b.GetComponent<CircleCollider2D>())->SetEnabled(false); }, true},
        {"deactivate", [](GameObject& b) { b.SetActive(false); }, true},
        {"destroy collider", [](GameObject& b) { Object::Destroy(b.GetComponent<CircleCollider2D>()); }, true},
        {"destroy object", [](GameObject& b) { Object::Destroy(&b); }, false},
        {"body not simulated", [](GameObject& b) { b.GetComponent<Rigidbody2D>()->SetSimulated(false); }, true},
    };
    for (const Removal& r : removals) {
        SCOPED_TRACE(r.name);
        // Each row damages the scene for good, so it is rebuilt before the next one.
        SetUp();
        RestingBall();
        // From here on the log holds only what the removal causes.
        ContactLog::Clear();
        r.act(*ball);
        // More steps than the exit needs, so that a late stay or a second enter would show up.
        Steps(3);
        EXPECT_EQ(CountOf("CollisionExit:Floor:Ball"), 1);
        EXPECT_EQ(CountOf("CollisionExit:Ball:Floor"), r.ballSideHearsExit ? 1 : 0);
        EXPECT_TRUE(LinesWith("CollisionEnter").empty());
        // A destroyed collider lasts until the end of its frame; nothing follows its exit.
        const auto lines = ContactLog::Lines();
        EXPECT_EQ(lines.back().rfind("CollisionExit", 0), 0u) << lines.back();
    }
}

TEST_F(ContactCallbacks, ReEnablingOrFlippingTheTriggerFlagStartsTheOverlapAfresh) {
    RestingBall();
    auto* collider = ball->GetComponent<CircleCollider2D>();

    // The collider's own setter and the one every behaviour has behave alike.
    for (Behaviour* asBehaviour : {static_cast<Behaviour*>(nullptr), static_cast<Behaviour*>(collider)}) {
        SCOPED_TRACE(asBehaviour ? "through Behaviour" : "through the collider");
        const auto setEnabled = [&](bool on) { asBehaviour ? asBehaviour->SetEnabled(on) : collider->SetEnabled(on); };
        ContactLog::Clear();
        setEnabled(false);
        // No step lies between disabling and this check, so the exits must be sent from within the
        // setter. The enters, in contrast, wait for the next step.
        EXPECT_THAT(LinesWith("CollisionExit"), ElementsAre("CollisionExit:Floor:Ball", "CollisionExit:Ball:Floor"))
            << "exits are sent at once";
        setEnabled(true);
        Steps(1);
        EXPECT_EQ(CountOf("CollisionEnter:Ball:Floor"), 1);
        EXPECT_EQ(CountOf("CollisionEnter:Floor:Ball"), 1);
    }

    ContactLog::Clear();
    // A trigger no longer holds the ball up, so gravity is switched off to keep it in place.
    ballBody->SetGravityScale(0.0f);
    collider->SetIsTrigger(true);
    Steps(1);
    // The old contact ends as a collision and the new one begins as a trigger, with no collision
    // stay in between.
    EXPECT_THAT(ContactLog::Lines(), ElementsAre("CollisionExit:Floor:Ball", "CollisionExit:Ball:Floor",
                                                 "TriggerEnter:Floor:Ball", "TriggerEnter:Ball:Floor"));
}

// Which pairs report, by body kind on each side ("none" is a collider with no body).
struct PairCase {
    const char* name;
    const char* bodyA;
    bool triggerA;
    const char* bodyB;
    bool triggerB;
    const char* expected;  // "Trigger", "Collision" or "" for nothing
};

// The rows trace two rules: a collision needs a dynamic body on one side, while a trigger needs a
// dynamic or kinematic one. Two static sides report nothing, whether static means a static body or
// no body at all.
TEST_F(ContactCallbacks, WhichBodyPairsReport) {
    const PairCase cases[] = {
        {"dynamic / static", "dynamic", false, "none", false, "Collision"},
        {"dynamic trigger / static", "dynamic", true, "none", false, "Trigger"},
        {"kinematic trigger / static", "kinematic", true, "none", false, "Trigger"},
        {"kinematic / static trigger", "kinematic", false, "none", true, "Trigger"},
        {"kinematic trigger / kinematic", "kinematic", true, "kinematic", false, "Trigger"},
        {"kinematic / kinematic", "kinematic", false, "kinematic", false, ""},
        {"kinematic / static", "kinematic", false, "none", false, ""},
        {"static trigger / static", "none", true, "none", false, ""},
        {"static body trigger / static", "static", true, "none", false, ""},
    };
    auto make = [&](const char* name, Vector2 at, const char* body, bool trigger) {
        GameObject* go = Box(name, at, {1, 1});
        go->GetComponent<BoxCollider2D>()->SetIsTrigger(trigger);
        // Held as a std::string so that == compares the text and not the pointers.
        const std::string kind = body;
        if (kind == "dynamic") Body(go);
        if (kind == "kinematic") Body(go, RigidbodyType2D::Kinematic);
        if (kind == "static") Body(go, RigidbodyType2D::Static);
        go->AddComponent<ContactLog>();
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ContactLog::Clear();
        // Set after SetUp for each row. Without gravity a dynamic box is not pulled out of the
        // overlap.
        Physics2D::SetGravity(Vector2::zero());
        make("A", {0, 0}, c.bodyA, c.triggerA);
        // Boxes one unit wide and half a unit apart, so they overlap from the start and no
        // movement is needed.
        make("B", {0.5f, 0}, c.bodyB, c.triggerB);
        Steps(3);
        const std::string expected = c.expected;
        // Silent rows must log nothing at all, neither event kind on either side.
        if (expected.empty()) {
            EXPECT_TRUE(ContactLog::Lines().empty());
        } else {
            EXPECT_EQ(CountOf(expected + "Enter:A:B"), 1);
            EXPECT_EQ(CountOf(expected + "Enter:B:A"), 1);
        }
    }
}

TEST_F(ContactCallbacks, TheLayerMatrixKeepsLayersApartIncludingALayerChangedAtRunTime) {
    constexpr int kBallLayer = 8, kFloorLayer = 9;
    Physics2D::IgnoreLayerCollision(kBallLayer, kFloorLayer);
    // Asked with the layers in the opposite order, as the setting holds both ways.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kFloorLayer, kBallLayer));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kBallLayer, kBallLayer));

    RestingBall();  // the resting ball is on the default layer
    // The layer changes while the ball already rests on the floor. The default layer still
    // collides with the new one, so the ball has to stay at about 1.0, as checked below.
    floor->SetLayer(kFloorLayer);
    // Dropped at x = -3, over the floor but clear of the resting ball, so only the layers decide
    // whether it falls through.
    GameObject* faller = Ball("Faller", {-3, 2});
    faller->SetLayer(kBallLayer);
    Body(faller);
    Steps(60);
    EXPECT_LT(faller->transform().position().y, -1.0f);
    EXPECT_EQ(CountOf("CollisionEnter:Floor:Faller"), 0);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);

    ContactLog::Clear();
    // Now an existing contact becomes a forbidden one: it must end with an exit, and the ball must
    // drop through.
    ball->SetLayer(kBallLayer);
    Steps(30);
    EXPECT_EQ(CountOf("CollisionExit:Ball:Floor"), 1);
    EXPECT_LT(ball->transform().position().y, 0.0f);
}

// A pickup that schedules a reward on itself and goes: the reward must never run on the dead pickup.
struct Pickup : Behaviour {
    // Points at a counter owned by the test, which outlives the pickup.
    int* rewards = nullptr;
    void OnTriggerEnter2D(Collider2D&) override {
        // A local copy, so the delayed call holds the counter's address itself and needn't read it
        // from the pickup.
        int* sink = rewards;
        // The call still captures this, because value is a member. If it ran after the destruction
        // below, it would read a component that is gone.
        Tweens::DelayedCall(0.1f, [this, sink] { *sink += value; });
        Object::Destroy(&gameObject());
    }
    int value = 1;
};

TEST_F(ContactCallbacks, ADelayedCallATriggerMakesOnItselfDiesWithItsObject) {
    GameObject* zone = Box("Zone", {0, 0}, {4, 1});
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    int rewards = 0;
    Pickup* pickup = zone->AddComponent<Pickup>();
    pickup->rewards = &rewards;
    // Turns false once the object is destroyed, which the plain zone pointer can't tell.
    const Ref<GameObject> zoneRef(zone);
    GameObject* ball = Ball("Ball", {0, 0.5f}, 0.25f);
    Body(ball);
    Steps(2);
    ASSERT_FALSE(zoneRef) << "the trigger fired and the pickup went";
    // Long enough for the 0.1 s delay to pass, so a call that survived its object would have
    // raised the count by now.
    Steps(20);
    EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace engine::test

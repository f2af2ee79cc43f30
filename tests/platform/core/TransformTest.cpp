/*
 * Runs transforms inside a live engine and checks what they report against values worked out by
 * hand. Objects come from GameObject::Create, some with a parent, so both local and world readings
 * pass through a turned, scaled or moved parent. The last test drives a component through one
 * engine frame and compares it with a direct call to the damping function. Vectors that went
 * through rotation maths are mostly compared with a tolerance.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

using namespace engine;

namespace {

// The tolerance applies to each axis on its own, not to the distance between the points. Both
// whole vectors are printed, so a failure on one axis still shows the other two.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, EulerAnglesReadBackWhatWasWrittenWrappedIntoTheCircle) {
    Transform& parent = GameObject::Create("Parent")->transform();
    parent.SetEulerAngles({10, 70, -20});
    Transform& child = GameObject::Create("Child", &parent)->transform();
    struct Case {
        Vector3 written;
        Vector3 read;
    };
    // -1e-6 must read as 0: adding 360 would round to 360.0f, which lies outside the range. {0,
    // 180, 180} is the same rotation as {180, 0, 0}, so it passes only if the written triple is
    // kept rather than worked out from the rotation.
    for (const Case c : {Case{{-1e-6f, 0, 0}, {0, 0, 0}}, Case{{-90, 450, 720}, {270, 90, 0}},
                         Case{{30, 200, 10}, {30, 200, 10}}, Case{{0, 180, 180}, {0, 180, 180}}}) {
        child.SetLocalEulerAngles(c.written);
        EXPECT_EQ(child.localEulerAngles(), c.read) << "local " << c.written;
        child.SetEulerAngles(c.written);
        EXPECT_EQ(child.eulerAngles(), c.read) << "world under a turned parent " << c.written;
        for (float a : {child.localEulerAngles().x, child.localEulerAngles().y, child.localEulerAngles().z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
    // Turning the parent changes the world rotation: the angles are derived from it again.
    child.SetEulerAngles({0, 180, 180});
    // The child's forward was -Z and a 90 degree yaw takes it to -X. Directions are compared
    // because several triples describe one rotation.
    parent.Rotate({0, 90, 0}, Space::World);
    ExpectNear(Quaternion::Euler(child.eulerAngles()) * Vector3::forward(), child.forward());
    EXPECT_NE(child.eulerAngles(), Vector3(0, 180, 180));
}

TEST_F(TransformTest, LookAtRotateAroundAndPointConversions) {
    Transform& parent = GameObject::Create("Parent")->transform();
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = GameObject::Create("Child", &parent)->transform();
    // Scale doubles (0, 0, 1) to (0, 0, 2), the yaw turns it to (2, 0, 0), and the parent's
    // position makes it (3, 2, 3).
    child.SetLocalPosition({0, 0, 1});

    // A positive yaw turns +Z towards +X; scale and position follow.
    ExpectNear(child.position(), {3, 2, 3});
    ExpectNear(parent.TransformPoint({0, 0, 1}), {3, 2, 3});
    ExpectNear(parent.InverseTransformPoint({3, 2, 3}), {0, 0, 1});
    // Directions take the rotation but not the scale, so the result keeps length 1.
    ExpectNear(parent.TransformDirection(Vector3::forward()), Vector3::right());
    ExpectNear(parent.InverseTransformDirection(Vector3::right()), Vector3::forward());

    Transform& eye = GameObject::Create("Eye")->transform();
    eye.LookAt(Vector3{0, 0, -5});
    ExpectNear(eye.forward(), Vector3::back());
    // The eye sits at the origin, and (3, 4, 0) has length 5, which gives (0.6, 0.8, 0).
    eye.LookAt(Vector3{3, 4, 0});
    ExpectNear(eye.forward(), Vector3(0.6f, 0.8f, 0));

    Transform& moon = GameObject::Create("Moon")->transform();
    moon.SetPosition({2, 0, 0});
    // The offset from the pivot is (1, 0, 0); a 90 degree yaw takes +X to -Z, so the moon ends at
    // (1, 0, -1).
    moon.RotateAround({1, 0, 0}, Vector3::up(), 90.0f);
    ExpectNear(moon.position(), {1, 0, -1});
    ExpectNear(moon.forward(), Vector3::right());  // it turns as it goes round
}

// Called in a frame with only the required arguments, as game code calls it.
struct Damper : Behaviour {
    // SmoothDamp changes the velocity through its reference, so it has to live beside the value
    // from one frame to the next.
    float x = 0.0f, vx = 0.0f;
    Vector2 p2, v2;
    Vector3 p3, v3;
    void Update() override {
        x = Mathf::SmoothDamp(x, 100.0f, vx, 0.5f);
        p2 = Vector2::SmoothDamp(p2, {100, 0}, v2, 0.5f);
        p3 = Vector3::SmoothDamp(p3, {0, 0, 100}, v3, 0.5f);
    }
};

TEST_F(TransformTest, SmoothDampDefaultsToNoSpeedLimitAndTheFramesDeltaTime) {
    auto* d = GameObject::Create("D")->AddComponent<Damper>();
    Engine::Frame(0.1f);
    float vx = 0.0f;
    // Infinity and 0.1 spell out the defaults that the component relied on. Each vector moves 100
    // along a single axis, so that axis must match the scalar result.
    const float expected = Mathf::SmoothDamp(0.0f, 100.0f, vx, 0.5f, Mathf::Infinity, 0.1f);
    EXPECT_GT(expected, 0.0f);
    EXPECT_FLOAT_EQ(d->x, expected);
    EXPECT_FLOAT_EQ(d->p2.x, expected);
    EXPECT_FLOAT_EQ(d->p3.z, expected);
}

}  // namespace

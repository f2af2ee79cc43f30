/*
 * Checks Vector2, Vector3 and Vector4 through small worked examples: comparison, products, angles,
 * stepping, damping and conversion. Layout and constexpr use are settled at compile time by
 * static_assert, the rest at run time. EXPECT_EQ on vectors uses their approximate ==, so results
 * with rounding error can be compared directly. The tests share nothing, and the only state
 * carried between calls is the velocity in the damping test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace engine {

static_assert(std::is_trivially_copyable_v<Vector2> && std::is_trivially_copyable_v<Vector3> &&
              std::is_trivially_copyable_v<Vector4>);
// A constant expression needs the constructor, one(), + and == to be constexpr together, so losing
// it on one of them stops the build here.
static_assert(Vector3(1, 2, 3) + Vector3::one() == Vector3(2, 3, 4), "vector arithmetic is constexpr");

namespace {

TEST(Vector, EqualityIsApproximateAndEqualsExact) {
    const Vector3 a(1, 2, 3);
    // The shift is about 25 float steps at 1.0, far enough for Equals to see it.
    const Vector3 close = a + Vector3(3e-6f, 0, 0);  // squared distance 9e-12
    const Vector3 far = a + Vector3(2e-5f, 0, 0);    // 4e-10
    EXPECT_TRUE(a == close);
    EXPECT_FALSE(a.Equals(close));
    EXPECT_TRUE(a != far);
    EXPECT_TRUE(Vector2(1, 1) == Vector2(1, 1 + 5e-6f));
    EXPECT_FALSE(Vector2(1, 1).Equals(Vector2(1, 1 + 5e-6f)));
}

// The pairs run in the cycle X, Y, Z. Swapping the arguments would negate each result.
TEST(Vector, CrossIsLeftHanded) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(Vector, NormalizingTinyVectorsGivesZero) {
    // The expected answer is zero, not the unit vector (1, 0, 0) that plain division by the length
    // would give.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
    Vector2 v(0, -5);
    v.Normalize();
    EXPECT_EQ(v, Vector2::down());
}

TEST(Vector, AnglesInDegrees) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3(1, 1, 0), Vector3(-1, -1, 0)), 180.0f);
    // A zero vector has no direction, and the angle is defined as 0 instead of NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // Nearly parallel stays precise.
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), Vector3(1, 1e-4f, 0)), 0.0057296f, 1e-6f);
    // A positive yaw about up turns forward towards right.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
    // The 2D version takes no axis: counterclockwise, from right to up, is positive.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2(2, 0), Vector2(-3, 0)), 180.0f);
}

TEST(Vector, StepsAndLimits) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    // The remaining distance 1 is below the step of 3, so the move ends on the target and not
    // beyond it.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 4), 1), Vector2(0, 1));
    // The length 5 is cut to 2, a factor of 0.4, so 3 and 4 become 1.2 and 1.6.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 4), 2), Vector3(0, 1.2f, 1.6f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 4), 6), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), 2.0f), Vector3::one());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), 2.0f), Vector3(2, 2, 2));
    EXPECT_EQ(Vector2::Lerp(Vector2::zero(), Vector2::one(), -1.0f), Vector2::zero());
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    // The vector projected onto need not be a unit: the dot product 8 over the squared length 4
    // gives 2, times (0, 2, 0).
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up()), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(1, 4, 3));
    // Direction and length blend separately: half way between lengths 1 and 3 is 2.
    EXPECT_EQ(Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f),
              Vector3(1, 0, 1).normalized() * 2.0f);
}

TEST(Vector, SmoothDampArrivesWithoutOvershoot) {
    const Vector3 target(4, -2, 1);
    Vector3 position = Vector3::zero();
    // SmoothDamp updates this by reference, so the same variable must be passed on each step.
    Vector3 velocity;
    for (int i = 0; i < 600; ++i) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
        // The dot product starts at -21, rises to 0 on arrival and would turn positive past the
        // target.
        EXPECT_LE(Vector3::Dot(position - target, target), 0.0f) << "passed the target at step " << i;
    }
    EXPECT_EQ(Vector3::Distance(position, target) < 1e-3f, true) << position;
    Vector2 p2 = Vector2::zero();
    Vector2 v2;
    // The step of 0.5 s is longer than the smoothing time of 0.2 s, so this checks that coarse
    // steps still settle.
    for (int i = 0; i < 600; ++i)
        p2 = Vector2::SmoothDamp(p2, Vector2(1, 1), v2, 0.2f, Mathf::Infinity, 0.5f);
    EXPECT_LT(Vector2::Distance(p2, Vector2(1, 1)), 1e-3f);
}

TEST(Vector, ConversionsAndIndexing) {
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1), Vector4(1, 2, 3, 1));
    static_assert(!std::is_convertible_v<Vector3, Vector2> && !std::is_convertible_v<Vector2, Vector3>,
                  "2D/3D conversions are explicit");
    Vector3 v(1, 2, 3);
    // Indexing returns a reference, so the write reaches z.
    v[2] = 9;
    EXPECT_EQ(v.z, 9.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(Vector2()[-1], std::out_of_range);
}

}  // namespace
}  // namespace engine

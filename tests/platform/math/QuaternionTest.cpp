/*
 * Pins down the conventions of Quaternion by numbers: which way a turn in degrees goes, the order
 * in which Euler angles combine, the range they read back in, and how degenerate input is treated.
 * The tests share no state, so they can run in any order. Many expected rotations are written as
 * Euler calls, so Euler itself is first checked against plain vectors and AngleAxis products.
 * Rotations are compared with ==, which ignores the overall sign of a quaternion, while angles go
 * through ExpectAngles.
 */
#include <gtest/gtest.h>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace engine {
namespace {

// Each component equal as an angle (359.9999 matches 0) and read in [0, 360).
void ExpectAngles(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(actual[i], 0.0f) << actual;
        EXPECT_LT(actual[i], 360.0f) << actual;
        // The difference is taken round the circle, so callers may pass an expected angle outside
        // the range, such as -85 for an actual 275. The two checks above still hold the actual
        // value to its range.
        EXPECT_NEAR(Mathf::DeltaAngle(actual[i], expected[i]), 0.0f, tolerance)
            << actual << " vs " << expected;
    }
}

struct TurnCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// Every row turns about a single axis, so the order of the axes plays no part here. The comparison
// needs the approximate == of Vector3, since the sine and cosine of 90 degrees in float are not
// exactly 1 and 0.
TEST(Quaternion, EulerTurnsTheLeftHandedWay) {
    const TurnCase cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},  // positive yaw: +Z towards +X
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{0, 180, 0}, Vector3::forward(), Vector3::back()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},  // positive pitch looks down
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 0, 90}, Vector3::up(), Vector3::left()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Quaternion::Euler(c.euler) * c.input, c.expected) << "Euler" << c.euler << " * " << c.input;
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Vector3 angles[] = {{30, 45, 60}, {-70, 200, 15}, {10, -120, 170}};
    for (Vector3 a : angles) {
        // The rightmost factor acts on a vector first, so this product reads Z, then X, then Y.
        const Quaternion composed = Quaternion::AngleAxis(a.y, Vector3::up()) *
                                    Quaternion::AngleAxis(a.x, Vector3::right()) *
                                    Quaternion::AngleAxis(a.z, Vector3::forward());
        EXPECT_EQ(Quaternion::Euler(a), composed) << a;
        const Vector3 v(0.3f, -1.2f, 2.0f);
        // The brackets turn the vector three times instead of multiplying quaternions, which ties
        // the quaternion product to the vector product.
        const Vector3 stepwise = Quaternion::AngleAxis(a.y, Vector3::up()) *
                                 (Quaternion::AngleAxis(a.x, Vector3::right()) *
                                  (Quaternion::AngleAxis(a.z, Vector3::forward()) * v));
        EXPECT_EQ(Quaternion::Euler(a) * v, stepwise) << a;
        // Another order gives another rotation, so the check above has teeth.
        const Quaternion xyz = Quaternion::AngleAxis(a.x, Vector3::right()) *
                               Quaternion::AngleAxis(a.y, Vector3::up()) *
                               Quaternion::AngleAxis(a.z, Vector3::forward());
        // Rows need nonzero x and y angles, because a zero turn commutes with the other and both
        // orders would agree.
        EXPECT_NE(Quaternion::Euler(a), xyz) << a;
    }
}

// q and -q are the same rotation, so the sign has to be chosen. Half angles make the raw product
// go negative: yaw 360 with pitch 0 and roll 25 gives cos(180) * cos(12.5), about -0.976, which
// must be stored negated.
TEST(Quaternion, EulerIsStoredWithNonNegativeW) {
    for (float yaw = -720.0f; yaw <= 720.0f; yaw += 45.0f) {
        for (float pitch = -180.0f; pitch <= 180.0f; pitch += 60.0f) {
            const Quaternion q = Quaternion::Euler(pitch, yaw, 25.0f);
            EXPECT_GE(q.w, 0.0f) << pitch << ", " << yaw;
        }
    }
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    // Input pitches stay between -90 and 90, because beyond that another triple describes the same
    // rotation: 120, 0, 0 equals 60, 180, 180. Yaw and roll just wrap, as 400 to 40 and -30 to
    // 330.
    const std::pair<Vector3, Vector3> cases[] = {
        {{0, 0, 0}, {0, 0, 0}},         {{10, 20, 30}, {10, 20, 30}},       {{-45, 10, 0}, {315, 10, 0}},
        {{0, -90, 0}, {0, 270, 0}},     {{0, 360, 0}, {0, 0, 0}},           {{30, 400, -30}, {30, 40, 330}},
        {{89, 123, 45}, {89, 123, 45}}, {{-89, 200, 300}, {271, 200, 300}}, {{0, 0, 180}, {0, 0, 180}},
        {{60, 180, 0}, {60, 180, 0}},
    };
    for (const auto& [input, expected] : cases)
        ExpectAngles(Quaternion::Euler(input).eulerAngles(), expected);
}

TEST(Quaternion, EulerRoundTripRebuildsTheSameRotation) {
    // Pitch stops at 85 degrees, short of the poles where yaw and roll can no longer be told
    // apart; the gimbal test covers those.
    for (float pitch = -85.0f; pitch <= 85.0f; pitch += 17.0f) {
        for (float yaw = 0.0f; yaw < 360.0f; yaw += 37.0f) {
            for (float roll = 0.0f; roll < 360.0f; roll += 53.0f) {
                const Quaternion q = Quaternion::Euler(pitch, yaw, roll);
                const Vector3 read = q.eulerAngles();
                ExpectAngles(read, {pitch, yaw, roll});
                EXPECT_EQ(Quaternion::Euler(read), q);
            }
        }
    }
    // Rotations not built from Euler angles survive the trip too.
    const Quaternion q = Quaternion::AngleAxis(77.0f, Vector3(1, 2, -3));
    EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q);
}

// At pitch 90 roll turns about the same axis as yaw, so only their difference survives: 90, 30, 40
// is the rotation 90, -10, 0. At pitch -90 it is their sum, 70. The read-back therefore can't
// return the input angles, only the same rotation.
TEST(Quaternion, GimbalPitchFoldsRollIntoYaw) {
    const Vector3 inputs[] = {{90, 30, 40}, {-90, 30, 40}, {90, 0, 0}, {270, 200, -10}};
    for (Vector3 input : inputs) {
        const Quaternion q = Quaternion::Euler(input);
        const Vector3 read = q.eulerAngles();
        EXPECT_EQ(Quaternion::Euler(read), q) << input << " read " << read;
        // An exact zero is expected, as == on floats has no tolerance.
        EXPECT_EQ(read.z, 0.0f) << input;
    }
    ExpectAngles(Quaternion::Euler(90, 0, 0).eulerAngles(), {90, 0, 0});
    ExpectAngles(Quaternion::Euler(-90, 50, 0).eulerAngles(), {270, 50, 0});
}

TEST(Quaternion, LookRotationPointsForwardAlongTheDirection) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
    // The second argument is the up hint: a roll of -90 carries up onto right.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward(), Vector3::right()), Quaternion::Euler(0, 0, -90));
    // A zero direction has nothing to look along and yields identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Straight up and straight down are parallel to the default up, so the hint can't fix the roll
    // there and only the forward check applies.
    const Vector3 directions[] = {{1, 2, 3}, {-4, 0.5f, -1}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}};
    for (Vector3 d : directions) {
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_EQ(q * Vector3::forward(), d.normalized()) << d;
        // Up stays on the upper side unless looking straight up or down.
        if (std::fabs(d.normalized().y) < 0.99f) {
            EXPECT_GT((q * Vector3::up()).y, 0.0f) << d;
            EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-6f) << d;  // no roll
        }
    }
}

TEST(Quaternion, FromToRotationTakesFromOntoTo) {
    // Opposite pairs have a zero cross product and so no unique axis. The test accepts any half
    // turn that lands on the target. Lengths differ in the last rows, hence the normalizing below.
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::forward(), Vector3::right()},
        {Vector3::forward(), Vector3::back()},
        {Vector3::up(), Vector3::down()},
        {{1, 2, 3}, {-3, 1, 0.5f}},
        {{2, 0, 0}, {0, 0, 5}},
    };
    for (const auto& [from, to] : cases) {
        EXPECT_EQ(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized())
            << from << " -> " << to;
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::up(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, InterpolationsFollowTheShortArc) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);  // clamped
    // Without the clamp the 90 degree arc is carried on to twice its length.
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // -b is the same rotation; the blend must not take the long way round.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_EQ(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 500.0f), b);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0, 30, 0)), 30.0f, 1e-3f);
    // The cosine of half of 0.01 degrees is about 1 - 4e-9, which rounds to 1 in float. An angle
    // taken from the arccosine of the dot product would read 0 and miss this tolerance.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0, 0.01f, 0)), 0.01f, 1e-4f);
}

TEST(Quaternion, InverseUndoesAndEqualityIgnoresSign) {
    const Quaternion q = Quaternion::Euler(12, 34, 56);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
    EXPECT_EQ(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    // == compares rotations, whereas Equals compares the stored components, so only the first
    // accepts the negated copy.
    EXPECT_TRUE(q == negated);
    EXPECT_FALSE(q.Equals(negated));
    EXPECT_TRUE(q.Equals(q));
    float angle = 0.0f;
    Vector3 axis;
    // The axis has length 2 on the way in and must come back as a unit vector with the angle
    // unchanged.
    Quaternion::AngleAxis(40.0f, Vector3(0, 0, 2)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 40.0f, 1e-4f);
    EXPECT_EQ(axis, Vector3::forward());
}

}  // namespace
}  // namespace engine

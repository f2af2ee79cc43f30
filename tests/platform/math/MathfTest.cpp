/*
 * Checks the scalar maths helpers: rounding, interpolation, damping, wrapping, angles, powers of
 * two and noise. Most tests go through tables of inputs with expected results, chosen at ties,
 * zeros, negatives and limits. The damping and noise tests instead take many samples and check
 * rules that must hold for every one of them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <type_traits>

#include "platform/math/Mathf.h"

namespace engine {
namespace {

TEST(Mathf, RoundingHalvesGoToEven) {
    // A tie goes to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. Round may return -0 for
    // -0.5, which still compares equal to 0.
    const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},  {3.5f, 4},  {-0.5f, 0},
                                           {-1.5f, -2}, {-2.5f, -2}, {0.49f, 0}, {0.51f, 1}, {-0.51f, -1}};
    for (auto [input, expected] : cases) {
        EXPECT_EQ(Mathf::RoundToInt(input), expected) << input;
        EXPECT_EQ(Mathf::Round(input), static_cast<float>(expected)) << input;
    }
    // Floor goes down, not towards zero; a plain cast to int would give 0 here.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
    // Out of range pins to the limits rather than being undefined.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    // A value that is not a number has no nearer limit, so INT_MIN is its fixed result.
    EXPECT_EQ(Mathf::RoundToInt(NAN), INT_MIN);
}

// Zero of either sign counts as positive, so multiplying by the result never wipes out a value.
TEST(Mathf, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(1e-30f), 1.0f);
}

TEST(Mathf, LerpClampsItsFactor) {
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 0.25f), 2.5f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    // (5 - 2) / (4 - 2) = 1.5 is clamped to 1. With equal ends the division would be by zero, and
    // the result is 0 instead.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 5.0f), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 9.0f), 0.0f);
    // The short way from 350 to 10 is 20 degrees, and half of it gives 360. The result is not
    // wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 2.0f), 1.0f);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The allowed gap grows with the values: at 1e6 a gap of 0.5 passes and 2 does not. Close to
    // zero only a tiny fixed gap remains, which Epsilon fits into and 1e-40 does not.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false},      {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false}, {0.0f, Mathf::Epsilon, true}, {0.0f, 1e-40f, false},
        {-1.0f, 1.0f, false},       {0.0f, 0.0f, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
    // Epsilon is the smallest positive float, far too small to serve as a tolerance for values
    // near 1.
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
}

TEST(Mathf, SmoothDampFirstStepMatchesTheSpring) {
    // T = 1, dt = 0.1: omega = 2, x = 0.2, k = 1 / 1.22108.
    float velocity = 0.0f;
    // The offset from the target is -1 and the velocity term is (0 + 2 * -1) * 0.1 = -0.2. The
    // result is 1 + (-1 - 0.2) * k = 0.01726, and the new velocity is 2 * 0.2 * k = 0.32758.
    const float out = Mathf::SmoothDamp(0.0f, 1.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(out, 0.0172634f, 1e-6f);
    EXPECT_NEAR(velocity, 0.3275788f, 1e-6f);
}

TEST(Mathf, SmoothDampReachesTheTargetWithoutOvershoot) {
    struct Case {
        float from, to, smoothTime, maxSpeed, dt;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 0.3f, Mathf::Infinity, 1.0f / 60.0f},
        {10.0f, -5.0f, 0.5f, Mathf::Infinity, 1.0f / 30.0f},
        {0.0f, 10.0f, 0.1f, Mathf::Infinity, 1.0f},  // a huge step
        {0.0f, 10.0f, 0.2f, 4.0f, 1.0f / 60.0f},
    };
    for (const auto& c : cases) {
        float x = c.from;
        float velocity = 0.0f;
        // Multiplying by the direction turns a falling case into a rising one, so the same two
        // comparisons serve both.
        const float direction = Mathf::Sign(c.to - c.from);
        // The capped case needs at least 150 steps for 10 units at speed 4, so 2000 leave ample
        // time to settle.
        for (int i = 0; i < 2000; ++i) {
            const float next = Mathf::SmoothDamp(x, c.to, velocity, c.smoothTime, c.maxSpeed, c.dt);
            EXPECT_GE((next - x) * direction, 0.0f) << "moved backwards at step " << i;
            EXPECT_LE((next - c.to) * direction, 0.0f) << "overshot at step " << i;
            if (c.maxSpeed != Mathf::Infinity) {
                // The extra 1% allows for float rounding in the step.
                EXPECT_LE(std::fabs(next - x) / c.dt, c.maxSpeed * 1.01f);
            }
            x = next;
        }
        EXPECT_NEAR(x, c.to, 1e-3f);
        EXPECT_NEAR(velocity, 0.0f, 1e-3f);
    }
}

TEST(Mathf, RepeatAndPingPongWrapNegatives) {
    // Each row holds the value, the length and the result. The length itself wraps to 0, and -1
    // with length 3 gives 2.
    const std::tuple<float, float, float> repeat[] = {{5.5f, 2.0f, 1.5f},
                                                      {-1.0f, 3.0f, 2.0f},
                                                      {-3.0f, 3.0f, 0.0f},
                                                      {3.0f, 3.0f, 0.0f},
                                                      {-0.5f, 1.0f, 0.5f}};
    for (auto [t, length, expected] : repeat) EXPECT_FLOAT_EQ(Mathf::Repeat(t, length), expected) << t;
    // The pattern repeats after twice the length: 4 is on the way back, 6 - 4 = 2, and -4 lands on
    // 2 as well.
    const std::tuple<float, float, float> pingPong[] = {
        {0.0f, 3.0f, 0.0f}, {1.0f, 3.0f, 1.0f},  {4.0f, 3.0f, 2.0f}, {6.0f, 3.0f, 0.0f},
        {7.0f, 3.0f, 1.0f}, {-1.0f, 3.0f, 1.0f}, {-4.0f, 3.0f, 2.0f}};
    for (auto [t, length, expected] : pingPong) EXPECT_FLOAT_EQ(Mathf::PingPong(t, length), expected) << t;
}

TEST(Mathf, AnglesTakeTheShortWay) {
    // Rows hold from, to and the signed turn. From 10 to 350 is -20, not 340. An exact half turn
    // comes out as +180, and whole turns drop out: 540 acts like 180.
    const std::tuple<float, float, float> delta[] = {{10.0f, 350.0f, -20.0f},
                                                     {350.0f, 10.0f, 20.0f},
                                                     {0.0f, 180.0f, 180.0f},
                                                     {0.0f, 540.0f, 180.0f},
                                                     {720.0f, -90.0f, -90.0f}};
    for (auto [from, to, expected] : delta)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(from, to), expected) << from << "->" << to;
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The step is longer than the 20 degrees left, so the result is the target as it was given, 10
    // and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 2.0f, 3.0f), 2.0f);
    EXPECT_EQ(Mathf::MoveTowards(5.0f, -5.0f, 3.0f), 2.0f);
}

TEST(Mathf, PowersOfTwo) {
    // 5 is nearer to 4 than to 8. 6 lies halfway between 4 and 8, as 96 does between 64 and 128,
    // and such ties go up. Zero and negative values give 0 and are no powers of two.
    const std::tuple<int, int, int, bool> cases[] = {
        // value, next, closest, is
        {0, 0, 0, false}, {1, 1, 1, true}, {5, 8, 4, false},      {6, 8, 8, false},
        {7, 8, 8, false}, {8, 8, 8, true}, {96, 128, 128, false}, {-4, 0, 0, false}};
    for (auto [value, next, closest, is] : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(value), next) << value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(value), closest) << value;
        EXPECT_EQ(Mathf::IsPowerOfTwo(value), is) << value;
    }
}

TEST(Mathf, MinMaxTakeListsAndMixedTypes) {
    EXPECT_EQ(Mathf::Min({3, 1, 2}), 1);
    EXPECT_EQ(Mathf::Max({3.0f, 7.5f, -2.0f}), 7.5f);
    // An empty list gives 0 instead of reading an element that is not there.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    // Max(x, 0) with a float x reads as float, as it does in game code.
    static_assert(std::is_same_v<decltype(Mathf::Max(2.5f, 0)), float>);
    // The int bounds are converted to float; working in int would cut 2.5 to 2 before the
    // comparison.
    static_assert(std::is_same_v<decltype(Mathf::Clamp(2.5f, 0, 1)), float>);
    EXPECT_EQ(Mathf::Max(-2.5f, 0), 0.0f);
    EXPECT_EQ(Mathf::Clamp(2.5f, 0, 1), 1.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
}

TEST(Mathf, PerlinNoiseIsSmoothAndInRange) {
    // Both start at the wrong end of the range, so the first sample replaces them.
    float lowest = 1.0f, highest = 0.0f;
    // The uneven steps keep most samples away from whole numbers, where the noise may be flat at
    // 0.5, and the range covers negative coordinates too.
    for (float y = -20.0f; y < 20.0f; y += 0.37f) {
        for (float x = -20.0f; x < 20.0f; x += 0.41f) {
            const float n = Mathf::PerlinNoise(x, y);
            // ASSERT ends the test at the first value out of range; with thousands of samples,
            // EXPECT could flood the output.
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
            // A tiny move gives a tiny change: no seams at cell edges.
            EXPECT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), n, 0.01f);
        }
    }
    // A constant 0.5 would pass the range and smoothness checks, so the samples must also spread
    // widely.
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
    // Whole-number coordinates give the middle value, below zero as well.
    EXPECT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(12.3f, 4.56f), Mathf::PerlinNoise(12.3f, 4.56f));
}

}  // namespace
}  // namespace engine

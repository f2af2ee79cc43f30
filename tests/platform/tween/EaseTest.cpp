/*
 * Tests EaseValue, which maps progress from 0 to 1 onto an eased value, in several independent
 * ways. Hand-computed points pin the formulas, a sweep over the enum pins the ends, and symmetry
 * rules tie the In, Out and InOut forms of a curve together. The last tests cover curves that
 * leave the 0 to 1 range or blink, and the two optional arguments that tune them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/tween/Ease.h"

using namespace engine;

namespace {

constexpr float kTolerance = 1e-5f;
// The sweep below casts every integer between these two to Ease, so the enumerators must be
// contiguous and a new one must lie within these bounds.
constexpr Ease kFirstEase = Ease::Unset;
constexpr Ease kLastEase = Ease::InOutFlash;

struct Point {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, KnownPoints) {
    // The InOut rows follow from the In curve: InOutQuad at 0.25 is InQuad at 0.5, 0.25, halved to
    // 0.125, and at 0.75 it mirrors to 1 - 0.125 = 0.875. InBack at 0.5 comes to about -0.088,
    // below the start.
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InOutQuart, 0.75f, 1.0f - 0.5f * 0.0625f},
        {Ease::OutQuint, 0.5f, 1.0f - 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 1.0f - 0.03125f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
        {Ease::OutBack, 0.5f, 1.0f - 2.70158f * 0.125f + 1.70158f * 0.25f},
        {Ease::InOutBack, 0.5f, 0.5f},
        // Out elastic at a quarter period: the first swing is at its peak, 2^-0.75 past the end.
        {Ease::OutElastic, 0.15f, 1.0f + std::exp2(-1.5f)},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 1.0f, 1.0f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Point& p : points)
        EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, kTolerance)
            << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

// The comparison is exact because a bare formula can miss the ends: the usual exponential, 2^(10(t
// - 1)), gives about 0.001 at t = 0. A caller can thus rely on landing on the target value.
TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (int e = static_cast<int>(kFirstEase); e <= static_cast<int>(kLastEase); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << e;
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << e;
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << e << ": clamped below";
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << e << ": clamped above";
    }
}

// Out is In turned half round, and InOut is In squeezed into the first half and mirrored. These
// identities hold for Penner's equations, so they catch a wrong constant in either half.
TEST(Ease, OutMirrorsInAndInOutJoinsTheHalves) {
    struct Family {
        Ease in, out, inOut;
        bool inOutIsScaledIn;  // Back and Elastic retune their InOut
    };
    const Family families[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
    };
    for (const Family& f : families) {
        // Starting at 0.05 keeps the samples away from both ends and from the joint at 0.5.
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            const std::string where = std::to_string(static_cast<int>(f.in)) + " at " + std::to_string(t);
            // For the quadratic at 0.5, Out gives 0.75 and In gives 0.25, which add up to 1.
            EXPECT_NEAR(EaseValue(f.out, t), 1.0f - EaseValue(f.in, 1.0f - t), kTolerance) << where;
            // This half-turn symmetry also holds for the retuned Back and Elastic, so it needs no
            // flag.
            EXPECT_NEAR(EaseValue(f.inOut, t), 1.0f - EaseValue(f.inOut, 1.0f - t), kTolerance) << where;
            // Only the first half is a scaled In, and there 2t stays below 1. InOutCubic at 0.25
            // is InCubic at 0.5, 0.125, halved to 0.0625.
            if (f.inOutIsScaledIn && t < 0.5f) {
                EXPECT_NEAR(EaseValue(f.inOut, t), EaseValue(f.in, 2.0f * t) / 2.0f, kTolerance) << where;
            }
        }
    }
}

TEST(Ease, BackAndElasticOvershootAndTheirParametersTuneIt) {
    // The extremes are searched for because they fall between the known points: InBack bottoms out
    // near -0.1 at about t = 0.42, while OutElastic peaks near 1.354 at 0.15.
    float lowestInBack = 0.0f;
    float highestOutElastic = 0.0f;
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        lowestInBack = std::fmin(lowestInBack, EaseValue(Ease::InBack, t));
        highestOutElastic = std::fmax(highestOutElastic, EaseValue(Ease::OutElastic, t));
    }
    EXPECT_LT(lowestInBack, -0.09f);
    EXPECT_GT(highestOutElastic, 1.3f);

    EXPECT_EQ(EaseValue(Ease::OutBack, 0.5f, kBackOvershoot, 0.0f), EaseValue(Ease::OutBack, 0.5f));
    // With overshoot 3 the curve is at about 1.088 here, against 1.046 by default. With 0 it is at
    // 0.992, the plain cubic.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f, 3.0f, 0.0f), EaseValue(Ease::OutBack, 0.8f));
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.8f, 0.0f, 0.0f), EaseValue(Ease::OutCubic, 0.8f), kTolerance)
        << "Back without overshoot is the cubic";
    // A longer period swings slower: at t = 0.15, where the default is at its first peak, a 0.6
    // period is only just crossing the end value.
    EXPECT_LT(EaseValue(Ease::OutElastic, 0.15f, 1.0f, 0.6f), EaseValue(Ease::OutElastic, 0.15f));
}

TEST(Ease, FlashBlinksAndEndsOn) {
    // Two blinks: up, down, up, down, up in five equal strokes.
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.2f), 1.0f, kTolerance);
    // Strokes are 0.2 wide, so even multiples end dark and odd ones lit. The odd number of strokes
    // is what leaves the curve at 1.
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.4f), 0.0f, kTolerance);
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.6f), 1.0f, kTolerance);
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.1f), 0.5f, kTolerance);
    // Each stroke is a third wide, so 0.5 is halfway down the second one.
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.5f, 1.0f, 0.0f), 0.5f, kTolerance) << "one blink: three strokes";
    EXPECT_LT(EaseValue(Ease::InFlash, 0.2f), EaseValue(Ease::Flash, 0.2f)) << "In starts slow";
}

}  // namespace

/*
 * Checks that random draws repeat for a given seed and stay within their documented shapes and
 * limits. Two helpers collect draws from a separate RandomGenerator and from the shared Random
 * stream, and the tests compare the resulting lists for equality. The fixture fixes the run seed
 * before a test and resets static state after it. That matters because the shared stream and the
 * seeds for unseeded generators are global.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <type_traits>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/StaticState.h"

namespace engine {
namespace {

// A mixed run of draws, so every entry point takes part in the determinism checks.
std::vector<float> Draws(RandomGenerator& g) {
    // Takes the generator by reference and moves it on, so a second call on the same one continues
    // the sequence. Two generators are comparable only if both have made the same draws before.
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(g.value());
        out.push_back(static_cast<float>(g.Range(-50, 50)));
        out.push_back(g.Range(-2.0f, 3.0f));
        out.push_back(g.insideUnitSphere().x);
        out.push_back(g.insideUnitCircle().y);
        out.push_back(g.rotation().w);
        out.push_back(g.ColorHSV().g);
    }
    return out;
}

std::vector<float> SharedDraws() {
    // Mixes float and integer draws, 100 in all, and leaves the shared stream advanced by them.
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::value());
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
    }
    return out;
}

class RandomTest : public ::testing::Test {
protected:
    // A fixed run seed makes the statistical checks below give the same result each time.
    void SetUp() override { Random::InitRun(1234); }
    void TearDown() override { StaticState::ResetAll(); }
};

TEST_F(RandomTest, SameSeedRepeatsTheSequence) {
    Random::InitState(42);
    const std::vector<float> first = SharedDraws();
    Random::InitState(42);
    EXPECT_EQ(SharedDraws(), first);
    Random::InitState(43);
    EXPECT_NE(SharedDraws(), first);

    RandomGenerator a(7), b(7), c(8);
    const std::vector<float> fromA = Draws(a);
    EXPECT_EQ(Draws(b), fromA);
    EXPECT_NE(Draws(c), fromA);
}

TEST_F(RandomTest, SharedAndSeparateGeneratorsAgreeForASeed) {
    Random::InitState(99);
    RandomGenerator g(99);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Random::value(), g.value());
}

TEST_F(RandomTest, ValueCoversZeroToOneInclusive) {
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    // States whose next output is all zeros or all ones (with s0 == 0 the step returns
    // s3 ^ s3 >> 19, and 0xFFFFE000 gives 0xFFFFFFFF): the ends are produced, not just allowed.
    RandomGenerator g(0);
    // 0xFFFFE000 >> 19 is 0x1FFF, which fills exactly the 13 low bits that are zero.
    g.SetState({0, 1, 1, 0xFFFFE000u});
    EXPECT_EQ(g.value(), 1.0f);
    g.SetState({0, 1, 1, 0});
    EXPECT_EQ(g.value(), 0.0f);
    // The draw above has moved the state on, so it must be set again to produce the same end
    // value.
    g.SetState({0, 1, 1, 0xFFFFE000u});
    EXPECT_EQ(g.Range(2.0f, 5.0f), 5.0f);
    g.SetState({0, 1, 1, 0});
    EXPECT_EQ(g.Range(2.0f, 5.0f), 2.0f);
}

TEST_F(RandomTest, IntRangeExcludesTheTop) {
    struct Case {
        // The bounds may be reversed: for 5 and 2 the first is still included and the second left
        // out, which gives 3, 4 and 5. Equal bounds return that bound.
        int min, max;
        std::set<int> expected;
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2}}, {-2, 2, {-2, -1, 0, 1}}, {5, 2, {3, 4, 5}},  // reversed: (max, min]
        {7, 7, {7}},       {-1, 0, {-1}},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        // With at most four possible values, 2000 draws make a missing one practically impossible,
        // so the sets can be compared for equality.
        for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(c.min, c.max));
        EXPECT_EQ(seen, c.expected) << c.min << ".." << c.max;
    }
    for (int i = 0; i < 100; ++i) {
        // The span is 2^32 - 1, which does not fit an int, so plain int subtraction of the bounds
        // would overflow.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
}

TEST_F(RandomTest, FloatRangeStaysWithinBothEnds) {
    // Includes a reversed pair and an empty span, as well as 0.1 and 0.7, which have no exact
    // float form and could reveal rounding past an end.
    const std::pair<float, float> ranges[] = {{-1.5f, 2.5f}, {0.1f, 0.7f}, {10.0f, -10.0f}, {3.0f, 3.0f}};
    for (auto [lo, hi] : ranges) {
        for (int i = 0; i < 5000; ++i) {
            const float v = Random::Range(lo, hi);
            ASSERT_GE(v, std::min(lo, hi)) << lo << ".." << hi;
            ASSERT_LE(v, std::max(lo, hi)) << lo << ".." << hi;
        }
    }
    // One integer and one float bound must not fall into the integer range, which would cut 1.5 to
    // 1.
    static_assert(std::is_same_v<decltype(Random::Range(0, 1.5f)), float>,
                  "a float bound picks the float range");
    static_assert(std::is_same_v<decltype(Random::Range(0, 2)), int>);
}

TEST_F(RandomTest, GeometricDrawsHaveTheirShapes) {
    Vector3 sum;
    for (int i = 0; i < 4000; ++i) {
        const Vector3 on = Random::onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        // For 4000 independent unit vectors the mean has a length of about 1/sqrt(4000), or 0.016,
        // so the limit of 0.05 leaves about three times that.
        sum += on;
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        const Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Uniform over the sphere: no direction favoured.
    EXPECT_LT((sum / 4000.0f).magnitude(), 0.05f);
    for (int i = 0; i < 200; ++i) {
        // Saturation, value and alpha have equal ends, so only the hue varies and the other
        // results are exact.
        const Color c = Random::ColorHSV(0, 1, 1, 1, 1, 1, 0.5f, 0.5f);
        ASSERT_EQ(c.maxColorComponent(), 1.0f);  // full value
        ASSERT_EQ(c.a, 0.5f);
    }
}

TEST_F(RandomTest, SavedStateReplaysTheDraws) {
    // Moves off the start of the sequence, so the saved state is one in the middle and not merely
    // the seed's own.
    Random::value();
    const Random::State saved = Random::GetState();
    const std::vector<float> first = SharedDraws();
    Random::SetState(saved);
    EXPECT_EQ(Random::GetState(), saved);
    EXPECT_EQ(SharedDraws(), first);
}

TEST_F(RandomTest, SeparateGeneratorsLeaveTheSharedStreamAlone) {
    const Random::State before = Random::GetState();
    RandomGenerator seeded(5);
    RandomGenerator unseeded;
    Draws(seeded);
    Draws(unseeded);
    EXPECT_EQ(Random::GetState(), before);

    // Drawing from the shared stream does not shift the seeds unseeded generators get.
    Random::InitRun(77);
    // The two unseeded generators take the first and second seed of the run. The second pass must
    // get the same pair after the same InitRun, whatever the shared stream did in between.
    RandomGenerator firstA;
    RandomGenerator secondA;
    Random::InitRun(77);
    SharedDraws();
    Random::InitState(3);  // a game re-seeding the shared stream does not either
    RandomGenerator firstB;
    RandomGenerator secondB;
    EXPECT_EQ(firstA.GetState(), firstB.GetState());
    EXPECT_EQ(secondA.GetState(), secondB.GetState());
    // Unseeded generators within one run still differ from each other.
    EXPECT_NE(firstA.GetState(), secondA.GetState());
    Random::InitRun(78);
    EXPECT_NE(RandomGenerator().GetState(), firstA.GetState());
}

TEST_F(RandomTest, StaticResetReturnsToTheDefaultSeed) {
    SharedDraws();
    // Uses up one automatic seed, so the reset has to rewind that sequence as well as the shared
    // stream.
    RandomGenerator consumed;
    StaticState::ResetAll();
    EXPECT_EQ(Random::GetState(), RandomGenerator(Random::kDefaultSeed).GetState());
    const RandomGenerator afterReset;
    StaticState::ResetAll();
    // The first unseeded generator after one reset equals the first after another.
    EXPECT_EQ(RandomGenerator().GetState(), afterReset.GetState());
}

}  // namespace
}  // namespace engine

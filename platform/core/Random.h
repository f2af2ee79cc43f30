#pragma once
// Deterministic random numbers: one shared engine generator behind static Random, and
// RandomGenerator objects for code that must not disturb the shared stream. Both are xorshift128
// with float arithmetic, so a seed gives the same run in the app and the headless runner.
#include <cstdint>
#include <type_traits>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

// The whole generator state; copy it out and back to replay a stretch of draws.
struct RandomState {
    uint32_t s0 = 0;
    uint32_t s1 = 0;
    uint32_t s2 = 0;
    uint32_t s3 = 0;

    constexpr bool operator==(const RandomState&) const = default;
};

class RandomGenerator {
public:
    using State = RandomState;

    // Seeded from the next value of the seed sequence (see Random::InitRun), not from the shared
    // stream, so making one never shifts the shared draws.
    RandomGenerator();
    constexpr explicit RandomGenerator(int seed) : _state(StateFromSeed(seed)) {}

    constexpr void InitState(int seed) { _state = StateFromSeed(seed); }
    constexpr State GetState() const { return _state; }
    constexpr void SetState(State state) { _state = state; }

    // Uniform in [0, 1], both ends included.
    float value();
    // [min, max) for min < max; (max, min] for max < min; min when equal.
    int Range(int min, int max);
    // Both ends included.
    float Range(float min, float max);
    // Range(0, 1.5f) and the like mean the float range, as they read.
    template <class A, class B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> && !std::is_same_v<A, B> &&
             (std::is_floating_point_v<A> || std::is_floating_point_v<B>)) float Range(A min, B max) {
        return Range(static_cast<float>(min), static_cast<float>(max));
    }

    Vector3 insideUnitSphere();
    Vector2 insideUnitCircle();
    Vector3 onUnitSphere();
    // Uniform over all rotations.
    Quaternion rotation();
    // Hue, saturation, value and alpha each drawn uniformly from its range.
    Color ColorHSV();
    Color ColorHSV(float hueMin, float hueMax);
    Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax);
    Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                   float valueMax);
    Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                   float valueMax, float alphaMin, float alphaMax);

    // The raw 32-bit step.
    uint32_t NextUInt();

    static constexpr State StateFromSeed(int seed) {
        // Each word from a different point of a mixed sequence, so neighbouring seeds
        // (level 1, level 2) start far apart.
        const auto base = static_cast<uint32_t>(seed);
        return {Mix(base + kGolden), Mix(base + 2u * kGolden), Mix(base + 3u * kGolden),
                Mix(base + 4u * kGolden)};
    }

    // A bijective 32-bit finaliser: every input bit reaches every output bit.
    static constexpr uint32_t Mix(uint32_t z) {
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        return z ^ (z >> 16);
    }

private:
    static constexpr uint32_t kGolden = 0x9E3779B9u;
    State _state;
};

class Random {
public:
    using State = RandomState;

    // The seed the shared generator and the seed sequence start from until InitRun is called,
    // and after a static reset.
    static constexpr int kDefaultSeed = 0;

    // Start of a run: seeds the shared generator and the seed sequence that unseeded
    // RandomGenerators draw from. The runner passes --seed; the app a clock value.
    static void InitRun(int seed);
    // Re-seeds the shared stream only, as a game does; the seed sequence is left alone.
    static void InitState(int seed);
    static State GetState();
    static void SetState(State state);
    // The next value of the seed sequence.
    static int NextSeed();

    static float value();
    static int Range(int min, int max);
    static float Range(float min, float max);
    template <class A, class B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> && !std::is_same_v<A, B> &&
             (std::is_floating_point_v<A> || std::is_floating_point_v<B>)) static float Range(A min, B max) {
        return Range(static_cast<float>(min), static_cast<float>(max));
    }
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
    static Color ColorHSV();
    static Color ColorHSV(float hueMin, float hueMax);
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax);
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                          float valueMin, float valueMax);
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                          float valueMin, float valueMax, float alphaMin, float alphaMax);
};

}  // namespace engine

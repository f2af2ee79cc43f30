/*
 * Produces repeatable random numbers, vectors, rotations and colours. Every draw goes through
 * NextUInt, which advances a four-word state, and the other methods shape its result. The static
 * Random calls share one generator, so an extra draw by one caller shifts what later callers get.
 * Generators created without a seed take theirs from a separate sequence, and InitRun restarts
 * both.
 */
#include "platform/core/Random.h"

#include <cmath>

#include "platform/core/StaticState.h"
#include "platform/math/Mathf.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;
// The 23 random bits a float's mantissa holds; dividing by the largest gives exactly 1.
constexpr uint32_t kValueBits = 23;
constexpr float kValueMax = static_cast<float>((1u << kValueBits) - 1u);

// Where unseeded generators take their seeds: derived from the run's seed, kept apart from the
// shared stream so creating a generator never shifts the shared draws.
constexpr uint32_t SequenceStart(int seed) {
    return RandomGenerator::Mix(static_cast<uint32_t>(seed) ^ 0x5BD1E995u);
}

// constinit sets both up at compile time, so static initialisers in other files can draw numbers
// or create generators before this file's own have run.
constinit RandomGenerator gShared{Random::kDefaultSeed};
constinit uint32_t gSeedSequence = SequenceStart(Random::kDefaultSeed);

[[maybe_unused]] const bool kResetRegistered =
    StaticState::Register([] { Random::InitRun(Random::kDefaultSeed); });

}  // namespace

// Advances the seed sequence, so creating one more generator changes the seeds of later unseeded
// ones, though not the shared draws.
RandomGenerator::RandomGenerator() : _state(StateFromSeed(Random::NextSeed())) {}

uint32_t RandomGenerator::NextUInt() {
    // t has to be taken from s0 before the words move down. With s0 = 1 and the rest 0, t = 1 ^
    // 2048 = 2049, and the new s3 is 2049 ^ (2049 >> 8) = 2049 ^ 8 = 2057. A state of all zeros
    // must be avoided, as it would yield 0 for ever.
    uint32_t t = _state.s0 ^ (_state.s0 << 11);
    _state.s0 = _state.s1;
    _state.s1 = _state.s2;
    _state.s2 = _state.s3;
    _state.s3 = _state.s3 ^ (_state.s3 >> 19) ^ t ^ (t >> 8);
    return _state.s3;
}

// Keeps the top 23 bits by shifting right by 9. A draw of 0 gives 0, and 0xFFFFFFFF gives 8388607
// / 8388607 = 1, so both ends can occur.
float RandomGenerator::value() { return static_cast<float>(NextUInt() >> (32u - kValueBits)) / kValueMax; }

int RandomGenerator::Range(int min, int max) {
    // Returns without drawing, so the stream doesn't advance, and keeps a span of 0 away from the
    // modulo below.
    if (min == max) return min;
    // The span can exceed INT_MAX (Range(INT_MIN, INT_MAX)), so it is worked out in 64 bits.
    const int64_t lo = min;
    const int64_t hi = max;
    if (lo < hi) {
        // min is included and max is not: Range(3, 7) has span 4, so a draw of 10 gives 3 + 10 % 4
        // = 5, and 6 is the highest result. The widest span, 2^32 - 1, just fits in 32 bits.
        const auto span = static_cast<uint32_t>(hi - lo);
        return static_cast<int>(lo + static_cast<int64_t>(NextUInt() % span));
    }
    // Reversed bounds count down from min, and max is still the end left out: Range(7, 3) gives 7,
    // 6, 5 or 4.
    const auto span = static_cast<uint32_t>(lo - hi);
    return static_cast<int>(lo - static_cast<int64_t>(NextUInt() % span));
}

float RandomGenerator::Range(float min, float max) {
    const float t = value();
    // Weighted this way t == 0 and t == 1 land exactly on the ends; the clamp catches the last
    // bit of rounding in between.
    const float r = t * max + (1.0f - t) * min;
    // Range(2, 6) with t = 0.25 gives 1.5 + 1.5 = 3. Bounds may come reversed, so they are swapped
    // to give Clamp the lower one first. Unlike the int version, equal bounds still use up a draw.
    return min <= max ? Mathf::Clamp(r, min, max) : Mathf::Clamp(r, max, min);
}

Vector3 RandomGenerator::onUnitSphere() {
    // A uniform height and a uniform angle cover the sphere's surface evenly. ring is the radius
    // of the circle at that height, 0.8 for z = 0.6, and Max keeps rounding from passing a
    // negative number to sqrt.
    const float z = 2.0f * value() - 1.0f;
    const float angle = kTwoPi * value();
    const float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector3 RandomGenerator::insideUnitSphere() {
    // The cube root spreads radii so equal volumes are equally likely.
    const Vector3 direction = onUnitSphere();
    // A draw of 0.125 gives radius 0.5, and the ball of half the radius does hold one eighth of
    // the volume.
    return direction * std::cbrt(value());
}

Vector2 RandomGenerator::insideUnitCircle() {
    const float angle = kTwoPi * value();
    // The square root evens out area: a draw of 0.25 gives radius 0.5, and that inner disc holds a
    // quarter of the circle's area.
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Quaternion RandomGenerator::rotation() {
    // Uniform unit quaternion from three uniforms (Shoemaker).
    const float u1 = value();
    const float u2 = value();
    const float u3 = value();
    // The squares of a and b add up to 1, as in 0.64 + 0.36 for u1 = 0.36, so the result already
    // has unit length and Normalize only removes rounding error.
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(kTwoPi * u2), a * std::cos(kTwoPi * u2),
                                  b * std::sin(kTwoPi * u3), b * std::cos(kTwoPi * u3)});
}

// The shorter overloads fill in the full range 0 to 1 for saturation, value and here hue, and a
// fixed alpha of 1.
Color RandomGenerator::ColorHSV() { return ColorHSV(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f); }

Color RandomGenerator::ColorHSV(float hueMin, float hueMax) {
    return ColorHSV(hueMin, hueMax, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
}

Color RandomGenerator::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax) {
    return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, 0.0f, 1.0f, 1.0f, 1.0f);
}

Color RandomGenerator::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                                float valueMin, float valueMax) {
    return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, 1.0f, 1.0f);
}

Color RandomGenerator::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                                float valueMin, float valueMax, float alphaMin, float alphaMax) {
    // Each draw is its own statement, which fixes the order as hue, saturation, value, alpha.
    // Alpha is drawn even when its range is a single value, so every overload advances the stream
    // by four.
    const float h = Mathf::Lerp(hueMin, hueMax, value());
    const float s = Mathf::Lerp(saturationMin, saturationMax, value());
    const float v = Mathf::Lerp(valueMin, valueMax, value());
    Color color = Color::HSVToRGB(h, s, v, true);
    color.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return color;
}

void Random::InitRun(int seed) {
    // Restarts the shared stream and the seed sequence together; InitState restarts the shared
    // stream alone.
    gShared.InitState(seed);
    gSeedSequence = SequenceStart(seed);
}

void Random::InitState(int seed) { gShared.InitState(seed); }
// The state covers the shared stream only. Restoring it replays shared draws but doesn't rewind
// the seeds given to new generators.
Random::State Random::GetState() { return gShared.GetState(); }
void Random::SetState(State state) { gShared.SetState(state); }

int Random::NextSeed() {
    // Unsigned addition wraps, and since the step is odd the counter passes through all 2^32
    // values before it repeats. Mix then scrambles the evenly spaced values into seeds.
    gSeedSequence += 0x9E3779B9u;
    return static_cast<int>(RandomGenerator::Mix(gSeedSequence));
}

float Random::value() { return gShared.value(); }
int Random::Range(int min, int max) { return gShared.Range(min, max); }
float Random::Range(float min, float max) { return gShared.Range(min, max); }
Vector3 Random::insideUnitSphere() { return gShared.insideUnitSphere(); }
Vector2 Random::insideUnitCircle() { return gShared.insideUnitCircle(); }
Vector3 Random::onUnitSphere() { return gShared.onUnitSphere(); }
Quaternion Random::rotation() { return gShared.rotation(); }
Color Random::ColorHSV() { return gShared.ColorHSV(); }
Color Random::ColorHSV(float hueMin, float hueMax) { return gShared.ColorHSV(hueMin, hueMax); }
Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax) {
    return gShared.ColorHSV(hueMin, hueMax, saturationMin, saturationMax);
}
Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax) {
    return gShared.ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax);
}
Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
    return gShared.ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, alphaMin,
                            alphaMax);
}

}  // namespace engine

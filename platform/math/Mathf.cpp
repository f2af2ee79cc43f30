#include "platform/math/Mathf.h"

#include <array>
#include <climits>
#include <cstdint>

namespace engine {

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // A zero smooth time would divide by zero; the smallest one snaps almost at once.
    constexpr float kMinSmoothTime = 0.0001f;
    smoothTime = Max(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * k;
    float output = target + (change + temp) * k;
    // Arriving past the target would make the spring oscillate: stop on it instead.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

int Mathf::SaturatingInt(float whole) {
    constexpr float kIntRange = 2147483648.0f;   // 2^31, exact in float
    if (!(whole >= -kIntRange)) return INT_MIN;  // also NaN
    if (whole >= kIntRange) return INT_MAX;
    return static_cast<int>(whole);
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    auto v = static_cast<uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    // Above 2^30 the next power does not fit an int; stay at the largest one.
    if (v >= 0x7FFFFFFFu) return 1 << 30;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 0) return 0;
    const int next = NextPowerOfTwo(value);
    if (next <= value) return next;
    const int previous = next >> 1;
    return (value - previous < next - value) ? previous : next;
}

namespace {

// A fixed permutation of 0..255, shuffled once by a small LCG so the noise field is the same
// on every machine and every run.
constexpr std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
    uint32_t s = 0x2545F491u;
    for (int i = 255; i > 0; --i) {
        s = s * 1664525u + 1013904223u;
        const int j = static_cast<int>((s >> 8) % static_cast<uint32_t>(i + 1));
        const uint8_t swap = p[i];
        p[i] = p[j];
        p[j] = swap;
    }
    std::array<uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
    return doubled;
}

constexpr std::array<uint8_t, 512> kPermutation = MakePermutation();

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Eight gradient directions; (±1, ±1) and the axes scaled so each corner contributes at most 1.
float Gradient(uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // The lattice repeats every 256 cells, which keeps the table lookups in range for any input.
    const auto wrap = [](float cell) {
        return static_cast<int>(cell - 256.0f * std::floor(cell / 256.0f)) & 255;
    };
    const int xi = wrap(fx);
    const int yi = wrap(fy);
    x -= fx;
    y -= fy;
    const float u = Fade(x);
    const float v = Fade(y);
    const auto& p = kPermutation;
    const int a = p[xi] + yi;
    const int b = p[xi + 1] + yi;
    const float bottom = LerpUnclamped(Gradient(p[a], x, y), Gradient(p[b], x - 1.0f, y), u);
    const float top =
        LerpUnclamped(Gradient(p[a + 1], x, y - 1.0f), Gradient(p[b + 1], x - 1.0f, y - 1.0f), u);
    const float n = LerpUnclamped(bottom, top, v);
    return Clamp01((n + 1.0f) * 0.5f);
}

}  // namespace engine

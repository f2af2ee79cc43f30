/*
 * Maps a tween's linear progress to eased progress. The two-argument EaseValue picks default
 * parameters for the kind of ease and forwards to the four-argument overload, which settles the
 * ends first and then selects a formula. The formulas therefore see only t strictly between 0 and
 * 1, which keeps the square roots of the Circ eases real. Nothing here keeps state, so a result
 * depends on the arguments alone.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {

namespace {

constexpr float kPi = Mathf::PI;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;
// Penner's InOutBack scales the overshoot so the half-curves meet smoothly.
constexpr float kInOutBackScale = 1.525f;
constexpr float kElasticDefaultPeriod = 0.3f;
constexpr float kElasticInOutDefaultPeriod = 0.45f;
// At t = 0 InExpo's formula gives 2^-10, about 0.001, not 0; the end checks in EaseValue close
// that gap.
constexpr float kExpoPower = 10.0f;

// The bounce is four parabolas whose peaks fall by a quarter each time.
constexpr float kBounceScale = 7.5625f;
// The square of 2.75 is 7.5625, so the first arc reaches exactly 1 at t = 1 / 2.75; the two
// constants must change together.
constexpr float kBounceSpan = 2.75f;

float Pow(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) { return Pow(t, n); }
float OutPower(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
// With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPower(float t, int n) {
    // 2^(n-1) t^n rises to 1/2 at the middle, then mirrors.
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) / 2.0f;
}

float OutBounce(float t) {
    if (t < 1.0f / kBounceSpan) return kBounceScale * t * t;
    if (t < 2.0f / kBounceSpan) {
        // Recentres time on the arc's low point, where the value is 0.75. At either edge the
        // distance is 0.5 / 2.75, which adds 0.25 and brings the arc back to 1. The next two arcs
        // work alike from 0.9375 and 0.984375.
        t -= 1.5f / kBounceSpan;
        return kBounceScale * t * t + 0.75f;
    }
    if (t < 2.5f / kBounceSpan) {
        t -= 2.25f / kBounceSpan;
        return kBounceScale * t * t + 0.9375f;
    }
    t -= 2.625f / kBounceSpan;
    return kBounceScale * t * t + 0.984375f;
}

// Phase shift so the sine starts its swing at the curve's end; an amplitude below 1 cannot reach
// the end value, so it is raised to 1 as Penner does.
struct ElasticShape {
    float amplitude;
    float period;
    float shift;
};

// A period of zero or less picks the caller's default. The shift makes amplitude times sine equal
// -1 where the unshifted phase is zero, so the curve meets its end value there. Amplitude 2 with
// period 0.3 gives a shift of 0.3 / 12 = 0.025; amplitude 1 gives a quarter period.
ElasticShape Elastic(float amplitude, float period, float defaultPeriod) {
    if (period <= 0.0f) period = defaultPeriod;
    if (amplitude < 1.0f) return {1.0f, period, period / 4.0f};
    return {amplitude, period, period / kTwoPi * std::asin(1.0f / amplitude)};
}

float InElastic(float t, float amplitude, float period) {
    const ElasticShape e = Elastic(amplitude, period, kElasticDefaultPeriod);
    const float u = t - 1.0f;
    return -(e.amplitude * std::exp2(kExpoPower * u) * std::sin((u - e.shift) * kTwoPi / e.period));
}

float OutElastic(float t, float amplitude, float period) {
    const ElasticShape e = Elastic(amplitude, period, kElasticDefaultPeriod);
    return e.amplitude * std::exp2(-kExpoPower * t) * std::sin((t - e.shift) * kTwoPi / e.period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    const ElasticShape e = Elastic(amplitude, period, kElasticInOutDefaultPeriod);
    // Runs from -1 to 1. At 0 amplitude times wave is -1, so both branches give 0.5 and the halves
    // join.
    const float u = 2.0f * t - 1.0f;
    const float wave = std::sin((u - e.shift) * kTwoPi / e.period);
    if (u < 0.0f) return -0.5f * e.amplitude * std::exp2(kExpoPower * u) * wave;
    return 0.5f * e.amplitude * std::exp2(-kExpoPower * u) * wave + 1.0f;
}

// A triangle wave of 2 * blinks + 1 strokes: up, down, ..., up, so it ends on 1.
float FlashWave(float t, float blinks) {
    // Two blinks make 5 strokes: t = 0.3 gives x = 1.5, the second stroke is falling, and the
    // value is 0.5. Fractional counts are rounded, and negative ones become 0, which leaves a
    // single rising stroke.
    const int strokes = 2 * Mathf::Max(0, static_cast<int>(std::lround(blinks))) + 1;
    const float x = t * static_cast<float>(strokes);
    const float stroke = std::floor(x);
    const float within = x - stroke;
    return static_cast<int>(stroke) % 2 == 0 ? within : 1.0f - within;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    switch (ease) {
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return EaseValue(ease, t, kBackOvershoot, 0.0f);
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return EaseValue(ease, t, static_cast<float>(kFlashBlinks), 0.0f);
        default:
            return EaseValue(ease, t, kElasticAmplitude, kElasticPeriod);
    }
}

// p1 is an overshoot, an amplitude or a blink count, depending on the ease. The first test is a
// negation so that a NaN t also yields 0.
float EaseValue(Ease ease, float t, float p1, float period) {
    // The exact ends matter more than the formulas' rounding there: a tween must land on its value.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::exp2(kExpoPower * t - kExpoPower);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-kExpoPower * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(2.0f * kExpoPower * t - kExpoPower) / 2.0f
                            : (2.0f - std::exp2(-2.0f * kExpoPower * t + kExpoPower)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - Pow(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
        case Ease::InBack:
            // Stays below zero until t = p1 / (p1 + 1), about 0.63 for the default overshoot, and
            // dips to about -0.1 on the way.
            return (p1 + 1.0f) * t * t * t - p1 * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (p1 + 1.0f) * u * u * u + p1 * u * u;
        }
        case Ease::InOutBack: {
            const float s = p1 * kInOutBackScale;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((s + 1.0f) * u - s) / 2.0f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
            return InElastic(t, p1, period);
        case Ease::OutElastic:
            return OutElastic(t, p1, period);
        case Ease::InOutElastic:
            return InOutElastic(t, p1, period);
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::Flash:
            return FlashWave(t, p1);
        case Ease::InFlash:
            // Squaring first delays the strokes: with two blinks, t = 0.5 becomes 0.25 and only
            // 1.25 of the 5 strokes have run.
            return FlashWave(InPower(t, 2), p1);
        case Ease::OutFlash:
            return FlashWave(OutPower(t, 2), p1);
        case Ease::InOutFlash:
            return FlashWave(InOutPower(t, 2), p1);
    }
    // Reached only by a value outside the enumeration, as every enumerator returns above.
    return t;
}

}  // namespace engine

/*
 * Pairs a mode with two end values, for numbers and for colours, and lets the caller supply the
 * random number, so evaluation keeps no state and a seeded caller gets repeatable results. In the
 * single-value modes the maximum is the value that counts.
 */
#pragma once
// Particle settings that are a constant or a random pick between two; curves are not modelled.
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"

namespace engine {

enum class ParticleSystemCurveMode { Constant, TwoConstants };
enum class ParticleSystemGradientMode { Color, TwoColors };

struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    constexpr MinMaxCurve() = default;
    // Both ends get the value, so changing the mode alone to TwoConstants still yields it. The
    // constructor is implicit, so a plain float can be assigned to a setting.
    constexpr MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
    constexpr MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

    constexpr float constant() const { return constantMax; }
    // random in [0, 1] picks between the two constants.
    constexpr float Evaluate(float random) const {
        // MinMaxCurve(2, 6) with random 0.25 gives 3.
        return mode == ParticleSystemCurveMode::Constant ? constantMax : Mathf::Lerp(constantMin, constantMax, random);
    }
};

struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color colorMin = Color::white();
    Color colorMax = Color::white();

    constexpr MinMaxGradient() = default;
    constexpr MinMaxGradient(Color color) : colorMin(color), colorMax(color) {}
    constexpr MinMaxGradient(Color min, Color max)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}

    constexpr Color color() const { return colorMax; }
    constexpr Color Evaluate(float random) const {
        // One random number blends the whole colour, so results lie on the line between the two
        // colours.
        return mode == ParticleSystemGradientMode::Color ? colorMax : Color::Lerp(colorMin, colorMax, random);
    }
};

}  // namespace engine

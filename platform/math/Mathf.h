#pragma once
// Scalar helpers with the engine's rounding and clamping rules. Everything is float, so a
// game's arithmetic gives the same results in the app and the headless runner.
#include <cmath>
#include <concepts>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

// Mixed int/float arguments (Mathf::Max(x, 0)) read as float, as the games expect;
// a plain int/float pair would otherwise be an ambiguous call.
template <class A, class B>
using MixedResult =
    std::conditional_t<std::is_floating_point_v<A> || std::is_floating_point_v<B>, float, int>;

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    template <Arithmetic A, Arithmetic B>
    requires(!std::same_as<A, B>) static constexpr MixedResult<A, B> Min(A a, B b) {
        using R = MixedResult<A, B>;
        return Min(static_cast<R>(a), static_cast<R>(b));
    }
    template <Arithmetic A, Arithmetic B>
    requires(!std::same_as<A, B>) static constexpr MixedResult<A, B> Max(A a, B b) {
        using R = MixedResult<A, B>;
        return Max(static_cast<R>(a), static_cast<R>(b));
    }
    // An empty list gives 0.
    static constexpr float Min(std::initializer_list<float> values) { return Pick(values, true); }
    static constexpr float Max(std::initializer_list<float> values) { return Pick(values, false); }
    static constexpr int Min(std::initializer_list<int> values) { return Pick(values, true); }
    static constexpr int Max(std::initializer_list<int> values) { return Pick(values, false); }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    template <Arithmetic V, Arithmetic L, Arithmetic H>
    requires(!(std::same_as<V, L> &&
               std::same_as<L, H>)) static constexpr MixedResult<MixedResult<V, L>, H> Clamp(V value, L min,
                                                                                             H max) {
        using R = MixedResult<MixedResult<V, L>, H>;
        return Clamp(static_cast<R>(value), static_cast<R>(min), static_cast<R>(max));
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference target - current, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // deltaTime defaults to the frame's Time::deltaTime (the fixed step inside FixedUpdate).
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity, float deltaTime = FrameDeltaTime());
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed = Infinity, float deltaTime = FrameDeltaTime());
    // The engine's frame time as Time::deltaTime reads it; 0 where no engine runs. The core sets
    // the source, as maths sits below it.
    static float FrameDeltaTime() { return frameDeltaTimeSource ? frameDeltaTimeSource() : 0.0f; }
    static inline float (*frameDeltaTimeSource)() = nullptr;
    // Wraps into [0, length]; negative t wraps from the top (Repeat(-1, 3) == 2).
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);

    // Sign(0) is +1.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float p) { return std::log(f) / std::log(p); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves go to the even neighbour: Round(2.5) == 2, Round(-1.5) == -2.
    static float Round(float f) { return std::nearbyint(f); }
    static int FloorToInt(float f) { return SaturatingInt(std::floor(f)); }
    static int CeilToInt(float f) { return SaturatingInt(std::ceil(f)); }
    static int RoundToInt(float f) { return SaturatingInt(std::nearbyint(f)); }

    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // The smallest power of two >= value; 0 for value <= 0.
    static int NextPowerOfTwo(int value);
    // The nearer of the powers of two around value; a tie goes up.
    static int ClosestPowerOfTwo(int value);

    // Smooth 2D gradient noise in [0, 1]; 0.5 on every integer lattice point.
    static float PerlinNoise(float x, float y);

private:
    template <class T>
    static constexpr T Pick(std::initializer_list<T> values, bool smallest) {
        if (values.size() == 0) return T{};
        T best = *values.begin();
        for (T v : values) {
            if (smallest ? v < best : v > best) best = v;
        }
        return best;
    }
    // Out-of-range and NaN inputs pin to the int limits instead of being undefined.
    static int SaturatingInt(float whole);
};

}  // namespace engine

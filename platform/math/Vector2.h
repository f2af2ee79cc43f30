/*
 * Defines a small 2D float vector passed by value, with arithmetic that mostly works at compile
 * time; whatever needs a square root or trigonometry runs outside constexpr. Lengths build on
 * sqrMagnitude, and normalized supplies the direction that Normalize stores back. The free
 * operators come after the struct, so inline members above them spell out their component
 * arithmetic. Equality through == is approximate, while Equals compares exactly.
 */
#pragma once
// A 2D vector: UI positions, 2D physics, screen points. Y points up.
#include <cmath>
#include <iosfwd>
#include <stdexcept>

#include "platform/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Below this length a vector has no usable direction; normalizing gives zero.
    static constexpr float kNormalizeEpsilon = 1e-5f;
    // Squared distance under which == calls two vectors the same.
    static constexpr float kEqualSqrDistance = 1e-10f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    // Returns a reference, so v[1] = 2 writes y. An index other than 0 or 1 throws, and in a
    // constant expression that stops compilation.
    constexpr float& operator[](int i) {
        if (i == 0) return x;
        if (i == 1) return y;
        throw std::out_of_range("Vector2 index out of range");
    }
    constexpr float operator[](int i) const {
        if (i == 0) return x;
        if (i == 1) return y;
        throw std::out_of_range("Vector2 index out of range");
    }

    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    // Enough for comparing lengths without a square root. The squares overflow to infinity once a
    // component passes about 1.8e19.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // (3, 4) has length 5 and gives (0.6, 0.8). Callers must expect a zero result for very short
    // input; Ray2D's constructor, for one, then stores a zero direction.
    Vector2 normalized() const {
        const float m = magnitude();
        return m > kNormalizeEpsilon ? Vector2(x / m, y / m) : zero();
    }
    void Normalize() { *this = normalized(); }
    constexpr void Scale(Vector2 s) {
        x *= s.x;
        y *= s.y;
    }
    constexpr bool Equals(Vector2 o) const { return x == o.x && y == o.y; }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = {x + o.x, y + o.y}; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = {x - o.x, y - o.y}; }
    constexpr Vector2& operator*=(float s) { return *this = {x * s, y * s}; }
    // No check for zero: the division follows float rules and yields infinity or NaN.
    constexpr Vector2& operator/=(float s) { return *this = {x / s, y / s}; }
    // Component-wise, as 2D code uses for per-axis scaling.
    constexpr Vector2& operator*=(Vector2 o) { return *this = {x * o.x, y * o.y}; }
    constexpr Vector2& operator/=(Vector2 o) { return *this = {x / o.x, y / o.y}; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr float SqrMagnitude(Vector2 v) { return v.sqrMagnitude(); }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t outside [0, 1] extrapolates: from 0 to 10, t = 1.5 gives 15, where Lerp stops at 10.
    // Rounding can leave t = 1 slightly off b.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector2 from, Vector2 to);
    // Positive counter-clockwise (right towards up).
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 Project(Vector2 v, Vector2 onNormal);
    // Needs a unit normal, since its length enters the result squared. (1, -1) against (0, 1) has
    // dot -1, so f = 2 and the result is (1, 1). Flipping the normal changes nothing.
    static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 normal) {
        const float f = -2.0f * Dot(normal, inDirection);
        return {f * normal.x + inDirection.x, f * normal.y + inDirection.y};
    }
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // Works per axis, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Call once per step with the same currentVelocity variable, which is the only state kept
    // between calls. smoothTime is raised to at least 0.0001, and the default deltaTime is read
    // afresh at each call.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity, float deltaTime = Mathf::FrameDeltaTime());
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
// Vectors less than about 1e-5 apart match, so equality does not chain: a == b and b == c do not
// prove a == c. Infinite components never match, because inf - inf is NaN; use Equals for those.
constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < Vector2::kEqualSqrDistance;
}

std::ostream& operator<<(std::ostream& out, Vector2 v);

}  // namespace engine

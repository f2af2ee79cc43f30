/*
 * Gives four floats component-wise arithmetic, interpolation, length and comparison, mostly
 * inline. Vectors are passed by value, and the mutating forms build a complete new value before
 * assigning it to *this. The division operators do not check for zero, while normalized() guards
 * against very short input. Two kinds of equality exist side by side: Equals compares exactly,
 * operator== within a small distance.
 */
#pragma once
// A 4D vector: homogeneous points for matrices, packed shader parameters.
#include <cmath>
#include <iosfwd>
#include <stdexcept>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Lengths at or below this normalize to zero instead of being divided by.
    static constexpr float kNormalizeEpsilon = 1e-5f;
    // A squared distance: 1e-10 stands for a distance of 1e-5, which spares operator== a square
    // root.
    static constexpr float kEqualSqrDistance = 1e-10f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}
    // w defaults to 0, which cancels a matrix's translation column; pass 1 to transform the vector
    // as a point.
    constexpr explicit Vector4(Vector3 v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}
    constexpr explicit Vector4(Vector2 v, float z = 0.0f, float w = 0.0f) : x(v.x), y(v.y), z(z), w(w) {}
    // Drops w without dividing by it, so a perspective divide has to happen beforehand.
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Returns a reference, so v[3] = 1 writes w. An index outside 0 to 3 throws.
    constexpr float& operator[](int i) {
        switch (i) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
            default:
                throw std::out_of_range("Vector4 index out of range");
        }
    }
    constexpr float operator[](int i) const {
        switch (i) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
            default:
                throw std::out_of_range("Vector4 index out of range");
        }
    }

    constexpr void Set(float newX, float newY, float newZ, float newW) { *this = {newX, newY, newZ, newW}; }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // (0, 3, 0, 4) has length 5 and becomes (0, 0.6, 0, 0.8). All four components count towards
    // the length, w included.
    Vector4 normalized() const {
        const float m = magnitude();
        return m > kNormalizeEpsilon ? Vector4(x / m, y / m, z / m, w / m) : zero();
    }
    void Normalize() { *this = normalized(); }
    constexpr void Scale(Vector4 s) { *this = {x * s.x, y * s.y, z * s.z, w * s.w}; }
    constexpr bool Equals(Vector4 o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(Vector4 o) { return *this = {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4& operator-=(Vector4 o) { return *this = {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4& operator*=(float s) { return *this = {x * s, y * s, z * s, w * s}; }
    constexpr Vector4& operator/=(float s) { return *this = {x / s, y / s, z / s, w / s}; }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr float SqrMagnitude(Vector4 v) { return v.sqrMagnitude(); }
    static float Distance(Vector4 a, Vector4 b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t outside 0 to 1 extrapolates: from 0 to 10, t = 1.5 gives 15, where Lerp clamps t and stops
    // at 10.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static Vector4 Project(Vector4 v, Vector4 onNormal);
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, Vector4 v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
// Components off by 5e-6 on one axis give 2.5e-11 and compare equal; off by 2e-5 they give 4e-10
// and do not. Such equality is not transitive, so it does not suit hashing or keys.
constexpr bool operator==(Vector4 a, Vector4 b) {
    return (a - b).sqrMagnitude() < Vector4::kEqualSqrDistance;
}

std::ostream& operator<<(std::ostream& out, Vector4 v);

}  // namespace engine

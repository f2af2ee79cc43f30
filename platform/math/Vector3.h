/*
 * Defines a 3D float vector passed by value, the base for the rotations and rays of this library.
 * Short operations are inline and mostly constexpr, while the longer ones are only declared here.
 * Normalizing goes through normalized, which turns very short vectors into zero, so code that
 * takes a direction must allow for that. Conversions to and from Vector2 have to be written out,
 * and == tolerates small differences where Equals does not.
 */
#pragma once
// A 3D vector in the engine's frame: left-handed, +X right, +Y up, +Z forward.
#include <cmath>
#include <iosfwd>
#include <stdexcept>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Length at or below which normalized returns zero; Slerp also uses it to decide whether its
    // inputs have a direction.
    static constexpr float kNormalizeEpsilon = 1e-5f;
    // A squared distance, so it stands for 1e-5 in world units. Compare it with sqrMagnitude, not
    // magnitude.
    static constexpr float kEqualSqrDistance = 1e-10f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}
    // Explicit, so a 2D value never becomes 3D unnoticed. With the explicit conversion back, it
    // also keeps overloads such as Rect::Contains for Vector2 and Vector3 apart.
    constexpr explicit Vector3(Vector2 v, float z = 0.0f) : x(v.x), y(v.y), z(z) {}
    // Drops z: Vector2(v3).
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Indices 0, 1 and 2 give writable access to x, y and z; others throw.
    constexpr float& operator[](int i) {
        if (i == 0) return x;
        if (i == 1) return y;
        if (i == 2) return z;
        throw std::out_of_range("Vector3 index out of range");
    }
    constexpr float operator[](int i) const {
        if (i == 0) return x;
        if (i == 1) return y;
        if (i == 2) return z;
        throw std::out_of_range("Vector3 index out of range");
    }

    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Divides by the length, so (0, 3, 4) gives (0, 0.6, 0.8). If the squares overflow, the length
    // is infinite and finite components come out as zero.
    Vector3 normalized() const {
        const float m = magnitude();
        return m > kNormalizeEpsilon ? Vector3(x / m, y / m, z / m) : zero();
    }
    void Normalize() { *this = normalized(); }
    constexpr void Scale(Vector3 s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
    }
    constexpr bool Equals(Vector3 o) const { return x == o.x && y == o.y && z == o.z; }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    // The new value is built in full before it is assigned, and o is a copy, so v += v is fine.
    constexpr Vector3& operator+=(Vector3 o) { return *this = {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3& operator*=(float s) { return *this = {x * s, y * s, z * s}; }
    constexpr Vector3& operator/=(float s) { return *this = {x / s, y / s, z / s}; }

    // For unit vectors this is the cosine of the angle between them; its sign tells whether they
    // point to the same side.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The usual formula; in this left-handed frame Cross(right, up) == forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Swapping a and b flips the sign, and parallel inputs give zero. The length is that of a
        // times b times the sine of the angle.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    // Subtracts by component because the binary operator- is declared only after the struct.
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Moves in a straight line, so blending two unit vectors gives a shorter one in between: right
    // and up at 0.5 give length 0.71. Use Slerp to keep the length.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Turns a towards b on the sphere and blends the lengths; t clamped to [0, 1].
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // Moves by at most a non-negative maxDistanceDelta and lands exactly on target: from zero to
    // (0, 3, 4), a step of 2 gives (0, 1.2, 1.6).
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector3 from, Vector3 to);
    // Angle signed by which side of the plane normal to axis the turn goes.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // The part of v along onNormal, which need not be unit length; a near-zero onNormal gives
    // zero. ProjectOnPlane then returns v unchanged.
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    // normal must be unit length, since f already carries it once and the result multiplies by it
    // again.
    static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 normal) {
        const float f = -2.0f * Dot(normal, inDirection);
        return {f * normal.x + inDirection.x, f * normal.y + inDirection.y, f * normal.z + inDirection.z};
    }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // currentVelocity is read and rewritten, so keep one variable per followed value and pass it
    // back each step. Leaving maxSpeed out removes the cap on the gap.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity, float deltaTime = Mathf::FrameDeltaTime());
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
// Compares by distance, so it suits computed positions but not hashing or ordered lookup. A NaN
// component makes the result false, even against itself.
constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < Vector3::kEqualSqrDistance;
}

std::ostream& operator<<(std::ostream& out, Vector3 v);

}  // namespace engine

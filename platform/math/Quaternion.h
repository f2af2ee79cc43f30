#pragma once
// Rotations in the engine's frame: left-handed, Y up, +Z forward. A positive angle about an axis
// turns the way the usual quaternion algebra gives, so a positive yaw (about +Y) takes +Z towards
// +X and a positive pitch (about +X) takes +Z towards -Y. Euler angles are degrees, applied Z
// first, then X, then Y: Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
#include <iosfwd>
#include <stdexcept>

#include "platform/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // |dot| above this counts as the same rotation for ==.
    static constexpr float kEqualDot = 1.0f - 1e-6f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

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
                throw std::out_of_range("Quaternion index out of range");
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
                throw std::out_of_range("Quaternion index out of range");
        }
    }
    constexpr void Set(float newX, float newY, float newZ, float newW) { *this = {newX, newY, newZ, newW}; }

    // Built with w >= 0.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
    // Degrees, each in [0, 360); pitch (x) is read in [0, 90] or [270, 360). At pitch ±90 the
    // roll is folded into the yaw and z reads 0.
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees) { *this = Euler(degrees); }

    static Quaternion AngleAxis(float degrees, Vector3 axis);
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // Rotation whose forward (+Z) is along forward and whose up is as close to upwards as it can be.
    // A zero forward gives identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    void SetLookRotation(Vector3 forward, Vector3 upwards = Vector3::up()) {
        *this = LookRotation(forward, upwards);
    }
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }

    static Quaternion Inverse(Quaternion q);
    static Quaternion Normalize(Quaternion q);
    void Normalize() { *this = Normalize(*this); }
    Quaternion normalized() const { return Normalize(*this); }

    // Shortest-arc interpolations; Slerp and Lerp clamp t to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees between the two rotations, 0..180.
    static float Angle(Quaternion a, Quaternion b);

    constexpr bool Equals(Quaternion o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

// a * b applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

constexpr Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }

// q and -q are the same rotation.
constexpr bool operator==(Quaternion a, Quaternion b) {
    const float d = Quaternion::Dot(a, b);
    return (d < 0.0f ? -d : d) > Quaternion::kEqualDot;
}

std::ostream& operator<<(std::ostream& out, Quaternion q);

}  // namespace engine

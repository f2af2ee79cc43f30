#include "platform/math/Quaternion.h"

#include <cmath>
#include <ostream>

namespace engine {
namespace {

constexpr double kDegToRadD = 3.14159265358979323846 / 180.0;
constexpr double kRadToDegD = 180.0 / 3.14159265358979323846;

// Below this cos(pitch) the yaw and roll axes line up; the roll is folded into the yaw so an
// Euler input at pitch ±90 reads back as (±90, yaw, 0). The rotation this reconstructs is off by
// at most this many radians, far inside the == tolerance.
constexpr double kGimbalCos = 1e-4;

// Degrees into [0, 360) as a float, with no -0 and no 360 from rounding.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    float result = static_cast<float>(wrapped) + 0.0f;
    if (result >= 360.0f) result = 0.0f;
    return result;
}

// Rotation matrix with the given orthonormal columns (right, up, forward) to a quaternion.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    const float m00 = r.x, m10 = r.y, m20 = r.z;
    const float m01 = u.x, m11 = u.y, m21 = u.z;
    const float m02 = f.x, m12 = f.y, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Divide by the largest of the four candidates so the square root never nears zero.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    // Half angles in double: the float result then sits on the nearest representable rotation,
    // which keeps Euler -> eulerAngles round trips tight.
    const double hx = degrees.x * kDegToRadD * 0.5;
    const double hy = degrees.y * kDegToRadD * 0.5;
    const double hz = degrees.z * kDegToRadD * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // qY * qX * qZ, expanded.
    double x = cy * sx * cz + sy * cx * sz;
    double y = sy * cx * cz - cy * sx * sz;
    double z = cy * cx * sz - sy * sx * cz;
    double w = cy * cx * cz + sy * sx * sz;
    if (w < 0.0) {
        x = -x;
        y = -y;
        z = -z;
        w = -w;
    }
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    const double norm = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (norm == 0.0 || !std::isfinite(norm)) return Vector3::zero();
    qx /= norm;
    qy /= norm;
    qz /= norm;
    qw /= norm;
    // Entries of R = Ry * Rx * Rz that separate the three angles.
    const double r02 = 2.0 * (qx * qz + qy * qw);
    const double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double r10 = 2.0 * (qx * qy + qz * qw);
    const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double r12 = 2.0 * (qy * qz - qx * qw);
    const double sinPitch = -r12;
    const double cosPitch = std::sqrt(r02 * r02 + r22 * r22);
    double pitch, yaw, roll;
    if (cosPitch > kGimbalCos) {
        pitch = std::atan2(sinPitch, cosPitch);
        yaw = std::atan2(r02, r22);
        roll = std::atan2(r10, r11);
    } else {
        const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double r20 = 2.0 * (qx * qz - qy * qw);
        pitch = sinPitch > 0.0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
        yaw = std::atan2(-r20, r00);
        roll = 0.0;
    }
    return {WrapDegrees(pitch * kRadToDegD), WrapDegrees(yaw * kRadToDegD), WrapDegrees(roll * kRadToDegD)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    const double half = degrees * kDegToRadD * 0.5;
    const auto s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    degrees = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
    axis = s > 1e-7f ? Vector3(q.x / s, q.y / s, q.z / s) : Vector3::right();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(upwards, f);
    // Looking along up itself: tilt forward straight onto the direction instead.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
    r.Normalize();
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-7f) return identity();
    if (d <= -1.0f + 1e-6f) {
        // A half turn about an axis square to a, preferring a yaw so forward -> back turns about up.
        Vector3 axis = Vector3::up() - a * Vector3::Dot(Vector3::up(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::right() - a * Vector3::Dot(Vector3::right(), a);
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    const float s = std::sqrt((1.0f + d) * 2.0f);
    return Normalize({c.x / s, c.y / s, c.z / s, s * 0.5f});
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float n = Dot(q, q);
    if (n == 0.0f) return q;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float m = std::sqrt(Dot(q, q));
    if (m < 1e-20f || !std::isfinite(m)) return identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Close rotations: the arc is straight enough, and sin(theta) would be near zero.
    constexpr float kNearlyParallel = 0.9995f;
    if (d > kNearlyParallel) return LerpUnclamped(a, b, t);
    const float theta0 = std::acos(Mathf::Min(d, 1.0f));
    const float theta = theta0 * t;
    const float sin0 = std::sin(theta0);
    const float s1 = std::sin(theta) / sin0;
    const float s0 = std::cos(theta) - d * s1;
    return Normalize({s0 * a.x + s1 * b.x, s0 * a.y + s1 * b.y, s0 * a.z + s1 * b.z, s0 * a.w + s1 * b.w});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize(
        {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The angle of the relative rotation; atan2 stays precise for tiny angles where acos does not.
    const Quaternion r = Inverse(Normalize(a)) * Normalize(b);
    const float s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    return 2.0f * std::atan2(s, std::fabs(r.w)) * Mathf::Rad2Deg;
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine

#pragma once
// A 4x4 float matrix, column-major like OpenGL and glm: element (row, col) is m[col * 4 + row],
// and a point is transformed as M * (x, y, z, 1).
#include <iosfwd>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {};

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }

    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    constexpr Vector4 GetColumn(int col) const {
        return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
    }
    constexpr Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    constexpr void SetColumn(int col, Vector4 v) {
        for (int row = 0; row < 4; ++row) (*this)(row, col) = v[row];
    }
    constexpr void SetRow(int row, Vector4 v) {
        for (int col = 0; col < 4; ++col) (*this)(row, col) = v[col];
    }

    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 position) {
        return TRS(position, Quaternion::identity(), Vector3::one());
    }
    static Matrix4x4 Rotate(Quaternion rotation) { return TRS(Vector3::zero(), rotation, Vector3::one()); }
    static Matrix4x4 Scale(Vector3 scale) { return TRS(Vector3::zero(), Quaternion::identity(), scale); }
    // OpenGL clip matrices (depth -1..1) for a view space looking down -Z, as a camera needs
    // after flipping our +Z-forward frame.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);

    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const { return *this == identity(); }

    // With the projective divide by w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine only: ignores the bottom row, as for a TRS matrix.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // The rotation of a TRS matrix (scale divided out).
    Quaternion rotation() const;
    // Column lengths: exact for TRS matrices without shear.
    Vector3 lossyScale() const;

    constexpr bool operator==(const Matrix4x4&) const = default;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);

std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix);

}  // namespace engine

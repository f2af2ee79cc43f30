/*
 * Builds, combines and takes apart transforms. TRS and the products are computed by hand, while
 * projections, determinant, transpose and inverse are handed to glm and copied back. The rotation
 * and scale getters read the columns that TRS wrote, so they recover its inputs only for matrices
 * of that shape.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <ostream>

namespace engine {
namespace {

// Both layouts are column-major, so the conversion is a plain copy.
glm::mat4 ToGlm(const Matrix4x4& matrix) { return glm::make_mat4(matrix.m); }

Matrix4x4 FromGlm(const glm::mat4& matrix) {
    Matrix4x4 out;
    std::memcpy(out.m, glm::value_ptr(matrix), sizeof(out.m));
    return out;
}

}  // namespace

// The formulas need a unit quaternion, hence the normalising; a zero one becomes identity. Scaling
// whole columns gives R * S. A 90 degree yaw, q = (0, 0.707, 0, 0.707), has yy = wy = 0.5, so
// column 2 is (1, 0, 0) and forward turns to +X.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Quaternion q = Quaternion::Normalize(rotation);
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r.SetColumn(0, Vector4(1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f) * scale.x);
    r.SetColumn(1, Vector4(2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f) * scale.y);
    r.SetColumn(2, Vector4(2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f) * scale.z);
    r.SetColumn(3, Vector4(position, 1.0f));
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    return FromGlm(glm::ortho(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    return FromGlm(glm::perspective(glm::radians(fovDegrees), aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::inverse() const {
    // A singular matrix has no inverse; zero makes that visible instead of spreading NaNs.
    if (determinant() == 0.0f) return zero();
    return FromGlm(glm::inverse(ToGlm(*this)));
}

Matrix4x4 Matrix4x4::transpose() const { return FromGlm(glm::transpose(ToGlm(*this))); }

float Matrix4x4::determinant() const { return glm::determinant(ToGlm(*this)); }

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4(p, 1.0f);
    // With w at 0 there is nothing to divide by, so x, y and z pass through unchanged.
    const float w = r.w != 0.0f ? 1.0f / r.w : 1.0f;
    return {r.x * w, r.y * w, r.z * w};
}

// LookRotation rebuilds right from forward and up, so column 0 is not read and a mirrored X scale
// leaves no trace.
Quaternion Matrix4x4::rotation() const {
    return Quaternion::LookRotation(static_cast<Vector3>(GetColumn(2)), static_cast<Vector3>(GetColumn(1)));
}

Vector3 Matrix4x4::lossyScale() const {
    // Lengths drop the sign: a scale of -2 reads back as 2.
    return {static_cast<Vector3>(GetColumn(0)).magnitude(), static_cast<Vector3>(GetColumn(1)).magnitude(),
            static_cast<Vector3>(GetColumn(2)).magnitude()};
}

// In the product, b acts on a point first, then a.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix) {
    // Goes row by row despite the column storage, so a translation shows in the last column.
    for (int row = 0; row < 4; ++row) {
        out << (row == 0 ? "[" : " ");
        for (int col = 0; col < 4; ++col) out << matrix(row, col) << (col < 3 ? "\t" : "");
        out << (row == 3 ? "]" : "\n");
    }
    return out;
}

}  // namespace engine

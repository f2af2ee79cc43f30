#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/render/RenderStep.h"
#include "platform/render/RenderTexture.h"

namespace engine {

namespace {

// Keeps a point in the camera's plane from dividing by zero.
constexpr float kMinClipW = 1e-7f;

Vector3 Unproject(const Matrix4x4& inverseProjection, float x, float y, float z) {
    const Vector4 p = inverseProjection * Vector4(x, y, z, 1.0f);
    return Vector3(p.x, p.y, p.z) / p.w;
}

}  // namespace

Camera::Camera() {
    detail::EnsureRenderStep();
    detail::EnsureRenderRegistry();
}

Camera::Size Camera::TargetSize() const {
    if (_targetTexture) return {static_cast<float>(_targetTexture->width()), static_cast<float>(_targetTexture->height())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Camera::pixelRect() const {
    const Size size = TargetSize();
    const float x0 = Mathf::Clamp01(_rect.xMin()), x1 = Mathf::Clamp01(_rect.xMax());
    const float y0 = Mathf::Clamp01(_rect.yMin()), y1 = Mathf::Clamp01(_rect.yMax());
    return Rect::MinMaxRect(x0 * size.width, y0 * size.height, std::max(x0, x1) * size.width,
                            std::max(y0, y1) * size.height);
}

void Camera::SetPixelRect(Rect pixels) {
    const Size size = TargetSize();
    _rect = Rect(pixels.x / size.width, pixels.y / size.height, pixels.width / size.width, pixels.height / size.height);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (_aspect) return *_aspect;
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Our frame looks down +Z; the drawing convention down -Z. The camera's scale plays no part.
    const Transform& t = transform();
    const Matrix4x4 cameraToWorld = Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one());
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * cameraToWorld.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (_projection) return *_projection;
    const float a = aspect();
    if (_orthographic) {
        const float h = _orthographicSize, w = _orthographicSize * a;
        return Matrix4x4::Ortho(-w, w, -h, h, _nearClipPlane, _farClipPlane);
    }
    return Matrix4x4::Perspective(_fieldOfView, a, _nearClipPlane, _farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Matrix4x4 view = worldToCameraMatrix();
    const Vector3 local = view.MultiplyPoint3x4(position);
    const Vector4 clip = projectionMatrix() * Vector4(local, 1.0f);
    float w = clip.w;
    if (std::abs(w) < kMinClipW) w = std::copysign(kMinClipW, w);
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -local.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 p) const {
    const Rect r = pixelRect();
    return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
    const Rect r = pixelRect();
    return {r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f, p.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

void Camera::ViewportLine(Vector3 viewport, Vector3& nearPoint, Vector3& farPoint) const {
    const Matrix4x4 inverse = projectionMatrix().inverse();
    const float x = viewport.x * 2.0f - 1.0f, y = viewport.y * 2.0f - 1.0f;
    nearPoint = Unproject(inverse, x, y, -1.0f);
    farPoint = Unproject(inverse, x, y, 1.0f);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    // Points of one viewport position lie on a line in camera space (through the eye, or parallel
    // to the view for an orthographic camera); take the one at the asked distance.
    Vector3 nearPoint, farPoint;
    ViewportLine(position, nearPoint, farPoint);
    const float span = farPoint.z - nearPoint.z;
    const float t = span != 0.0f ? (-position.z - nearPoint.z) / span : 0.0f;
    const Vector3 local = Vector3::LerpUnclamped(nearPoint, farPoint, t);
    return cameraToWorldMatrix().MultiplyPoint3x4(local);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    Vector3 nearPoint, farPoint;
    ViewportLine(position, nearPoint, farPoint);
    const Matrix4x4 toWorld = cameraToWorldMatrix();
    const Vector3 origin = toWorld.MultiplyPoint3x4(nearPoint);
    return Ray(origin, toWorld.MultiplyPoint3x4(farPoint) - origin);
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

void Camera::Render() { detail::RenderStep::RenderCamera(*this); }

Camera* Camera::main() { return detail::RenderStep::MainCamera(kMainCameraTag); }

std::vector<Camera*> Camera::allCameras() { return detail::RenderStep::DrawingCameras(); }

}  // namespace engine

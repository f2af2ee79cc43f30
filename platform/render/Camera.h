#pragma once
// A view of the world: projection, viewport and the screen <-> world conversions. Screen points are
// pixels with the origin at the bottom left; viewport points run 0..1 over the camera's rect; the z
// of a screen or viewport point is the distance in front of the camera along its forward.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    // An enable flag only: the world never calls it back.
    bool receivesCallbacks() const final { return false; }
    static constexpr float kDefaultFieldOfView = 60.0f;
    static constexpr float kDefaultNearClipPlane = 0.3f;
    static constexpr float kDefaultFarClipPlane = 1000.0f;
    static constexpr float kDefaultOrthographicSize = 5.0f;
    // The stock blue; its alpha is nearly zero, which only an opaque screen hides.
    static constexpr Color kDefaultBackgroundColor = {49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 5.0f / 255.0f};

    Camera();
    Camera(const Camera& other) = default;

    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the view's height in world units.
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Vertical, in degrees.
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float farClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }

    // Width over height of the pixel rect, unless set.
    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }

    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    // Lower depth draws first.
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    uint32_t cullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }

    // Normalised viewport rect on the screen (or target); pixelRect is it in pixels, clamped to it.
    Rect rect() const { return _rect; }
    void SetRect(Rect rect) { _rect = rect; }
    Rect pixelRect() const;
    void SetPixelRect(Rect pixels);
    int pixelWidth() const;
    int pixelHeight() const;

    // Drawn into this texture instead of the screen; its size then sets the pixel rect.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }

    // World to camera space in the drawing convention: the camera looks down -Z there.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    // OpenGL clip matrix from the settings above, unless one was set.
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { _projection = matrix; }
    void ResetProjectionMatrix() { _projection.reset(); }

    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // From the near plane through the point.
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ViewportPointToRay(Vector3 position) const;

    // Draws this camera now, over the current picture of its target.
    void Render();

    // The first enabled camera tagged "MainCamera" on an active object; null when there is none.
    static Camera* main();
    // Enabled cameras on active objects, in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    static constexpr const char* kMainCameraTag = "MainCamera";

private:
    struct Size {
        float width;
        float height;
    };
    Size TargetSize() const;
    // The camera-space points where the line through a viewport point meets the near and far planes.
    void ViewportLine(Vector3 viewport, Vector3& nearPoint, Vector3& farPoint) const;

    bool _orthographic = false;
    float _orthographicSize = kDefaultOrthographicSize;
    float _fieldOfView = kDefaultFieldOfView;
    float _nearClipPlane = kDefaultNearClipPlane;
    float _farClipPlane = kDefaultFarClipPlane;
    std::optional<float> _aspect;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor = kDefaultBackgroundColor;
    float _depth = 0.0f;
    uint32_t _cullingMask = LayerMask::kEverything;
    Rect _rect = {0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> _targetTexture;
    std::optional<Matrix4x4> _projection;
};

}  // namespace engine

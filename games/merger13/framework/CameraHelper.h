/*
 * Caches one camera's full and half extents in static fields that the getters return without
 * asking the camera. A later change of its size or aspect shows up only after SetMainCam runs
 * again.
 */
#pragma once
// The main camera's size in world units, measured once per game scene for the controllers.
#include "platform/core/Object.h"
#include "platform/render/Camera.h"

namespace skorvel::merger13 {

class CameraHelper {
public:
    static engine::Camera* MainCam() { return _mainCam.Get(); }
    static void SetMainCam(engine::Camera* camera);
    static float MainCamHeight() { return _mainCamHeight; }
    static float MainCamHalfHeight() { return _mainCamHalfHeight; }
    static float MainCamWidth() { return _mainCamWidth; }
    static float MainCamHalfWidth() { return _mainCamHalfWidth; }
    // Each size setter writes its own field alone, so a new height needs its half set as well.
    static void SetMainCamHeight(float value) { _mainCamHeight = value; }
    static void SetMainCamHalfHeight(float value) { _mainCamHalfHeight = value; }
    static void SetMainCamWidth(float value) { _mainCamWidth = value; }
    static void SetMainCamHalfWidth(float value) { _mainCamHalfWidth = value; }

    // These two measure the given camera directly and leave the cached sizes untouched.
    static float GetCamHeight(const engine::Camera& camera) { return 2.0f * camera.orthographicSize(); }
    static float GetCamWidth(const engine::Camera& camera) {
        return 2.0f * camera.orthographicSize() * camera.aspect();
    }

private:
    static engine::Ref<engine::Camera> _mainCam;
    static float _mainCamHeight, _mainCamHalfHeight, _mainCamWidth, _mainCamHalfWidth;
};

}  // namespace skorvel::merger13

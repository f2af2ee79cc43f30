/*
 * Holds the shared camera measurements and fills them from an orthographic camera, whose size is
 * half its visible height.
 */
#include "games/merger13/framework/CameraHelper.h"

#include "platform/core/StaticState.h"

namespace skorvel::merger13 {

engine::Ref<engine::Camera> CameraHelper::_mainCam;
float CameraHelper::_mainCamHeight = 0.0f;
float CameraHelper::_mainCamHalfHeight = 0.0f;
float CameraHelper::_mainCamWidth = 0.0f;
float CameraHelper::_mainCamHalfWidth = 0.0f;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    // Passing null only drops the camera and returns early, so the four sizes have to be zeroed
    // one by one.
    CameraHelper::SetMainCam(nullptr);
    CameraHelper::SetMainCamHeight(0.0f);
    CameraHelper::SetMainCamHalfHeight(0.0f);
    CameraHelper::SetMainCamWidth(0.0f);
    CameraHelper::SetMainCamHalfWidth(0.0f);
});
}  // namespace

void CameraHelper::SetMainCam(engine::Camera* camera) {
    _mainCam = camera;
    if (!camera) return;
    // Size 5 with aspect 0.5 gives half height 5, height 10, half width 2.5 and width 5.
    _mainCamHalfHeight = camera->orthographicSize();
    _mainCamHeight = 2.0f * _mainCamHalfHeight;
    _mainCamHalfWidth = camera->orthographicSize() * camera->aspect();
    _mainCamWidth = 2.0f * _mainCamHalfWidth;
}

}  // namespace skorvel::merger13

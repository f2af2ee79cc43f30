/*
 * Fits the view to the screen at start, then lets a rigidbody velocity carry the camera upwards.
 * SetCamera places the camera, sizes the view and measures its lower and upper edges with
 * raycasts. GameManager sets the speed when a run starts and calls resetCamera between runs, while
 * CustomMotion reads mostTop to decide when an obstacle wakes.
 */
#include "games/skorvel/CameraController.h"

#include "games/skorvel/GameManager.h"
#include "games/skorvel/SaveLoadManager.h"
#include "games/skorvel/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Camera.h"

namespace skorvel::game {

using engine::Vector3;

void CameraController::Start() { SetCamera(); }

void CameraController::Update() {
    // The local position is relative to the parent, so whatever moved the limit since the last
    // frame is undone here.
    if (bottomLimit) bottomLimit->SetLocalPosition(mostBottomLocal);
}

void CameraController::SetCamera() {
    initPos = SaveLoadManager::hasNoAds() ? kInitPosNoAds : kInitPos;
    transform().SetPosition(initPos);
    if (!mainCam) return;
    // Orthographic size is half the view's height, hence the 0.5: a 1080 x 1920 screen gives 1920
    // / 1080 * 7.5 * 0.5, about 6.67.
    mainCam->SetOrthographicSize(static_cast<float>(engine::Screen::height()) /
                                 static_cast<float>(engine::Screen::width()) * kViewWidth * 0.5f);
    const float w = static_cast<float>(mainCam->pixelWidth());
    const float h = static_cast<float>(mainCam->pixelHeight());
    engine::RaycastHit hit;
    // The rays depend on the position and size set above. A ray that hits nothing leaves the
    // earlier value in place.
    if (engine::Physics::Raycast(mainCam->ScreenPointToRay({w / 2.0f, 0.0f, 0.0f}), hit)) mostBottom = hit.point;
    if (engine::Physics::Raycast(mainCam->ScreenPointToRay({w / 2.0f, h, 0.0f}), hit)) mostTop = hit.point.y + kTopMargin;
    if (GameManager::instance && GameManager::instance->uiManager)
        GameManager::instance->uiManager->setWelcomeTextHeight(mainCam->orthographicSize() - 2.0f);
    if (bottomLimit) {
        bottomLimit->SetPosition(mostBottom + Vector3(0.0f, kBottomLimitLift, 0.0f));
        mostBottomLocal = bottomLimit->localPosition();
    }
}

void CameraController::setSpeed(float f) {
    // With a fixed step of 0.02 s, f = 1 gives 108 * 0.02 = 2.16 units per second upwards.
    if (rigid) rigid->SetVelocity({0.0f, speed * f * engine::Time::fixedDeltaTime(), 0.0f});
}

void CameraController::resetCamera() {
    setSpeed(0.0f);
    transform().SetPosition(initPos);
    if (rigid) rigid->SetVelocity(Vector3::zero());
}

void CameraController::SetCameraAfterPurchase() {
    initPos = kInitPosNoAds;
    // During a run the camera is left where it is; the new start position then takes effect at the
    // next resetCamera.
    if (!GameManager::isRunning) transform().SetPosition(initPos);
}

}  // namespace skorvel::game

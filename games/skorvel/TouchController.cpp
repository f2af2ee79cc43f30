/*
 * Steers the ball by adding a velocity change each physics step. A press only records the pointer;
 * holding adds the drag and a share of the camera's velocity, less damping; after release, a ball
 * rising no faster than the camera is still pulled along.
 */
#include "games/skorvel/TouchController.h"

#include "games/skorvel/CameraController.h"
#include "games/skorvel/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Rigidbody.h"

namespace skorvel::game {

using engine::Input;
using engine::Vector3;

void TouchController::FixedUpdate() {
    if (inHole || !rb) return;
    // The first finger drives mouse button 0, so this reads the primary pointer either way.
    const bool down = Input::GetMouseButtonDown(0);
    const bool held = Input::GetMouseButton(0);
    const Vector3 pointer = Input::mousePosition();
    const GameManager* gm = GameManager::instance.Get();
    const Vector3 vCamera = gm && gm->cameraController && gm->cameraController->rigid
                                ? gm->cameraController->rigid->velocity()
                                : Vector3::zero();
    const Vector3 vBall = rb->velocity();
    if (down) {
        lastMousePos = pointer;
        return;
    }
    if (held) {
        Vector3 delta = lastMousePos - pointer;
        // Stored even before the run starts, so earlier finger movement can't add up into one big
        // first push.
        lastMousePos = pointer;
        if (!GameManager::isRunning) return;
        delta = Vector3::ClampMagnitude(delta, clampDelta);
        // Delta points from the new position to the old, so subtracting it pushes along the drag.
        // With a still finger, camera speed 4.2 adds 1 per step, balanced by damping at ball speed
        // 5.
        rb->AddForce(vCamera / kCameraPull - delta * sensitivity - vBall / kDamping, engine::ForceMode::VelocityChange);
        return;
    }
    if (vBall.y > vCamera.y) return;
    const Vector3 blend = vBall + (vCamera - vBall) * kReleasedBlend;
    rb->AddForce(blend / kCameraPull - vBall / kDamping, engine::ForceMode::VelocityChange);
}

void TouchController::SetActive(bool isActive) {
    if (!isActive) return;
    inHole = false;
    transform().SetLocalPosition(Vector3::zero());
    if (rb) rb->SetVelocity(Vector3::zero());
}

}  // namespace skorvel::game

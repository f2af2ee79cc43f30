/*
 * Puts the camera at its zoomed position and, on StartMovement, glides it to finalPos before play
 * begins. The game start hangs on the end of that tween, so a glide that does not complete does
 * not start the game.
 */
#include "games/fireball/CameraManager.h"

#include "games/fireball/FireBallGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace skorvel::fireball {

engine::Ref<CameraManager> CameraManager::instance;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { CameraManager::instance = nullptr; });
}

void CameraManager::Awake() {
    if (!instance) instance = this;
    transform().SetLocalPosition(zoomedPos);
}

void CameraManager::AssignZoomedPos() { transform().SetLocalPosition(zoomedPos); }

void CameraManager::StartMovement() {
    isMovementComplete = false;
    engine::Ref<CameraManager> self = this;
    engine::LocalMoveTween(transform(), finalPos, kGlideTime).SetEase(engine::Ease::OutSine).OnComplete([self] {
        if (!self) return;
        // Set before the game is started, so code run by StartGameFromMenu already sees the glide
        // as finished.
        self->isMovementComplete = true;
        if (FireBallGameManager::instance) FireBallGameManager::instance->StartGameFromMenu();
    });
}

}  // namespace skorvel::fireball

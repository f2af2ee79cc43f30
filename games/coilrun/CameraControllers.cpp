/*
 * Fits the camera's view to a fixed track width and glides it after the head's height. The first
 * load measures how far the camera sits above the head, later loads put it back at its starting
 * place, and the late update keeps that distance. The head comes from BallManager, so the snake
 * must have set it before the first load here.
 */
#include "games/coilrun/CameraControllers.h"

#include "games/coilrun/BallSnake.h"
#include "games/coilrun/framework/SingletonSlot.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace skorvel::coilrun {

void CameraAdaptSizeToKeepSameWidth::LateUpdate() {
    engine::Camera* camera = cameraComponent.Get();
    const int w = engine::Screen::width();
    if (!camera || w == 0) return;
    // Orthographic size is half the view's height, so half the width is scaled by height over
    // width. A width of 10.8 on a 1080 by 1920 screen gives 5.4 * 1920 / 1080 = 9.6.
    camera->SetOrthographicSize(width * 0.5f * static_cast<float>(engine::Screen::height()) / static_cast<float>(w));
}

void CameraFollowController::OnLoadGame() {
    if (FirstLevelStart()) {
        // The head is placed already: the snake joins the game before the camera.
        const BallManager* balls = BallManager::Instance();
        const Ball* head = balls ? balls->MainBall() : nullptr;
        offset = transform().position().y - (head ? head->transform().position().y : 0.0f);
        initialPosition = transform().position();
        return;
    }
    transform().SetPosition(initialPosition);
    // Speed left from the previous run would otherwise push the camera away from its restored
    // place.
    currentVelocity = 0.0f;
}

void CameraFollowController::LateUpdate() {
    const BallManager* balls = BallManager::Instance();
    const Ball* head = balls ? balls->MainBall() : nullptr;
    if (!head) return;
    engine::Vector3 position = transform().position();
    // Smoothing runs on the head's scale, without the offset. With offset 3, a camera at 5 counts
    // as 2; a head at 4 draws it on until the camera rests at 7.
    const float followed = position.y - offset;
    const float y = engine::Mathf::SmoothDamp(followed, head->transform().position().y, currentVelocity, smoothTime,
                                              engine::Mathf::Infinity, engine::Time::deltaTime());
    position.y = y + offset;
    transform().SetPosition(position);
}

}  // namespace skorvel::coilrun

namespace skorvel::coilrun::Template {

engine::Ref<SingletonTemplate> SingletonTemplate::instance;
engine::Ref<SingletonTemplate_ExecuteInEditMode> SingletonTemplate_ExecuteInEditMode::instance;

void SingletonTemplate::Awake() { oru::ClaimInstance(instance, this); }
void SingletonTemplate::OnDestroy() { oru::ReleaseInstance(instance, this); }
void SingletonTemplate_ExecuteInEditMode::Awake() { oru::ClaimInstance(instance, this); }
void SingletonTemplate_ExecuteInEditMode::OnDestroy() { oru::ReleaseInstance(instance, this); }

void HUDFps::Awake() {
    if (!engine::Application::isEditor()) engine::Object::Destroy(&gameObject());
}

void HUDFps::Update() {
    if (!engine::Application::isEditor()) return;
    if (engine::Text* text = GetComponent<engine::Text>()) text->SetText("");
}

}  // namespace skorvel::coilrun::Template

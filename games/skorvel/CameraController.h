#pragma once
// The camera's body: fits the orthographic view to the screen, keeps the bottom limit at the lower
// edge of the view and rises at the speed the game loop sets.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
class Rigidbody;
class Transform;
}  // namespace engine

namespace skorvel::game {

class CameraController : public engine::Behaviour {
public:
    static constexpr float speed = 108.0f;
    static constexpr engine::Vector3 kInitPos{0.0f, -6.5f, -9.4f};
    static constexpr engine::Vector3 kInitPosNoAds{0.0f, -5.4f, -9.4f};
    // The view is 7.5 world units wide on every screen.
    static constexpr float kViewWidth = 7.5f;
    static constexpr float kTopMargin = 6.5f;
    static constexpr float kBottomLimitLift = 0.07f;

    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Transform> bottomLimit;
    engine::Vector3 initPos = kInitPos;
    engine::Vector3 mostBottom;
    engine::Vector3 mostBottomLocal;
    float mostTop = 0.0f;

    void Start() override;
    void Update() override;

    void SetCamera();
    void setSpeed(float f);
    void resetCamera();
    void SetCameraAfterPurchase();
};

}  // namespace skorvel::game

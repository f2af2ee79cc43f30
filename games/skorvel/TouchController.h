#pragma once
// Turns the finger's movement into the ball's velocity, each physics step; it also pulls the ball
// along with the rising camera.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace engine {
class Rigidbody;
}

namespace skorvel::game {

class TouchController : public engine::Behaviour {
public:
    static constexpr float kCameraPull = 4.2f;
    static constexpr float kDamping = 5.0f;
    static constexpr float kReleasedBlend = 0.2f;

    float sensitivity = 0.12f;
    float clampDelta = 42.0f;
    bool inHole = false;
    engine::Ref<engine::Rigidbody> rb;
    engine::Vector3 lastMousePos;

    void FixedUpdate() override;
    void SetActive(bool isActive);
};

}  // namespace skorvel::game

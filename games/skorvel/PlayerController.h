/*
 * Declares the ball component, which keeps the ball, its broken copy and its drop routine
 * together. setActive(true) is the way back from either end, but it does not stop a running drop,
 * so stopDropAnimation has to come first or the next step shrinks the ball again.
 */
#pragma once
// The ball: its colour, the fatal contact with an "Enemy", and its two ends (fracture, drop).
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/routine/RoutineHandle.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace skorvel::game {

class TouchController;

class PlayerController : public engine::Behaviour {
public:
    static constexpr float kWholeMass = 1000.0f;
    // Both the scale lost per step and the threshold that ends the shrinking.
    static constexpr float kDropStep = 0.02f;
    static constexpr float kDropWait = 0.1f;

    engine::Ref<TouchController> touchController;
    std::shared_ptr<engine::Material> glowMaterial;
    engine::Ref<engine::GameObject> fracturedBallPref;
    engine::Ref<engine::GameObject> ballShellPref;
    // The instance spawned by fractureAnimation, kept until setActive(true) destroys it.
    engine::Ref<engine::GameObject> fracturedBall;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::MeshRenderer> ballRenderer;

    void OnCollisionEnter(const engine::Collision& collision) override;

    void setActive(bool isActive);
    void setColorAndShape(engine::Color color, int i);
    void fractureAnimation();
    engine::Routine dropAnimation();
    void startDropAnimation();
    void stopDropAnimation();

private:
    engine::RoutineHandle _drop;
};

}  // namespace skorvel::game

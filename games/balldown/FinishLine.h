#pragma once
// The platform below the last ring: the ball landing on it wins the level, once per tower. A ball
// arriving in fire mode passes into it as a trigger, loses fire mode and lands on the next contact.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class Collider;
class Collision;
}  // namespace engine

namespace skorvel::balldown {

class FinishLine : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_prefParts;  // scene data: the finish burst

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace skorvel::balldown

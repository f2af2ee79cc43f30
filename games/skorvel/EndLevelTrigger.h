#pragma once
// The finish line: the ball crossing it wins the level.
#include "platform/core/Component.h"

namespace skorvel::game {

class EndLevelTrigger : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace skorvel::game

#pragma once
// The zone under the bottom edge of the view: entering it takes the steering away, leaving it ends
// the run.
#include "platform/core/Component.h"

namespace skorvel::game {

class BorderTrigger : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace skorvel::game

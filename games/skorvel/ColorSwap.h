#pragma once
// The colour-swap gate: the ball passing it takes the colour of the section above, and every
// object already passed flips "Friend" and "Enemy"; an obstacle drifting through is recoloured.
#include "platform/core/Component.h"

namespace skorvel::game {

class ColorSwap : public engine::Behaviour {
public:
    int color = 0;
    bool isUsedByPlayer = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace skorvel::game

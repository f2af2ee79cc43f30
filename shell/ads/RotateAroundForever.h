#pragma once
// A spinning decoration: one turn about z every 5 s, for ever.
#include "platform/core/Component.h"

namespace skorvel {

class RotateAroundForever : public engine::Behaviour {
public:
    static constexpr float kTurnSeconds = 5.0f;
    void Start() override;
};

}  // namespace skorvel

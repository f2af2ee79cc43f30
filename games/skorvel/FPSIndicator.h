#pragma once
// The admin frame-time readout at the top left of the screen.
#include <string>

#include "platform/core/Component.h"

namespace skorvel::game {

class FPSIndicator : public engine::Behaviour {
public:
    static constexpr float kSmoothing = 0.1f;

    float deltaTime = 0.0f;

    void Update() override;
    void OnGUI() override;

    std::string text() const;
};

}  // namespace skorvel::game

#pragma once
// The shell the ball sheds at a colour-swap gate, fading out over a second and a half.
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace engine {
class Material;
}

namespace skorvel::game {

class ShellFadeOut : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 1.5f;
    static constexpr float kGoneAlpha = 0.05f;

    std::shared_ptr<engine::Material> fractureMat;
    engine::Color color;
    float alpha = 1.0f;

    void Update() override;
};

}  // namespace skorvel::game

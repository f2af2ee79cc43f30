#pragma once
// A full-screen flash that fades from a colour (black unless told) to clear in a second.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/tween/Tween.h"

namespace engine {
class Image;
}

namespace skorvel::fireball {

class BlinkEffect : public engine::Behaviour {
public:
    static engine::Ref<BlinkEffect> instance;
    static constexpr float kFadeTime = 1.0f;

    engine::Ref<engine::Image> BG;

    void Awake() override;
    void ActivateBlinkEffect();
    void ActivateBlinkEffect(engine::Color color);

private:
    engine::Tween _fade;
};

}  // namespace skorvel::fireball

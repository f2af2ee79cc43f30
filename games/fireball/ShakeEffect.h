#pragma once
// A camera shake around the camera's local position: a strength that falls off over time, each
// frame a random offset inside a sphere of the preset's radius.
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace skorvel::fireball {

class ShakeEffect : public engine::Behaviour {
public:
    float shake = 0.0f;
    float shakeDefaultValue = 1.0f;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;
    engine::Vector3 originalPos;
    bool canShake = false;

    void EnableLiteShake();
    void EnableShake_Small();
    void ShakeForSomeTime();
    void Update() override;

private:
    void Begin(float amount, float decrease);
};

}  // namespace skorvel::fireball

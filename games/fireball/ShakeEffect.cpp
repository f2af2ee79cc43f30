/*
 * Shakes an object by moving its local position at random around a rest point. The public methods
 * only choose numbers for Begin, which records the rest point and arms the shake; Update then does
 * the moving until the time is used up.
 */
#include "games/fireball/ShakeEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace skorvel::fireball {

// Each preset's strength starts at 1 and falls by decreaseFactor a second, so the shake lasts
// 1 / decreaseFactor seconds.
void ShakeEffect::EnableLiteShake() { Begin(0.08f, 5.0f); }
void ShakeEffect::EnableShake_Small() { Begin(5.0f, 5.0f); }
void ShakeEffect::ShakeForSomeTime() { Begin(0.08f, 1.0f); }

void ShakeEffect::Begin(float amount, float decrease) {
    originalPos = transform().localPosition();
    shakeAmount = amount;
    decreaseFactor = decrease;
    shake = shakeDefaultValue;
    canShake = true;
}

void ShakeEffect::Update() {
    if (!canShake) return;
    if (shake > 0.0f) {
        // The remaining strength does not scale the offset: the radius stays at shakeAmount until
        // the end.
        transform().SetLocalPosition(originalPos + engine::Random::insideUnitSphere() * shakeAmount);
        shake -= engine::Time::deltaTime() * decreaseFactor;
    } else {
        shake = 0.0f;
        // Puts the object back exactly where Begin found it.
        transform().SetLocalPosition(originalPos);
        canShake = false;
    }
}

}  // namespace skorvel::fireball

#pragma once
// Tween shortcuts for sprite renderers. Each targets the renderer it animates, so it dies with it
// and Tweens::Kill(&renderer) (or its GameObject) ends it.
#include "platform/math/Color.h"
#include "platform/tween/Tween.h"

namespace engine {

class SpriteRenderer;

Tween FadeTween(SpriteRenderer& renderer, float endAlpha, float duration);
Tween ColorTween(SpriteRenderer& renderer, Color endValue, float duration);

}  // namespace engine

#include "platform/render/RenderTweens.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace engine {

// The setters run only while the target lives, so holding it by pointer is safe.
Tween FadeTween(SpriteRenderer& renderer, float endAlpha, float duration) {
    SpriteRenderer* r = &renderer;
    return Tweens::To([r] { return r->color().a; },
                      [r](float a) {
                          Color c = r->color();
                          c.a = a;
                          r->SetColor(c);
                      },
                      endAlpha, duration)
        .SetTarget(r);
}

Tween ColorTween(SpriteRenderer& renderer, Color endValue, float duration) {
    SpriteRenderer* r = &renderer;
    return Tweens::To([r] { return r->color(); }, [r](Color c) { r->SetColor(c); }, endValue, duration).SetTarget(r);
}

}  // namespace engine

/*
 * Builds tweens that read a component's value through its getter and write it back through its
 * setter. Nearly all hand two lambdas to Tweens::To and name the same component in SetTarget,
 * which is what lets the lambdas hold a bare pointer. The punch differs: its plugin remembers a
 * starting position and writes an offset from it on each step. Where snapping is offered, only the
 * written value is rounded.
 */
#include "platform/ui/UITweens.h"

#include <cmath>
#include <memory>

#include "platform/tween/TweenPlugin.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextMesh.h"

namespace engine {

namespace {

// std::round takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
float Snap(float v, bool snapping) { return snapping ? std::round(v) : v; }
Vector2 Snap(Vector2 v, bool snapping) { return {Snap(v.x, snapping), Snap(v.y, snapping)}; }

// The setters run only while the target lives, so holding it by pointer is safe.
template <class T>
Tween Alpha(T& target, float endAlpha, float duration) {
    T* t = &target;
    return Tweens::To([t] { return t->color().a; },
                      [t](float a) {
                          // The colour is read again at each write, so red, green and blue set by
                          // other code during the fade are kept and only alpha is replaced.
                          Color c = t->color();
                          c.a = a;
                          t->SetColor(c);
                      },
                      endAlpha, duration)
        .SetTarget(t);
}

// Writes all four channels, alpha included. When a fade runs on the same target, whichever of the
// two writes last in a frame decides the alpha.
template <class T>
Tween Tint(T& target, Color endValue, float duration) {
    T* t = &target;
    return Tweens::To([t] { return t->color(); }, [t](Color c) { t->SetColor(c); }, endValue, duration).SetTarget(t);
}

// Each Apply writes the start plus the wave's offset rather than adding to the current position,
// so steps do not pile up. Other moves of the anchored position are overwritten while the punch
// runs.
class AnchorPunchPlugin final : public detail::TweenPlugin {
public:
    AnchorPunchPlugin(RectTransform& rect, Vector2 punch, int vibrato, float elasticity, bool snapping)
        : _rect(rect), _punch(punch), _vibrato(vibrato), _elasticity(elasticity), _snapping(snapping) {}

    // Apply measures from _start, so this has to run before the first Apply.
    void Capture(bool) override {
        if (RectTransform* r = _rect.Get()) _start = r->anchoredPosition();
    }
    void Apply(float eased, int) override {
        RectTransform* r = _rect.Get();
        if (!r) return;
        // The end writes the captured start without snapping: a rect that began at 10.4 returns to
        // 10.4, not to 10, even if every step between was rounded.
        if (eased >= 1.0f) {
            r->SetAnchoredPosition(_start);
            return;
        }
        // The sum is rounded, not the offset: a start of 10.4 with an offset of 3.3 gives 13.7 and
        // is written as 14.
        r->SetAnchoredPosition(Snap(_start + _punch * detail::PunchWave(eased, _vibrato, _elasticity), _snapping));
    }

private:
    // A Ref rather than a bare pointer, since Capture and Apply test it for null before touching
    // the rect.
    Ref<RectTransform> _rect;
    Vector2 _punch;
    int _vibrato;
    float _elasticity;
    bool _snapping;
    Vector2 _start;
};

}  // namespace

Tween FadeTween(Graphic& graphic, float endAlpha, float duration) { return Alpha(graphic, endAlpha, duration); }
Tween ColorTween(Graphic& graphic, Color endValue, float duration) { return Tint(graphic, endValue, duration); }
Tween FadeTween(TextMesh& text, float endAlpha, float duration) { return Alpha(text, endAlpha, duration); }
Tween ColorTween(TextMesh& text, Color endValue, float duration) { return Tint(text, endValue, duration); }

// A group is faded through its own alpha instead of a colour, so the shared Alpha template does
// not fit it.
Tween FadeTween(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* g = &group;
    return Tweens::To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration).SetTarget(g);
}

Tween FillAmountTween(Image& image, float endValue, float duration) {
    Image* i = &image;
    return Tweens::To([i] { return i->fillAmount(); }, [i](float v) { i->SetFillAmount(v); }, endValue, duration)
        .SetTarget(i);
}

Tween AnchorPosTween(RectTransform& rect, Vector2 endValue, float duration, bool snapping) {
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->anchoredPosition(); },
                      [r, snapping](Vector2 v) { r->SetAnchoredPosition(Snap(v, snapping)); }, endValue, duration)
        .SetTarget(r);
}

// Only x is tweened and rounded; y is read afresh at each write. This lets it run beside
// AnchorPosYTween on the same rect, where a captured y would undo the other tween's work.
Tween AnchorPosXTween(RectTransform& rect, float endValue, float duration, bool snapping) {
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->anchoredPosition().x; },
                      [r, snapping](float x) { r->SetAnchoredPosition({Snap(x, snapping), r->anchoredPosition().y}); },
                      endValue, duration)
        .SetTarget(r);
}

Tween AnchorPosYTween(RectTransform& rect, float endValue, float duration, bool snapping) {
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->anchoredPosition().y; },
                      [r, snapping](float y) { r->SetAnchoredPosition({r->anchoredPosition().x, Snap(y, snapping)}); },
                      endValue, duration)
        .SetTarget(r);
}

// Drives both axes, so a width or height set elsewhere during the tween is overwritten.
Tween SizeDeltaTween(RectTransform& rect, Vector2 endValue, float duration, bool snapping) {
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->sizeDelta(); }, [r, snapping](Vector2 v) { r->SetSizeDelta(Snap(v, snapping)); },
                      endValue, duration)
        .SetTarget(r);
}

Tween PunchAnchorPosTween(RectTransform& rect, Vector2 punch, float duration, int vibrato, float elasticity,
                       bool snapping) {
    // Linear easing hands the plugin plain progress, so the wave keeps its own shape. Apply treats
    // 1 or more as the end, so an ease that overshoots would put the rect back at its start in the
    // middle of the punch.
    return detail::NewTween(std::make_unique<AnchorPunchPlugin>(rect, punch, vibrato, elasticity, snapping), duration)
        .SetTarget(&rect)
        .SetEase(Ease::Linear);
}

Tween NormalizedPosTween(ScrollRect& scroll, Vector2 endValue, float duration) {
    ScrollRect* s = &scroll;
    return Tweens::To([s] { return s->normalizedPosition(); }, [s](Vector2 v) { s->SetNormalizedPosition(v); },
                      endValue, duration)
        .SetTarget(s);
}

// Goes through the single-axis setter, so it can be paired with the vertical tween, each with its
// own duration.
Tween HorizontalNormalizedPosTween(ScrollRect& scroll, float endValue, float duration) {
    ScrollRect* s = &scroll;
    return Tweens::To([s] { return s->horizontalNormalizedPosition(); },
                      [s](float v) { s->SetHorizontalNormalizedPosition(v); }, endValue, duration)
        .SetTarget(s);
}

Tween VerticalNormalizedPosTween(ScrollRect& scroll, float endValue, float duration) {
    ScrollRect* s = &scroll;
    return Tweens::To([s] { return s->verticalNormalizedPosition(); },
                      [s](float v) { s->SetVerticalNormalizedPosition(v); }, endValue, duration)
        .SetTarget(s);
}

// Snapping here rounds to whole slider values, not pixels. A slider tweened from 0 to 1 with
// snapping stays at 0 and jumps to 1 once the value reaches 0.5.
Tween ValueTween(Slider& slider, float endValue, float duration, bool snapping) {
    Slider* s = &slider;
    return Tweens::To([s] { return s->value(); }, [s, snapping](float v) { s->SetValue(Snap(v, snapping)); }, endValue,
                      duration)
        .SetTarget(s);
}

}  // namespace engine

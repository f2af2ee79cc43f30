#pragma once
// Tween shortcuts for UI components. Each targets the component it animates, so it dies with it
// and Tweens::Kill(&component) (or its GameObject) ends it.
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class TextMesh;

Tween DOFade(Graphic& graphic, float endAlpha, float duration);
Tween DOColor(Graphic& graphic, Color endValue, float duration);
Tween DOFade(CanvasGroup& group, float endAlpha, float duration);
Tween DOFade(TextMesh& text, float endAlpha, float duration);
Tween DOColor(TextMesh& text, Color endValue, float duration);
Tween DOFillAmount(Image& image, float endValue, float duration);

// snapping rounds every written value to whole pixels.
Tween DOAnchorPos(RectTransform& rect, Vector2 endValue, float duration, bool snapping = false);
Tween DOAnchorPosX(RectTransform& rect, float endValue, float duration, bool snapping = false);
Tween DOAnchorPosY(RectTransform& rect, float endValue, float duration, bool snapping = false);
Tween DOSizeDelta(RectTransform& rect, Vector2 endValue, float duration, bool snapping = false);
// Swings the anchored position towards punch and back, as the transform punches do, and ends
// exactly where it started.
Tween DOPunchAnchorPos(RectTransform& rect, Vector2 punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f, bool snapping = false);

Tween DONormalizedPos(ScrollRect& scroll, Vector2 endValue, float duration);
Tween DOHorizontalNormalizedPos(ScrollRect& scroll, float endValue, float duration);
Tween DOVerticalNormalizedPos(ScrollRect& scroll, float endValue, float duration);
Tween DOValue(Slider& slider, float endValue, float duration, bool snapping = false);

}  // namespace engine

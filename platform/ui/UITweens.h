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

Tween FadeTween(Graphic& graphic, float endAlpha, float duration);
Tween ColorTween(Graphic& graphic, Color endValue, float duration);
Tween FadeTween(CanvasGroup& group, float endAlpha, float duration);
Tween FadeTween(TextMesh& text, float endAlpha, float duration);
Tween ColorTween(TextMesh& text, Color endValue, float duration);
Tween FillAmountTween(Image& image, float endValue, float duration);

// snapping rounds every written value to whole pixels.
Tween AnchorPosTween(RectTransform& rect, Vector2 endValue, float duration, bool snapping = false);
Tween AnchorPosXTween(RectTransform& rect, float endValue, float duration, bool snapping = false);
Tween AnchorPosYTween(RectTransform& rect, float endValue, float duration, bool snapping = false);
Tween SizeDeltaTween(RectTransform& rect, Vector2 endValue, float duration, bool snapping = false);
// Swings the anchored position towards punch and back, as the transform punches do, and ends
// exactly where it started.
Tween PunchAnchorPosTween(RectTransform& rect, Vector2 punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f, bool snapping = false);

Tween NormalizedPosTween(ScrollRect& scroll, Vector2 endValue, float duration);
Tween HorizontalNormalizedPosTween(ScrollRect& scroll, float endValue, float duration);
Tween VerticalNormalizedPosTween(ScrollRect& scroll, float endValue, float duration);
Tween ValueTween(Slider& slider, float endValue, float duration, bool snapping = false);

}  // namespace engine

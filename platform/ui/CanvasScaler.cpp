/*
 * Turns the screen's size and dpi into a scale factor by the chosen mode. The setters that feed
 * this calculation store their value and then refit the canvas on the same object.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
    switch (_mode) {
        case ScaleMode::ConstantPixelSize: return _scaleFactor;
        case ScaleMode::ConstantPhysicalSize: return (dpi > 0.0f ? dpi : _fallbackDpi) / _spriteDpi;
        case ScaleMode::ScaleWithScreenSize: break;
    }
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f) return 1.0f;
    const float wide = screen.x / _referenceResolution.x;
    const float tall = screen.y / _referenceResolution.y;
    switch (_matchMode) {
        // An 800 by 600 reference on a 1600 by 900 screen gives 2 and 1.5: Expand takes 1.5 so the
        // whole reference area fits, Shrink takes 2.
        case ScreenMatchMode::Expand: return std::min(wide, tall);
        case ScreenMatchMode::Shrink: return std::max(wide, tall);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Averaging logarithms lets opposite ratios cancel: 2 and 0.5 at a match of 0.5 give 1, where
    // a plain average gives 1.25.
    const float logWeighted = Mathf::Lerp(std::log2(wide), std::log2(tall), _match);
    return std::pow(2.0f, logWeighted);
}

void CanvasScaler::Changed() {
    if (const Canvas* canvas = GetComponent<Canvas>()) {
        // The remembered fit holds no scaler setting, so it must be cleared before SyncRoot can
        // notice the change.
        canvas->InvalidateFit();
        canvas->SyncRoot();
    }
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    _mode = mode;
    Changed();
}
void CanvasScaler::SetScaleFactor(float factor) {
    _scaleFactor = std::max(0.01f, factor);
    Changed();
}
void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    _referenceResolution = resolution;
    Changed();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    _matchMode = mode;
    Changed();
}
void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = Mathf::Clamp01(match);
    Changed();
}
void CanvasScaler::SetFallbackScreenDPI(float dpi) {
    _fallbackDpi = dpi;
    Changed();
}
void CanvasScaler::SetDefaultSpriteDPI(float dpi) {
    _spriteDpi = std::max(1.0f, dpi);
    Changed();
}

}  // namespace engine

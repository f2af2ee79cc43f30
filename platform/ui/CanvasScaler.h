#pragma once
// Picks a root canvas's scale factor from the screen: constant, from a reference resolution
// (matching width, height or a blend), or from the screen's physical size.
#include "platform/math/Vector2.h"
#include "platform/ui/UIBase.h"

namespace engine {

class CanvasScaler : public UIBase {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode mode);
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode screenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    // 0 matches width, 1 height; blended in log space.
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float ppu) { _referencePixelsPerUnit = ppu; }
    float fallbackScreenDPI() const { return _fallbackDpi; }
    void SetFallbackScreenDPI(float dpi);
    float defaultSpriteDPI() const { return _spriteDpi; }
    void SetDefaultSpriteDPI(float dpi);

    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;

private:
    void Changed();
    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.0f;
    float _referencePixelsPerUnit = 100.0f;
    float _fallbackDpi = 96.0f;
    float _spriteDpi = 96.0f;
};

}  // namespace engine

#pragma once
// Clipping to a rect. Only the hit test is ours to model headless: a point outside an enabled mask
// does not reach the graphics beneath it. Mask uses its own graphic's rect (and may hide that
// graphic); RectMask2D needs no graphic.
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/UIBase.h"

namespace engine {

class Mask : public UIBase, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { _showMaskGraphic = value; }
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

private:
    bool _showMaskGraphic = true;
};

class RectMask2D : public UIBase, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace engine

#pragma once
// Something drawn on a canvas: a colour, whether pointers can hit it, and the canvas-renderer alpha
// that toggles and cross-fades set. The window back end draws it; the event system hits it.
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UIBase.h"

namespace engine {

class Camera;
class Canvas;

class Graphic : public UIBase {
public:
    const Color& color() const { return _color; }
    virtual void SetColor(const Color& color) { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // The canvas renderer's alpha, multiplied into the colour when drawn.
    float canvasAlpha() const { return _canvasAlpha; }
    void SetCanvasAlpha(float alpha);
    // Headless frames have nothing to fade: the target is reached at once.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    void CrossFadeColor(const Color& color, float duration, bool ignoreTimeScale, bool useAlpha);

    // The nearest canvas at or above, or null outside any.
    Canvas* canvas() const;
    // Alpha as drawn: colour, canvas renderer and every canvas group above.
    float visibleAlpha() const;

    // Whether a pointer hit at this screen point survives the filters above (canvas groups that
    // do not block raycasts, masks the point lies outside of). Active and enabled is assumed.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    virtual void SetNativeSize() {}

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
    float _canvasAlpha = 1.0f;
};

}  // namespace engine

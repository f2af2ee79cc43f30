#pragma once
// The base of the controls: interactable (its own flag and every canvas group above), a target
// graphic, and the colours and selection state the window back end tints it with.
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIBase.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public UIBase,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };

    bool interactable() const { return _interactable; }
    // Turning it off drops the selection if it is this object.
    void SetInteractable(bool value);
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Transition transition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }

    SelectionState currentSelectionState() const;
    // The tint for the current state (colour-tint transition), with the multiplier applied.
    Color tintColor() const;
    bool IsHighlighted() const { return _pointerInside; }
    bool IsPressed() const { return _pointerDown && _pointerInside; }

    // Makes this the event system's selection.
    virtual void Select();

    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
};

}  // namespace engine

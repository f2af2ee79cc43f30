/*
 * Tracks whether a control is hovered, pressed or selected, and reduces that to one state and one
 * tint. The pointer and selection events only set flags; the state is worked out from them on each
 * request, so there is no stored state to keep in step. Selection itself belongs to the
 * EventSystem, which this class asks for changes and hears back from through OnSelect and
 * OnDeselect.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    // The flag is already off here, so code that runs during the deselection sees this control as
    // not interactable.
    if (!value && EventSystem::SelectedObject() == &gameObject()) EventSystem::SetSelected(nullptr);
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

// The order of the tests is the priority: a selected control under the pointer reads Selected, and
// a disabled one reads Disabled whatever its other flags say.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::tintColor() const {
    Color c = _colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Highlighted: c = _colors.highlightedColor; break;
        case SelectionState::Pressed: c = _colors.pressedColor; break;
        case SelectionState::Selected: c = _colors.selectedColor; break;
        case SelectionState::Disabled: c = _colors.disabledColor; break;
        case SelectionState::Normal: break;
    }
    return c * _colors.colorMultiplier;
}

void Selectable::Select() {
    // Keeps a selection change from starting another one while it is still under way.
    if (EventSystem::alreadySelecting()) return;
    EventSystem::SetSelected(&gameObject());
}

void Selectable::OnDisable() {
    // Without this reset, a control disabled while hovered or pressed would still look so when
    // enabled again.
    _pointerInside = _pointerDown = _hasSelection = false;
}

// The event system has already selected this (or cleared the selection) before the down event.
void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Leaving the control does not clear this flag, so a held press that slides out and back reads
    // as pressed again.
    _pointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { _pointerInside = true; }
void Selectable::OnPointerExit(PointerEventData&) { _pointerInside = false; }
void Selectable::OnSelect(BaseEventData&) { _hasSelection = true; }
void Selectable::OnDeselect(BaseEventData&) { _hasSelection = false; }

}  // namespace engine

/*
 * Changes an on/off value under the rules of an optional group, then shows it through the
 * graphic's alpha. Clicks and submits go through Flip, and every change of value ends in Set,
 * which may call the group, which in turn calls Set on the other members.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {

void Toggle::Set(bool value, bool sendCallback) {
    const bool before = _isOn;
    if (before == value) return;
    // Stored before the group is asked: AnyTogglesOn must already see the new value, both here and
    // when the others are switched off in turn.
    _isOn = value;
    ToggleGroup* g = group();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // The last toggle on in a group that may not be empty stays on.
        if (_isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            _isOn = true;
            g->NotifyToggleOn(*this, sendCallback);
        }
    }
    PlayEffect();
    // Compared with the value at entry, so a last toggle that goes on, off and back on raises
    // nothing.
    if (sendCallback && _isOn != before) onValueChanged.Invoke(_isOn);
}

void Toggle::PlayEffect() {
    if (Graphic* g = graphic()) g->SetCanvasAlpha(_isOn ? 1.0f : 0.0f);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group()) old->UnregisterToggle(*this);
    _group = newGroup;
    if (newGroup && IsActive()) {
        newGroup->RegisterToggle(*this);
        if (_isOn) newGroup->NotifyToggleOn(*this);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    PlayEffect();
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group()) {
        g->RegisterToggle(*this);
        if (_isOn) g->NotifyToggleOn(*this);
    }
    PlayEffect();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group()) g->UnregisterToggle(*this);
}

void Toggle::Flip() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Flip();
}

void Toggle::OnSubmit(BaseEventData&) { Flip(); }

}  // namespace engine

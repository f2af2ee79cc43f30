#pragma once
// An on/off control; in a group, turning one on turns the others off.
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/core/Event.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None, Fade };

    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    // Raises onValueChanged when the value ends up changed.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    // Shown while on (the checkmark).
    Graphic* graphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition toggleTransition() const { return _transition; }
    void SetToggleTransition(ToggleTransition transition) { _transition = transition; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void PlayEffect();
    void Flip();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
    ToggleTransition _transition = ToggleTransition::Fade;
};

}  // namespace engine

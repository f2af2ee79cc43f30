#pragma once
// A control that raises onClick when a press is released over it while it is interactable.
#include "platform/ui/Selectable.h"
#include "platform/core/Event.h"

namespace engine {

class ButtonClickedEvent : public Event<> {};

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    ButtonClickedEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
};

}  // namespace engine

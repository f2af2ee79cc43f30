/*
 * Ties a UI button's click to its event, with the button's own GameObject as sender. The
 * EventController is looked up at each click, not at Start.
 */
#include "games/merger13/framework/EventButton.h"

#include "games/merger13/framework/Controllers.h"
#include "games/merger13/framework/EventController.h"
#include "platform/ui/Button.h"

namespace skorvel::merger13 {

void EventButton::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button || !m_EventObj) return;
    // Named after the event, so the runner can press the button by it.
    button->onClick.Add("EventButton." + m_EventObj->name(),
                        [self = engine::Ref<EventButton>(this)] {
                            // The handler holds a Ref instead of a raw this, so a click after the
                            // component is gone raises nothing.
                            EventButton* me = self.Get();
                            EventController* controller = Controllers::Get<EventController>();
                            if (!me || !controller) return;
                            controller->RaiseEvent(*me->m_EventObj, EventParam(&me->gameObject()));
                        });
}

}  // namespace skorvel::merger13

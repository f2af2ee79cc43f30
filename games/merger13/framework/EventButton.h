#pragma once
// Scene data on a UI button: a click raises the button's event on the game's EventController.
#include <memory>

#include "games/merger13/framework/EventObject.h"
#include "platform/core/Component.h"

namespace skorvel::merger13 {

class EventButton : public engine::Behaviour {
public:
    std::shared_ptr<EventObject> m_EventObj;

    void Start() override;
};

}  // namespace skorvel::merger13

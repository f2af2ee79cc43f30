/*
 * Applies m_IsTestMode in two places: BehaviourStart shows or hides the test objects and sets the
 * log, and the GAME_INIT handler may replace the target number with the asset's test value.
 */
#include "games/merger13/DebugController.h"

#include "games/merger13/BoardData.h"
#include "games/merger13/Components.h"
#include "games/merger13/framework/Controllers.h"
#include "games/merger13/framework/EventController.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"

namespace skorvel::merger13 {

void DebugController::LocateController() { Controllers::Add(this); }

void DebugController::SetListenEvents(EventController& controller, const EventsList& events) {
    controller.ListenEvent(*events.GAME_INIT, [this](EventParam) {
        // DataController raises this count at each start, so a count of 1 gets the test target,
        // while 2 or more keeps the current one.
        if (!m_IsTestMode || Components::GameData.countAppPlay > 1) return;
        if (BoardData* data = Controllers::Get<BoardData>()) Components::GameData.targetNumber = data->testTargetNumber;
    });
}

void DebugController::BehaviourStart() {
    if (auto* go = m_TestGameOver.Get()) go->SetActive(m_IsTestMode);
    if (auto* go = m_TestGetTarget.Get()) go->SetActive(m_IsTestMode);
    engine::Debug::setLogEnabled(m_IsTestMode || engine::Application::isEditor());
}

}  // namespace skorvel::merger13

/*
 * Implements IArtTest by switching scene objects on and off. The board objects come from
 * SetCommonUI and the HUD from the controller registry, while a routine handle links the countdown
 * begun by ShowGetStar to StopGetMoreStar.
 */
#pragma once
// The old art's game-over panel, which shows a still copy of the board, and its star offer.
#include "games/merger13/IArtTest.h"
#include "games/merger13/framework/IController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace skorvel::merger13 {

class UIController;

class ArtOldController : public engine::Behaviour,
                         public IController,
                         public IEventListener,
                         public IEventBehaviour,
                         public IEventAwake,
                         public IArtTest {
public:
    // Of m_NormalGameOver and m_NewBestGameOver one is shown at a time, chosen by isNewBest.
    engine::Ref<engine::GameObject> m_GameOver, m_NormalGameOver, m_NewBestGameOver, m_ButtonRestartAtGameOver;
    engine::Ref<engine::Text> m_TextNumberGameOver;
    engine::Ref<engine::GameObject> m_GetMoreStar;
    engine::Ref<engine::Text> m_TextGetStar;
    engine::Ref<engine::Image> m_CountDown;
    engine::RoutineHandle m_MoreStarCountDown;
    // Handed over by SetCommonUI; while they are null, showing or hiding them does nothing.
    engine::Ref<engine::GameObject> m_PlayArea, m_BoardView, m_BoardUI, m_BoardPlay;
    // Looked up in BehaviourAwake, so the UIController has to be registered by then.
    engine::Ref<UIController> m_UIController;

    void LocateController() override;
    void SetListenEvents(EventController& controller, const EventsList& events) override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void BehaviourAwake() override;

    void SetCommonUI(engine::GameObject* playArea, engine::GameObject* boardView, engine::GameObject* boardUI,
                     engine::GameObject* boardPlay) override;
    void ShowGameOver() override;
    void HideGameOver() override;
    void ShowGetStar() override;
    void HideGetStar() override;
    void StopGetMoreStar() override;
};

}  // namespace skorvel::merger13

#pragma once
// The new art's game-over panel and star offer: the wobbling board stays visible behind the panel,
// and the offer's star icon swings while its countdown runs.
#include "games/merger13/IArtTest.h"
#include "games/merger13/framework/IController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace skorvel::merger13 {

class UIController;

class ArtNewController : public engine::Behaviour,
                         public IController,
                         public IEventListener,
                         public IEventBehaviour,
                         public IEventAwake,
                         public IArtTest {
public:
    engine::Ref<engine::GameObject> m_GameOver;
    engine::Ref<engine::Text> m_Score, m_Best;
    engine::Ref<engine::GameObject> m_NormalLabel, m_BestLabel, m_ButtonRestartGameOver;
    engine::Ref<engine::GameObject> m_GetMoreStar;
    engine::Ref<engine::Text> m_TextGetStar;
    engine::Ref<engine::Image> m_CountDown;
    engine::RoutineHandle m_MoreStarCountDown;
    engine::Ref<engine::Transform> m_StarTrans;
    engine::Ref<engine::GameObject> m_PlayArea, m_BoardView, m_BoardUI, m_BoardPlay;
    engine::Ref<UIController> m_UIController;
    engine::Tween m_StarTween;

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

// The star offer's countdown, shared by both art variants: the image drains over the offer's time,
// then the offer closes and counts as declined.
engine::Routine MoreStarCountDown(engine::Behaviour& art, engine::Ref<engine::Image> image, IArtTest& owner);

}  // namespace skorvel::merger13

#pragma once
// The in-game HUD: best number, stars, the skill buttons, the pause panel, the new-goal popup and a
// blocking overlay that keeps taps off the board while a panel is up. The game-over panel and the
// star offer belong to the active art variant.
#include <string>

#include "games/merger13/IArtTest.h"
#include "games/merger13/framework/IController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace skorvel::merger13 {

class UIController : public engine::Behaviour,
                     public IController,
                     public IEventListener,
                     public IEventBehaviour,
                     public IEventAwake,
                     public IEventStart {
public:
    static constexpr const char* strColorGoalTagOpen = "<color=#FCC113>";
    static constexpr const char* strColorGoalTagClose = "</color>";
    static constexpr const char* kGoalMessage = "You made {0}\nNow <color=#FCC113>{1}</color> is your new goal!";

    engine::Ref<engine::Text> m_TextBestNumber, m_TextStar, m_SkillBreakValue, m_TextTarget, m_TextNextTarget;
    engine::Ref<engine::GameObject> m_Block, m_Pause, m_BoardView, m_BoardUI, m_BoardPlay, m_PlayAreaUI, m_InGameUI,
        m_GetTarget, m_SoundOn, m_SoundOff;
    engine::Ref<engine::GameObject> m_ButtonRestartAtPause;
    engine::Ref<engine::Button> m_BtnSkillBreak, m_BtnSkillUndo;
    engine::Ref<engine::ParticleSystem> m_CongratParticle;
    IArtTest* m_ArtTest = nullptr;
    // A short link to the app's store page; nothing reads it.
    std::string SHORT_LINK_ANDROID;

    UIController();

    void LocateController() override;
    void SetListenEvents(EventController& controller, const EventsList& events) override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void BehaviourAwake() override;
    void BehaviourStart() override;

    void ShowBlock();
    void HideBlock();
    void ShowPause();
    void HidePause();
    void ShowInGame();
    void HideInGame();
    void UpdateBestNumber();
    void UpdateBestScore() {}
    void UpdateStar();
    void UpdateSound();
    void UpdateUndo();
    void ShowGetTarget(int target);
    void HideGetTarget();
    bool IsSendFromPauseRestart(const engine::GameObject* sender) const;

    static std::string GoalMessage(int target);
};

// Interactive with full colour, or greyed and dead.
void SetSkillButton(engine::Button* button, bool usable);

}  // namespace skorvel::merger13

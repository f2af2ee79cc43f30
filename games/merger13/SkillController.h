#pragma once
// The two skills: undo puts the board's numbers back to before the last merge, paid for with a
// rewarded video (the hub's ad layer calls OnPlayUndo when the reward arrives); break one removes
// a tile of the player's choice for stars and lets the board fall and refill.
#include "games/merger13/Components.h"
#include "games/merger13/framework/IController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"

namespace skorvel::merger13 {

class SkillController : public engine::Behaviour,
                        public IController,
                        public IEventListener,
                        public IEventBehaviour,
                        public IEventStart {
public:
    // The running game scene's skills, for the ad layer's reward.
    static engine::Ref<SkillController> _current;

    void Awake() override;

    void LocateController() override;
    void SetListenEvents(EventController& controller, const EventsList& events) override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void BehaviourStart() override {}

    void OnPlayUndoClick();
    // The rewarded-video target: only in play and with a snapshot saved.
    void OnPlayUndo();
    // The break-one button: arms or disarms.
    void OnPlayBreakOne();
    // A tap while armed.
    void OnPlayBreakOne(Tile& t);

    // From the tap that breaks a tile until the fall after it lands; taps and the button wait.
    bool IsBreaking() const;
    // A restart stops a break under way.
    void CancelBreak();

    engine::Sequence m_BreakTween;

private:
    bool m_IsBreaking = false;
};

}  // namespace skorvel::merger13

#pragma once
// Merger13's skills; the ad layer's Merger13 reward (an undo) lands here.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace skorvel::merger13 {

class SkillController : public engine::Behaviour {
public:
    static engine::Ref<SkillController> _current;

    int undosPlayed = 0;

    void Awake() override;

    // Rewarded-video target: only in play and with an undo board saved.
    void OnPlayUndo();
};

}  // namespace skorvel::merger13

#pragma once
// The Zib game controller; the ad layer's Zib reward (a revive) lands here.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace skorvel::zib {

class GameScript : public engine::Behaviour {
public:
    static constexpr float kReviveSeconds = 0.5f;

    static engine::Ref<GameScript> _current;

    engine::Ref<engine::GameObject> revivePanel;  // the revive offer, scene data
    bool reviveUsed = false;
    bool isPlaying = false;
    int combo = 0;

    void Awake() override;

    // Rewarded-video target: the offer goes, the revive counts as used, play resumes after 0.5 s.
    void Revive();
};

}  // namespace skorvel::zib

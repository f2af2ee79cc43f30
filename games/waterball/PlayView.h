#pragma once
// The play screen over a running WaterBall level; the ad layer's WaterBall reward lands here.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace skorvel::waterball {

class PlayView : public engine::Behaviour {
public:
    static engine::Ref<PlayView> _current;

    // The hint line is being shown.
    bool isPrompting = false;

    void Awake() override;

    // Rewarded-video target: the hint prompt starts.
    void OnRewardPrompt();
    void StartPrompt();
};

}  // namespace skorvel::waterball

#pragma once
// A glass block: the ball, or anything hitting it fast enough, breaks it into its fractured copy.
#include "platform/core/Component.h"

namespace skorvel::game {

class Glass : public engine::Behaviour {
public:
    // Above this squared relative speed anything breaks the glass; the ball breaks it at any speed.
    static constexpr float kBreakSqrSpeed = 400.0f;
    static constexpr float kFragmentSpeedShare = 0.25f;

    // The broken-glass template; -1 is not armed or already broken.
    int glassType = -1;

    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace skorvel::game

/*
 * Starts one endless tween when the object starts, so no per-frame code is needed.
 */
#include "shell/ads/RotateAroundForever.h"

#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace skorvel {

void RotateAroundForever::Start() {
    // A full turn at constant speed ends where it began, so the restart shows no jump.
    engine::RotateTween(transform(), {0.0f, 0.0f, -360.0f}, kTurnSeconds, engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace skorvel

#pragma once
// One finger on the screen as a frame sees it. Positions are screen pixels, origin bottom left.
#include "platform/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0.0f;  // unscaled seconds since this touch last changed
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine

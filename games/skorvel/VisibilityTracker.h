#pragma once
// Removes an object once no camera sees it any more.
#include "platform/core/Component.h"

namespace skorvel::game {

class VisibilityTracker : public engine::Behaviour {
public:
    void OnBecameInvisible() override;
};

}  // namespace skorvel::game

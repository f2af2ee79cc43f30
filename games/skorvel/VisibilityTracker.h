#pragma once
// Removes an object once no camera sees it any more.
#include "platform/core/Component.h"

namespace skorvel::game {

class VisibilityTracker : public engine::MonoBehaviour {
public:
    void OnBecameInvisible() override;
};

}  // namespace skorvel::game

#pragma once
// Outside the games the back key sends the app to the background; it is not closed.
#include "platform/core/Component.h"

namespace skorvel {

class ApplicationQuitOnBackButton : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace skorvel

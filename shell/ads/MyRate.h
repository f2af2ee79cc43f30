#pragma once
// The app-wide rate prompt the interstitial pacing shows on the 4th and 11th slot of a run.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace skorvel {

class MyRate : public engine::Behaviour {
public:
    static engine::Ref<MyRate> instance;

    void Awake() override;
    void Start() override;

    static MyRate* GetInstance();
    void Show();
    // Bound to the prompt's close and rate buttons.
    void CloseRate();
    void Rate();
};

}  // namespace skorvel

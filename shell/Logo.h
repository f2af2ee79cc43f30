#pragma once
// The start-up loaders: the splash (4 s, then the next scene of the build list), the loading bar
// (5 s, then the hub) and a transit loader (3.5 s, then the hub).
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Scrollbar;
}

namespace skorvel {

class Logo : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 4.0f;
    static constexpr int kNextBuildIndex = 1;
    float _time = 0.0f;

    void Update() override;
};

class Looogo : public engine::Behaviour {
public:
    static constexpr float _maxTimeLoading = 5.0f;
    float _currentLoading = 0.0f;
    engine::Ref<engine::Scrollbar> _scroll;  // scene data

    void Start() override;
    void Update() override;
};

class SceneTransmission : public engine::Behaviour {
public:
    static constexpr float kWaitSeconds = 3.5f;
    static constexpr const char* kRateKey = "rate";

    void Start() override;
    // Bound to buttons; they do nothing.
    void OnThreeTapButton() {}
    void OnOneTapButton() {}

private:
    engine::Routine LoadHub();
};

}  // namespace skorvel

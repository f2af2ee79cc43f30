#pragma once
// The return scene "LoadingBackMM": a loading bar for 3 s, then a touch anywhere leads to the hub.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace skorvel {

class LoadingBackMM : public engine::Behaviour {
public:
    static constexpr float _MAXTIME_LOADING = 3.0f;
    // The bar stops counting a while after it is full.
    static constexpr float kCountUntil = _MAXTIME_LOADING + 5.0f;

    engine::Ref<engine::Slider> _slide;  // scene data
    engine::Ref<engine::Text> _loading;  // scene data
    float _currentTime = 0.0f;
    bool _isOK = false;

    void Start() override;
    void Update() override;

    // Bound to the full-screen touch button and the rate button.
    void Close();
    void Rate();
};

}  // namespace skorvel

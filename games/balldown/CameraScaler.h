#pragma once
// Screen helpers: a wider view on tall screens, and a spin about the vertical axis.
#include "platform/core/Component.h"

namespace skorvel::balldown {

class CameraScaler : public engine::Behaviour {
public:
    // Screens this narrow or narrower (short side over long side) get kTallFieldOfView.
    static constexpr float kTallRatio = 0.55f;
    static constexpr float kTallFieldOfView = 69.0f;

    void Awake() override;

    static int ScreenWidth();
    static int ScreenHeight();
    static float ScreenRatio();
    static bool isIPhoneX();
};

// Turns its object about the vertical axis at m_speed radians per second of game time.
class RotateSpin : public engine::Behaviour {
public:
    float m_speed = 1.0f;  // scene data
    void Update() override;
};

}  // namespace skorvel::balldown

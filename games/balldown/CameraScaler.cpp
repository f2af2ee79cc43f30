/*
 * Widens the camera's view on tall screens and spins objects at a steady rate. The screen is
 * measured by its short and long sides, so orientation does not matter.
 */
#include "games/balldown/CameraScaler.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"

namespace skorvel::balldown {

int CameraScaler::ScreenWidth() { return engine::Screen::width(); }
int CameraScaler::ScreenHeight() { return engine::Screen::height(); }

float CameraScaler::ScreenRatio() {
    const float w = static_cast<float>(ScreenWidth());
    const float h = static_cast<float>(ScreenHeight());
    const float longSide = std::max(w, h);
    // A screen of no size counts as square, which avoids dividing by zero.
    return longSide > 0.0f ? std::min(w, h) / longSide : 1.0f;
}

bool CameraScaler::isIPhoneX() {
    const int shortSide = std::min(ScreenWidth(), ScreenHeight());
    const int longSide = std::max(ScreenWidth(), ScreenHeight());
    return (shortSide == 1125 && longSide == 2436) || (shortSide == 828 && longSide == 1792);
}

void CameraScaler::Awake() {
    // 1125 by 2436 gives 0.46 and gets the wide view; 1080 by 1920 gives 0.56 and keeps the
    // scene's own.
    if (ScreenRatio() > kTallRatio) return;
    if (auto* camera = GetComponent<engine::Camera>()) camera->SetFieldOfView(kTallFieldOfView);
}

void RotateSpin::Update() {
    // Computed from total time, so no error builds up, but any rotation set elsewhere is
    // overwritten.
    transform().SetRotation(
        engine::Quaternion::AngleAxis(engine::Time::time() * m_speed * engine::Mathf::Rad2Deg, engine::Vector3::up()));
}

}  // namespace skorvel::balldown

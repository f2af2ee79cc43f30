/*
 * Measures a camera's view and logs trigger contacts. Start finds the camera that Update later
 * needs for the outline; the trigger callbacks all end in Log.
 */
#include "games/waterball/DebugComponents.h"

#include <cmath>

#include "games/waterball/framework/TypeName.h"
#include "platform/core/Debug.h"
#include "platform/math/Mathf.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/Camera.h"

namespace skorvel::waterball {

std::array<engine::Vector3, 4> Cam::Corners() const {
    // Without a camera the corners are four zero vectors.
    if (!ca) return {};
    return {ca->ViewportToWorldPoint({0.0f, 0.0f, dis}), ca->ViewportToWorldPoint({0.0f, 1.0f, dis}),
            ca->ViewportToWorldPoint({1.0f, 1.0f, dis}), ca->ViewportToWorldPoint({1.0f, 0.0f, dis})};
}

void Cam::Start() {
    ca = GetComponent<engine::Camera>();
    if (!ca) return;
    const auto corners = Corners();
    const engine::Vector3 camera = transform().position();
    // Taken at the bottom edge's height, so a level camera logs its horizontal viewing angle:
    // corners 10 to each side at depth 10 give 90 degrees.
    const engine::Vector3 from{camera.x, corners[0].y, camera.z};
    const engine::Vector3 left = corners[0] - from, right = corners[3] - from;
    engine::Debug::Log(std::to_string(engine::Vector3::Angle(left, right)));
}

void Cam::Update() {
    if (ca) outline = Corners();
}

void TriggerMoment::Awake() {
    if (objName != ObjName::None) gameObject().SetName(ObjNameText(objName));
}

void TriggerMoment::Log(const char* phase, engine::Collider& other) const {
    // typeid on the object names the derived class.
    if (isEnableLog) engine::Debug::Log(ShortTypeName(typeid(*this)) + " " + phase + " " + other.gameObject().name());
}

}  // namespace skorvel::waterball

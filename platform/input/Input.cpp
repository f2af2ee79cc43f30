/*
 * Answers the games' polling calls from the one device object that D() fetches, and keeps no state
 * of its own. Touch lists are chosen here between the frame view and the fixed-step view; for key
 * and button edges the device makes that choice itself. Mouse buttons become key codes and take
 * the same path as keys. Axes and named buttons are worked out from those states by name, and an
 * unknown name logs an error and gives a neutral result.
 */
#include "platform/input/Input.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/input/InputDevice.h"

namespace engine {

namespace {

detail::InputDevice& D() { return detail::InputDevice::Get(); }

// Relies on the mouse key codes being consecutive: button 1 becomes Mouse0 + 1. Any number outside
// 0 to 2 becomes None instead of running into a neighbouring code.
KeyCode MouseKey(int button) {
    return button >= 0 && button <= 2 ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button) : KeyCode::None;
}

// Each side counts once however many of its keys are held, and opposite sides cancel: Left with A
// gives -1, Left with D gives 0.
float Pair(KeyCode negativeA, KeyCode negativeB, KeyCode positiveA, KeyCode positiveB) {
    float value = 0.0f;
    if (D().Held(positiveA) || D().Held(positiveB)) value += 1.0f;
    if (D().Held(negativeA) || D().Held(negativeB)) value -= 1.0f;
    return value;
}

struct NamedButton {
    std::string_view name;
    KeyCode keys[2];
};

constexpr NamedButton kNamedButtons[] = {
    {"Fire1", {KeyCode::LeftControl, KeyCode::Mouse0}}, {"Fire2", {KeyCode::LeftAlt, KeyCode::Mouse1}},
    {"Fire3", {KeyCode::LeftShift, KeyCode::Mouse2}},   {"Jump", {KeyCode::Space, KeyCode::None}},
    {"Submit", {KeyCode::Return, KeyCode::Space}},      {"Cancel", {KeyCode::Escape, KeyCode::None}},
};

// Names match exactly, case included. The result points into the static table, so it stays valid;
// null means unknown.
const NamedButton* FindButton(std::string_view name) {
    for (const NamedButton& b : kNamedButtons)
        if (b.name == name) return &b;
    Debug::LogError("Input Button " + std::string(name) + " is not setup.");
    return nullptr;
}

}  // namespace

std::vector<Touch> Input::touches() {
    return Time::inFixedTimeStep() ? D().FixedTouches() : D().FrameTouches();
}

int Input::touchCount() { return static_cast<int>(touches().size()); }

// Takes the list once, so the bounds check and the read use the same snapshot. A bad index returns
// a default Touch.
Touch Input::GetTouch(int index) {
    const std::vector<Touch> all = touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Debug::LogError("Index out of bounds: GetTouch(" + std::to_string(index) + ")");
        return {};
    }
    return all[static_cast<size_t>(index)];
}

bool Input::multiTouchEnabled() { return D().multiTouch(); }
void Input::SetMultiTouchEnabled(bool enabled) { D().SetMultiTouch(enabled); }

bool Input::GetMouseButton(int button) { return D().Held(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return D().Down(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return D().Up(MouseKey(button)); }
Vector3 Input::mousePosition() { return Vector3(D().mousePosition(), 0.0f); }
Vector2 Input::mouseScrollDelta() { return D().scrollDelta(); }
bool Input::mousePresent() { return D().mousePresent(); }

bool Input::GetKey(KeyCode key) { return D().Held(key); }
bool Input::GetKeyDown(KeyCode key) { return D().Down(key); }
bool Input::GetKeyUp(KeyCode key) { return D().Up(key); }
bool Input::anyKey() { return D().AnyHeld(); }
bool Input::anyKeyDown() { return D().AnyDown(); }

float Input::GetAxisRaw(std::string_view axisName) {
    if (axisName == "Horizontal") return Pair(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (axisName == "Vertical") return Pair(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    // Unlike the key axes, not limited to -1 to 1: a movement of 30 gives 30 * 0.1 = 3.
    if (axisName == "Mouse X") return D().mouseDelta().x * kMouseAxisSensitivity;
    if (axisName == "Mouse Y") return D().mouseDelta().y * kMouseAxisSensitivity;
    if (axisName == "Mouse ScrollWheel") return D().scrollDelta().y * kMouseAxisSensitivity;
    Debug::LogError("Input Axis " + std::string(axisName) + " is not setup.");
    return 0.0f;
}

float Input::GetAxis(std::string_view axisName) { return GetAxisRaw(axisName); }

bool Input::GetButton(std::string_view name) {
    const NamedButton* button = FindButton(name);
    if (!button) return false;
    for (KeyCode key : button->keys)
        if (key != KeyCode::None && D().Held(key)) return true;
    return false;
}
// Down when a key of the button goes down while none of its other keys was already held, so
// pressing a second key of a held button is no new press; up when the last one is let go.
bool Input::GetButtonDown(std::string_view name) {
    const NamedButton* button = FindButton(name);
    if (!button) return false;
    bool down = false, heldBefore = false;
    for (KeyCode key : button->keys) {
        if (key == KeyCode::None) continue;
        down |= D().Down(key);
        // With Left Control held from before and mouse 0 pressed now, the mouse sets down and
        // Control sets heldBefore, so Fire1 reports no press.
        heldBefore |= D().Held(key) && !D().Down(key);
    }
    return down && !heldBefore;
}
bool Input::GetButtonUp(std::string_view name) {
    const NamedButton* button = FindButton(name);
    if (!button) return false;
    bool up = false, held = false;
    for (KeyCode key : button->keys) {
        if (key == KeyCode::None) continue;
        up |= D().Up(key);
        // Letting go of one of two held keys sets both up and held, which gives false; releasing
        // both in one frame gives true.
        held |= D().Held(key);
    }
    return up && !held;
}

}  // namespace engine

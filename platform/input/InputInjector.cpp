/*
 * Turns calls about fingers, mouse and keys into events on the shared InputDevice's queue; nothing
 * here changes input state directly. Each call appends through the local Queue helper, so call
 * order is event order. The left mouse button travels as a finger with the reserved source kMouse,
 * while buttons 1 and 2 travel as key events.
 */
#include "platform/input/InputInjector.h"

#include "platform/input/InputDevice.h"

namespace engine {

namespace {

using detail::InputEventType;

void Queue(InputEventType type, int id, Vector2 position = {}) {
    detail::InputDevice::Get().Queue({type, id, position});
}

constexpr int kMouse = detail::InputDevice::kMouseSource;

}  // namespace

void InputInjector::FingerDown(int id, Vector2 position) { Queue(InputEventType::FingerDown, id, position); }
void InputInjector::FingerMove(int id, Vector2 position) { Queue(InputEventType::FingerMove, id, position); }
void InputInjector::FingerUp(int id, Vector2 position) { Queue(InputEventType::FingerUp, id, position); }
void InputInjector::FingerCancel(int id) { Queue(InputEventType::FingerCancel, id); }

// The move goes in first, so the new mouse position is queued ahead of the press. Button 1 becomes
// Mouse0 + 1 = 324, which is Mouse1; a button outside 0 to 2 queues just the move.
void InputInjector::MouseDown(int button, Vector2 position) {
    Queue(InputEventType::MouseMove, 0, position);
    if (button == 0) {
        Queue(InputEventType::FingerDown, kMouse, position);
    } else if (button == 1 || button == 2) {
        Queue(InputEventType::KeyDown, static_cast<int>(KeyCode::Mouse0) + button);
    }
}

void InputInjector::MouseMove(Vector2 position) { Queue(InputEventType::MouseMove, 0, position); }

void InputInjector::MouseUp(int button, Vector2 position) {
    Queue(InputEventType::MouseMove, 0, position);
    if (button == 0) {
        Queue(InputEventType::FingerUp, kMouse, position);
    } else if (button == 1 || button == 2) {
        Queue(InputEventType::KeyUp, static_cast<int>(KeyCode::Mouse0) + button);
    }
}

void InputInjector::MouseScroll(Vector2 delta) { Queue(InputEventType::MouseScroll, 0, delta); }

void InputInjector::KeyDown(KeyCode key) {
    // Mouse key codes go through MouseDown, so Mouse0 pressed as a key also becomes the finger, at
    // the device's mouse position at the time of this call.
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) {
        MouseDown(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0), detail::InputDevice::Get().mousePosition());
        return;
    }
    Queue(InputEventType::KeyDown, static_cast<int>(key));
}

void InputInjector::KeyUp(KeyCode key) {
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) {
        MouseUp(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0), detail::InputDevice::Get().mousePosition());
        return;
    }
    Queue(InputEventType::KeyUp, static_cast<int>(key));
}

int InputInjector::pendingCount() { return detail::InputDevice::Get().pendingCount(); }

}  // namespace engine

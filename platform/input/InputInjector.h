#pragma once
// The one way events reach the input state: tests, the runner and the window all queue them here,
// and the next frame's input step applies them in order.
//
// A finger id names the physical finger (an OS touch id, the runner's "finger N"); the touch it
// makes takes the lowest free fingerId, so the first finger down is always 0. A second edge for
// the same finger, key or button within one frame (down and up before a frame ran) waits for the
// next frame, so every edge is seen by a whole frame.
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace engine {

class InputInjector {
public:
    static void FingerDown(int id, Vector2 position);
    static void FingerMove(int id, Vector2 position);
    static void FingerUp(int id, Vector2 position);
    static void FingerCancel(int id);

    // The left button is also a finger; the other buttons are buttons only.
    static void MouseDown(int button, Vector2 position);
    static void MouseMove(Vector2 position);
    static void MouseUp(int button, Vector2 position);
    static void MouseScroll(Vector2 delta);

    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);

    // Events queued and not yet applied.
    static int pendingCount();
};

}  // namespace engine

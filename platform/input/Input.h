#pragma once
// Device state as the games poll it: touches, mouse, keys and the two movement axes. The state
// changes only in the frame's input step, so everything read within a frame agrees; inside
// FixedUpdate the edges (Down/Up, Began/Ended) answer for the time since the previous fixed step.
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

class Input {
public:
    // Touches in the order they began. With multi-touch off only the first finger is listed.
    static int touchCount();
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool touchSupported() { return true; }

    // Button 0 is the left button and the first finger; 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // True once a real mouse has reported (a finger alone does not make one).
    static bool mousePresent();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(std::string_view name) { return GetKey(KeyCodeFromName(name)); }
    static bool GetKeyDown(std::string_view name) { return GetKeyDown(KeyCodeFromName(name)); }
    static bool GetKeyUp(std::string_view name) { return GetKeyUp(KeyCodeFromName(name)); }
    // Keys and mouse buttons alike.
    static bool anyKey();
    static bool anyKeyDown();

    // "Horizontal" (Left/Right, A/D), "Vertical" (Down/Up, S/W): -1, 0 or 1, no smoothing.
    // "Mouse X" / "Mouse Y": this frame's mouse movement scaled by the usual sensitivity.
    // An unknown axis logs an error and reads 0.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);

    // Named buttons of the input settings, each held while any of its keys is: "Fire1" (Left
    // Control, mouse 0), "Fire2" (Left Alt, mouse 1), "Fire3" (Left Shift, mouse 2), "Jump"
    // (Space), "Submit" (Return, Space), "Cancel" (Escape). An unknown name logs an error and
    // reads false.
    static bool GetButton(std::string_view buttonName);
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);

    static constexpr float kMouseAxisSensitivity = 0.1f;
};

}  // namespace engine

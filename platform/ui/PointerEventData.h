#pragma once
// What handlers are told about a pointer. The event system keeps one record per pointer (a finger
// id; the mouse is -1, its right and middle buttons -2 and -3) from press to release.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

class Camera;
class Canvas;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Canvas> canvas;       // the sort group's canvas
    float distance = 0.0f;
    int depth = 0;            // hierarchy position within the canvas; higher is on top
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;

    bool isValid() const { return gameObject.Get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }
};

struct PointerEventData : BaseEventData {
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;    // under the pointer
    Ref<GameObject> pointerPress;    // took the press (its down or click handler)
    Ref<GameObject> rawPointerPress; // hit by the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;     // gets the drag events
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
    const Camera* pressEventCamera() const;
    const Camera* enterEventCamera() const;
};

}  // namespace engine

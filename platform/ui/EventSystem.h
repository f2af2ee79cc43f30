#pragma once
// Pointer events, clicks and the selection. There is one pointer model per app: the dispatch runs
// in the frame's input step right after the devices are read, whether or not a scene has an
// EventSystem object; the component gives the usual access to it, and disabling every EventSystem
// of the scene stops the dispatch (as games do to block input during a transition).
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIBase.h"

namespace engine {

class GameObject;

class EventSystem : public UIBase {
public:
    // The first enabled one, or null.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return SelectedObject(); }
    void SetSelectedGameObject(GameObject* go) { SetSelected(go); }
    // -1 is the mouse (or the first finger, which drives it); a finger id asks for that finger.
    bool IsPointerOverGameObject(int pointerId = -1) const { return PointerOverGameObject(pointerId); }
    // Every raycast target under the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    int pixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(int pixels) { _dragThreshold = pixels; }
    bool sendNavigationEvents() const { return _sendNavigationEvents; }
    void SetSendNavigationEvents(bool value) { _sendNavigationEvents = value; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The same, for code without a component at hand (the controls, the runner).
    static GameObject* SelectedObject();
    static void SetSelected(GameObject* go);
    static bool alreadySelecting();
    static bool PointerOverGameObject(int pointerId = -1);
    static void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results);
    // Types into the focused input field: "\n" submits a single-line field, "\b" deletes.
    // False when no field has focus.
    static bool TypeText(std::string_view text);

    static constexpr int kDefaultDragThreshold = 10;
    // Presses this close in time on the same object count up clickCount.
    static constexpr float kMultiClickSeconds = 0.3f;

private:
    int _dragThreshold = kDefaultDragThreshold;
    bool _sendNavigationEvents = true;
};

}  // namespace engine

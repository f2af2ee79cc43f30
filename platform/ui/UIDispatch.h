#pragma once
// The event system's state and its step in the frame: one record per pointer, the selection, and
// the routing of presses, releases, drags, hover and typing. Only this module's files include it.
#include <map>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/PointerEventData.h"

namespace engine {
class InputField;
}

namespace engine::detail {

// Whether any EventSystem component is alive, enabled or not.
bool AnyEventSystemObject();

class UIDispatch {
public:
    static UIDispatch& Get();

    void Step();

    GameObject* selected() const { return _selected.Get(); }
    void SetSelected(GameObject* go);
    bool selecting() const { return _selecting; }
    bool IsPointerOver(int pointerId) const;
    InputField* FocusedField() const;
    bool TypeText(std::string_view text);

    void ResetState();

    static constexpr int kMousePointer = -1;

private:
    bool Enabled() const;
    int DragThreshold() const;
    void RaycastInto(PointerEventData& data);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data, bool isTouch);
    void Drag(PointerEventData& data);
    void EnterExit(PointerEventData& data, GameObject* newEnter);
    void Touches();
    void Mouse();
    void MouseButton(int button, int pointerId);
    void FieldKeys();

    std::map<int, PointerEventData> _pointers;
    std::vector<int> _releasedLastFrame;
    struct Clicks {
        Ref<GameObject> lastPress;
        float time = -1000.0f;
        int count = 0;
    };
    std::map<int, Clicks> _clicks;
    Ref<GameObject> _selected;
    bool _selecting = false;
};

}  // namespace engine::detail

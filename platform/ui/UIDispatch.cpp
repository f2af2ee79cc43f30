/*
 * Turns each frame's touches or mouse state into handler calls on scene objects. Step picks one
 * source: touches act as the left button, while the mouse path feeds hover, scrolling and the
 * right and middle buttons. Each pointer keeps its data between frames, and a raycast refreshes
 * its hit before Press, Drag, Release or EnterExit reads it. Selection is shared by all pointers
 * and decides which input field receives typed text. Click counts live apart from the pointer
 * data, so they outlast a lifted finger.
 */
#include "platform/ui/UIDispatch.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIRaycast.h"

namespace engine::detail {

namespace {

// Registered during static initialisation; the dispatcher itself is only built when Get is first
// called.
const bool kDispatchReset = StaticState::Register([] { UIDispatch::Get().ResetState(); });

GameObject* HitOf(const PointerEventData& d) { return d.pointerCurrentRaycast.gameObject.Get(); }

Selectable* NearestSelectable(GameObject* go) {
    // Finds the nearest select handler first and looks for a Selectable on that object alone. A
    // nearer handler that is no Selectable therefore ends the search with null.
    GameObject* holder = ExecuteEvents::GetEventHandler<ISelectHandler>(go);
    if (!holder) return nullptr;
    for (Selectable* s : ExecuteEvents::HandlersOn<Selectable>(holder)) return s;
    return nullptr;
}

GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = &a->transform(); t; t = t->parent())
        if (b->transform().IsChildOf(*t)) return &t->gameObject();
    return nullptr;
}

}  // namespace

UIDispatch& UIDispatch::Get() {
    static UIDispatch dispatch;
    return dispatch;
}

// Drops the selection without calling OnDeselect, unlike SetSelected(nullptr), and clears the
// guard so that selecting works again afterwards.
void UIDispatch::ResetState() {
    _pointers.clear();
    _releasedLastFrame.clear();
    _clicks.clear();
    _selected = nullptr;
    _selecting = false;
}

// A scene with no event system object still gets input; one that has such an object but no current
// event system gets none.
bool UIDispatch::Enabled() const { return EventSystem::current() || !AnyEventSystemObject(); }

int UIDispatch::DragThreshold() const {
    const EventSystem* es = EventSystem::current();
    return es ? es->pixelDragThreshold() : EventSystem::kDefaultDragThreshold;
}

void UIDispatch::SetSelected(GameObject* go) {
    // Refuses a call made from inside OnSelect or OnDeselect, which would otherwise nest one
    // selection change in another.
    if (_selecting) {
        Debug::LogError("Attempting to select " + (go ? go->name() : std::string("nothing")) +
                        " while already selecting an object.");
        return;
    }
    if (go == _selected.Get()) return;
    _selecting = true;
    BaseEventData data;
    ExecuteEvents::Execute<IDeselectHandler>(_selected.Get(), data, &IDeselectHandler::OnDeselect);
    // Changed between the two calls, so OnDeselect still sees the old selection and OnSelect
    // already sees the new one.
    _selected = go;
    ExecuteEvents::Execute<ISelectHandler>(go, data, &ISelectHandler::OnSelect);
    _selecting = false;
}

bool UIDispatch::IsPointerOver(int pointerId) const {
    auto over = [this](int id) {
        auto it = _pointers.find(id);
        return it != _pointers.end() && it->second.pointerCurrentRaycast.isValid();
    };
    // Asking about the mouse also counts the finger with id 0.
    if (pointerId == kMousePointer) return over(kMousePointer) || over(0);
    return over(pointerId);
}

void UIDispatch::RaycastInto(PointerEventData& data) {
    std::vector<RaycastResult> hits;
    RaycastAllCanvases(data.position, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void UIDispatch::Step() {
    // A released finger keeps its data until the next step, so IsPointerOver can still find it for
    // the rest of the frame. This runs before the Enabled check, so entries are cleared even while
    // dispatch is off.
    for (int id : _releasedLastFrame) _pointers.erase(id);
    _releasedLastFrame.clear();
    if (!Enabled()) return;
    if (Input::touchCount() > 0) {
        Touches();
    } else if (Input::mousePresent()) {
        Mouse();
    }
    // Runs after the pointers, so a press that moves the selection takes effect before the keys
    // are read.
    FieldKeys();
}

void UIDispatch::Touches() {
    for (const Touch& t : Input::touches()) {
        const bool pressed = t.phase == TouchPhase::Began;
        const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        PointerEventData& d = _pointers[t.fingerId];
        d.Reset();
        d.pointerId = t.fingerId;
        d.button = PointerEventData::InputButton::Left;
        // Must be worked out before position is overwritten: from (100, 200) to (103, 204) gives
        // (3, 4). A new touch has no earlier position to subtract.
        d.delta = pressed ? Vector2::zero() : t.position - d.position;
        d.position = t.position;
        RaycastInto(d);
        if (pressed) Press(d);
        if (released) {
            Release(d, true);
            _releasedLastFrame.push_back(t.fingerId);
        } else {
            // Skipped on release, because Release itself takes the finger off whatever it hovered.
            if (d.pointerEnter.Get() != HitOf(d)) EnterExit(d, HitOf(d));
            Drag(d);
        }
    }
}

void UIDispatch::Mouse() {
    PointerEventData& hover = _pointers[kMousePointer];
    hover.Reset();
    hover.pointerId = kMousePointer;
    const Vector2 position(Input::mousePosition().x, Input::mousePosition().y);
    hover.delta = position - hover.position;
    hover.position = position;
    hover.scrollDelta = Input::mouseScrollDelta();
    RaycastInto(hover);
    if (hover.pointerEnter.Get() != HitOf(hover)) EnterExit(hover, HitOf(hover));
    if (hover.IsScrolling()) {
        GameObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(HitOf(hover));
        ExecuteEvents::Execute<IScrollHandler>(target, hover, &IScrollHandler::OnScroll);
    }
    // Comes after the hover update, since both buttons copy their position, hit and entered object
    // from it.
    MouseButton(1, -2);
    MouseButton(2, -3);
}

// The right and middle buttons: press, drag and release with no hover of their own.
void UIDispatch::MouseButton(int button, int pointerId) {
    const bool down = Input::GetMouseButtonDown(button);
    const bool up = Input::GetMouseButtonUp(button);
    if (!down && !up && !Input::GetMouseButton(button)) return;
    const PointerEventData& hover = _pointers[kMousePointer];
    PointerEventData& d = _pointers[pointerId];
    d.Reset();
    d.pointerId = pointerId;
    d.button = button == 1 ? PointerEventData::InputButton::Right : PointerEventData::InputButton::Middle;
    d.delta = hover.delta;
    d.position = hover.position;
    d.pointerCurrentRaycast = hover.pointerCurrentRaycast;
    // Mouse has already brought this up to the current hit, so Press sees no difference and sends
    // no second round of enter calls.
    d.pointerEnter = hover.pointerEnter;
    if (down) Press(d);
    if (up) {
        Release(d, false);
    } else {
        Drag(d);
    }
}

void UIDispatch::Press(PointerEventData& d) {
    GameObject* hit = HitOf(d);
    d.eligibleForClick = true;
    d.delta = Vector2::zero();
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    // The selection changes before any down handler runs.
    Selectable* selectable = NearestSelectable(hit);
    // A left press selects the nearest interactable Selectable or clears the selection. The other
    // buttons never select; they only clear it when pressed away from the selected object.
    if (d.button == PointerEventData::InputButton::Left) {
        SetSelected(selectable && selectable->IsInteractable() ? &selectable->gameObject() : nullptr);
    } else if (!selectable || &selectable->gameObject() != selected()) {
        SetSelected(nullptr);
    }

    if (d.pointerEnter.Get() != hit) EnterExit(d, hit);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, d, &IPointerDownHandler::OnPointerDown);
    // With no down handler, the click handler is remembered instead, so that Release can still
    // match it and send the click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    Clicks& clicks = _clicks[d.pointerId];
    const float now = Time::unscaledTime();
    // Time is counted from press to press. Two quick presses on one object give 1 and then 2; a
    // pause or a different object goes back to 1.
    clicks.count = pressed && clicks.lastPress.Get() == pressed && now - clicks.time < EventSystem::kMultiClickSeconds
                       ? clicks.count + 1
                       : 1;
    clicks.time = now;
    d.clickCount = clicks.count;
    d.clickTime = now;
    d.lastPress = clicks.lastPress;
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    // Found at press time and kept, so the drag stays with this object wherever the pointer goes.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void UIDispatch::Release(PointerEventData& d, bool isTouch) {
    GameObject* hit = HitOf(d);
    GameObject* pressed = d.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, d, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the release to resolve to the pressed object and no drag to have begun.
    // Otherwise a running drag is offered as a drop to whatever lies under the pointer.
    if (pressed && pressed == clickHandler && d.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, d, &IPointerClickHandler::OnPointerClick);
    } else if (d.pointerDrag && d.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, d, &IDropHandler::OnDrop);
    }
    // Saved outside the pointer data, which is erased for a finger before its next press needs it.
    _clicks[d.pointerId].lastPress = pressed;
    d.eligibleForClick = false;
    d.lastPress = pressed;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    // OnEndDrag follows OnDrop, and dragging is cleared only after both have run.
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, d, &IEndDragHandler::OnEndDrag);
    d.dragging = false;
    d.pointerDrag = nullptr;
    // A finger leaves the screen: nothing stays hovered.
    if (isTouch) EnterExit(d, nullptr);
}

void UIDispatch::Drag(PointerEventData& d) {
    const float threshold = static_cast<float>(DragThreshold());
    // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 against
    // 100 and counts as past it.
    const bool pastThreshold =
        !d.useDragThreshold || (d.pressPosition - d.position).sqrMagnitude() >= threshold * threshold;
    // Only a press that became a drag loses its click: with no drag handler above it, a release on
    // the pressed button clicks however far the pointer wandered.
    GameObject* drag = d.pointerDrag.Get();
    if (!drag || !d.IsPointerMoving()) return;
    if (!d.dragging && pastThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
    }
    if (!d.dragging) return;
    d.eligibleForClick = false;
    // When a parent takes over the drag, as a scrolling area does around a button, the pressed
    // child gets its OnPointerUp now. Forgetting it keeps Release from sending a second one.
    if (GameObject* pressed = d.pointerPress.Get(); pressed && pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, d, &IPointerUpHandler::OnPointerUp);
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, d, &IDragHandler::OnDrag);
}

void UIDispatch::EnterExit(PointerEventData& d, GameObject* newEnter) {
    GameObject* old = d.pointerEnter.Get();
    // Without both ends there is no shared parent to stop at, so everything recorded as hovered
    // gets its exit. Using the list also reaches the parents of an object that was destroyed while
    // hovered.
    if (!newEnter || !old) {
        for (const Ref<GameObject>& h : d.hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), d, &IPointerExitHandler::OnPointerExit);
        d.hovered.clear();
        if (!newEnter) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (old == newEnter) return;
    // Objects above both ends stay hovered. Moving from A to B inside one panel exits A and enters
    // B, and the panel hears nothing.
    GameObject* common = CommonRoot(old, newEnter);
    if (old) {
        for (Transform* t = &old->transform(); t && &t->gameObject() != common; t = t->parent()) {
            ExecuteEvents::Execute<IPointerExitHandler>(&t->gameObject(), d, &IPointerExitHandler::OnPointerExit);
            std::erase_if(d.hovered, [t](const Ref<GameObject>& h) { return !h || h.Get() == &t->gameObject(); });
        }
    }
    d.pointerEnter = newEnter;
    // Enters run from the new object upwards and stop below the shared parent; with no old object
    // they reach the root.
    for (Transform* t = &newEnter->transform(); t && &t->gameObject() != common; t = t->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(&t->gameObject(), d, &IPointerEnterHandler::OnPointerEnter);
        d.hovered.push_back(&t->gameObject());
    }
}

InputField* UIDispatch::FocusedField() const {
    GameObject* go = selected();
    if (!go) return nullptr;
    InputField* field = go->GetComponent<InputField>();
    // Being selected is not enough: a field that has lost focus takes no text.
    return field && field->isFocused() ? field : nullptr;
}

bool UIDispatch::TypeText(std::string_view text) {
    InputField* field = FocusedField();
    if (!field) return false;
    field->TypeText(text);
    return true;
}

void UIDispatch::FieldKeys() {
    InputField* field = FocusedField();
    if (!field) return;
    // Both keys are sent as control characters through the same call that delivers typed text.
    if (Input::GetKeyDown(KeyCode::Backspace)) field->TypeText("\b");
    if (Input::GetKeyDown(KeyCode::Return)) field->TypeText("\n");
}

}  // namespace engine::detail

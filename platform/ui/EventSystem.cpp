/*
 * Keeps one list of awake event system components and one of enabled ones, and passes selection,
 * pointer and typing calls to the shared dispatch. The lifecycle methods maintain the lists, and
 * current() searches the enabled one. The lists hold Refs, so an entry whose component is gone
 * reads as null and is pruned at the next Drop.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/StaticState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIDispatch.h"
#include "platform/ui/UIRaycast.h"

namespace engine {

namespace {

struct Registry {
    std::vector<Ref<EventSystem>> alive;    // awake, not destroyed
    std::vector<Ref<EventSystem>> enabled;  // in the order they were enabled
};

Registry& R() {
    static Registry registry;
    return registry;
}

const bool kRegistryReset = StaticState::Register([] { R() = Registry{}; });

void Drop(std::vector<Ref<EventSystem>>& list, const EventSystem* es) {
    // A null es prunes only the dead entries, since a live Ref never equals null.
    std::erase_if(list, [es](const Ref<EventSystem>& r) { return !r || r.Get() == es; });
}

}  // namespace

namespace detail {
bool AnyEventSystemObject() {
    Drop(R().alive, nullptr);
    return !R().alive.empty();
}
}  // namespace detail

const Camera* PointerEventData::pressEventCamera() const {
    const Canvas* canvas = pointerPressRaycast.canvas.Get();
    // Null means either that no canvas is held or that the canvas is in a screen mode and needs no
    // camera.
    return canvas ? canvas->eventCamera() : nullptr;
}

const Camera* PointerEventData::enterEventCamera() const {
    const Canvas* canvas = pointerCurrentRaycast.canvas.Get();
    return canvas ? canvas->eventCamera() : nullptr;
}

EventSystem* EventSystem::current() {
    for (const Ref<EventSystem>& r : R().enabled)
        if (EventSystem* es = r.Get(); es && !es->IsMarkedForDestroy()) return es;
    return nullptr;
}

void EventSystem::Awake() {
    Drop(R().alive, this);
    R().alive.push_back(this);
}

void EventSystem::OnEnable() {
    // Dropping first keeps one entry per component and moves a re-enabled one to the back, behind
    // those enabled longer.
    Drop(R().enabled, this);
    R().enabled.push_back(this);
}

void EventSystem::OnDisable() { Drop(R().enabled, this); }

void EventSystem::OnDestroy() {
    Drop(R().alive, this);
    Drop(R().enabled, this);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    detail::RaycastAllCanvases(eventData.position, results);
}

GameObject* EventSystem::SelectedObject() { return detail::UIDispatch::Get().selected(); }
void EventSystem::SetSelected(GameObject* go) { detail::UIDispatch::Get().SetSelected(go); }
bool EventSystem::alreadySelecting() { return detail::UIDispatch::Get().selecting(); }
bool EventSystem::PointerOverGameObject(int pointerId) { return detail::UIDispatch::Get().IsPointerOver(pointerId); }

void EventSystem::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    detail::RaycastAllCanvases(screenPosition, results);
}

bool EventSystem::TypeText(std::string_view text) { return detail::UIDispatch::Get().TypeText(text); }

}  // namespace engine

/*
 * Keeps what touch controllers share: an update list, the layer names and the record of who uses
 * which finger, each behind an instance that Awake claims. On Update the scheduler sorts its list
 * if something marked it dirty, then updates the controllers from the highest priority down. The
 * sort compares layer IDs, which TouchLayer derives from positions in its name list. TouchLayer
 * creates its instance on demand, whereas without a scheduler or usage manager their static calls
 * do nothing or return false.
 */
#include "games/coilrun/framework/TouchScheduling.h"

#include <algorithm>

#include "games/coilrun/framework/SingletonSlot.h"
#include "games/coilrun/framework/TouchButtonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/input/Input.h"

namespace skorvel::OruButton {

engine::Ref<TouchControllerScheduler> TouchControllerScheduler::ms_oInstance;
engine::Ref<TouchLayer> TouchLayer::ms_oInstance;
engine::Ref<TouchUsageManager> TouchUsageManager::ms_oInstance;
bool TouchUtility::deactivateMultiTouch = false;

namespace {
// Only the initialiser's side effect matters: it registers a callback that puts the flag back to
// false. Nothing reads kReset, hence maybe_unused.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { TouchUtility::deactivateMultiTouch = false; });
}

// --- scheduler -------------------------------------------------------------------------------------

bool TouchControllerScheduler::TryToRegister(TouchButtonController* controller) {
    TouchControllerScheduler* s = Instance();
    if (!s || !controller) return false;
    s->Register(controller);
    return true;
}

bool TouchControllerScheduler::TryToUnregister(TouchButtonController* controller) {
    TouchControllerScheduler* s = Instance();
    if (!s || !controller) return false;
    s->Unregister(controller);
    return true;
}

void TouchControllerScheduler::OnUpdateSorting(TouchButtonController*) {
    if (TouchControllerScheduler* s = Instance()) s->SetSortingDirty();
}

void TouchControllerScheduler::Register(TouchButtonController* controller) {
    // The list holds plain pointers, so a controller has to be unregistered before it is
    // destroyed. Setting the flag defers the sort to the next UpdateControllers, so several
    // registrations cost one sort.
    touchControllersSortedByPriorities.push_back(controller);
    isSortingDirty = true;
}

void TouchControllerScheduler::Unregister(TouchButtonController* controller) {
    std::erase(touchControllersSortedByPriorities, controller);
}

int TouchControllerScheduler::CompareTouchController(const TouchButtonController& a, const TouchButtonController& b) {
    // Each pair of comparisons gives 1, 0 or -1 without the overflow a subtraction could cause.
    // The final minus puts the greater value first: layer 2 against layer 1 gives 1, returned as
    // -1, so a sorts before b.
    int result = (a.TouchSortingLayerID() > b.TouchSortingLayerID()) - (a.TouchSortingLayerID() < b.TouchSortingLayerID());
    if (result == 0)
        result = (a.TouchSortingOrder() > b.TouchSortingOrder()) - (a.TouchSortingOrder() < b.TouchSortingOrder());
    return -result;
}

void TouchControllerScheduler::SortTouchControllers() {
    // std::sort is not stable, so controllers with equal layer and order may come out in either
    // sequence.
    std::sort(touchControllersSortedByPriorities.begin(), touchControllersSortedByPriorities.end(),
              [](const TouchButtonController* a, const TouchButtonController* b) {
                  return CompareTouchController(*a, *b) < 0;
              });
}

// The controller's own enabled flag is not asked: its disable has already cancelled its touch.
void TouchControllerScheduler::UpdateControllers() {
    if (isSortingDirty) {
        SortTouchControllers();
        isSortingDirty = false;
    }
    // An update may register or unregister controllers, which would invalidate iterators into the
    // live list, so the loop walks a copy. Each pointer is looked up in the live list again before
    // use: one unregistered earlier in the pass is skipped without being dereferenced, and one
    // registered during the pass waits for the next.
    const std::vector<TouchButtonController*> controllers = touchControllersSortedByPriorities;
    for (TouchButtonController* c : controllers)
        if (std::find(touchControllersSortedByPriorities.begin(), touchControllersSortedByPriorities.end(), c) !=
                touchControllersSortedByPriorities.end() &&
            c->gameObject().activeInHierarchy())
            c->UpdateController();
}

void TouchControllerScheduler::Awake() { oru::ClaimInstance(ms_oInstance, this); }

void TouchControllerScheduler::Update() { UpdateControllers(); }

// --- layers ----------------------------------------------------------------------------------------

TouchLayer* TouchLayer::Get() {
    // Even a plain name lookup comes through here and so may create the object.
    if (TouchLayer* layer = ms_oInstance.Get()) return layer;
    engine::GameObject* go = engine::GameObject::Create("TouchLayer");
    return go->AddComponent<TouchLayer>();
}

void TouchLayer::Awake() { oru::ClaimInstance(ms_oInstance, this); }

void TouchLayer::Reindex() {
    touchLayerIDByName.clear();
    // An ID is a position in the list, so it holds only until the list changes: with A, B, C,
    // removing B moves C from 2 to 1.
    for (size_t i = 0; i < touchLayerNames.size(); ++i) touchLayerIDByName[touchLayerNames[i]] = static_cast<int>(i);
}

int TouchLayer::TouchLayerNameToID(const std::string& name) {
    const TouchLayer* layer = Get();
    auto it = layer->touchLayerIDByName.find(name);
    return it == layer->touchLayerIDByName.end() ? -1 : it->second;
}

std::string TouchLayer::TouchLayerIDToName(int id) {
    const TouchLayer* layer = Get();
    return id >= 0 && id < static_cast<int>(layer->touchLayerNames.size()) ? layer->touchLayerNames[static_cast<size_t>(id)]
                                                                           : std::string();
}

void TouchLayer::AddLayerOnTop(const std::string& name) {
    TouchLayer* layer = Get();
    // Erasing first keeps the name unique and lets an existing layer move to the top: adding A to
    // A, B gives B, A.
    std::erase(layer->touchLayerNames, name);
    layer->touchLayerNames.push_back(name);
    layer->Reindex();
}

void TouchLayer::RemoveLayer(const std::string& name) {
    TouchLayer* layer = Get();
    std::erase(layer->touchLayerNames, name);
    layer->Reindex();
}

// --- usage -----------------------------------------------------------------------------------------

void TouchUsageManager::Awake() { oru::ClaimInstance(ms_oInstance, this); }

void TouchUsageManager::StartUseTouch(int touchIndex, TouchButtonController* controller, bool exclusively) {
    TouchUsageManager* m = Instance();
    if (!m || !controller) return;
    // An exclusive touch goes into both sets, so CancelOtherUsedTouches, which reads only
    // usedTouches, finds exclusive users too.
    m->usedTouches.Add(touchIndex, controller);
    if (exclusively) m->usedExclusivelyTouches.Add(touchIndex, controller);
}

void TouchUsageManager::StopUseTouch(int touchIndex, TouchButtonController* controller) {
    TouchUsageManager* m = Instance();
    if (!m || !controller) return;
    m->usedTouches.Remove(touchIndex, controller);
    m->usedExclusivelyTouches.Remove(touchIndex, controller);
}

bool TouchUsageManager::IsTouchUsedExclusively(int touchIndex) {
    const TouchUsageManager* m = Instance();
    // True also when the exclusive user is the controller that asks.
    return m && m->usedExclusivelyTouches.ContainsKey(touchIndex);
}

// On a copy: each cancel takes its controller out of the set.
void TouchUsageManager::CancelOtherUsedTouches(int touchIndex, TouchButtonController* caller,
                                               bool a_bOnlyThoseWithLesserPriority) {
    const TouchUsageManager* m = Instance();
    if (!m) return;
    const auto* users = m->usedTouches.GetValues(touchIndex);
    if (!users) return;
    const std::vector<TouchButtonController*> copy(users->begin(), users->end());
    for (TouchButtonController* c : copy) {
        if (c == caller) continue;
        if (a_bOnlyThoseWithLesserPriority && caller && c->TouchSortingOrder() <= caller->TouchSortingOrder()) continue;
        c->CancelTouch();
    }
}

// --- utility ---------------------------------------------------------------------------------------

bool TouchUtility::MultiTouchEnabled() { return engine::Input::multiTouchEnabled() && !deactivateMultiTouch; }

bool TouchUtility::TryGetTouchByFingerId(int fingerId, engine::Touch& touch) {
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId == fingerId) {
            touch = t;
            return true;
        }
    // On failure the output is reset, so nothing from an earlier finger stays in it.
    touch = engine::Touch{};
    return false;
}

}  // namespace skorvel::OruButton

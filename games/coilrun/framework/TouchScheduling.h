#pragma once
// How many touch controllers share the screen: the scheduler updates them once a frame in priority
// order (the controller on top sees a new finger first), touch layers name the priorities, and the
// usage manager records which controllers use which finger and whether one holds it exclusively.
#include <map>
#include <string>
#include <vector>

#include "games/coilrun/framework/MultiValueDictionary.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/input/Touch.h"

namespace skorvel::OruButton {

class TouchButtonController;

template <class TKey, class TValue>
using MultiValueDictionary = oru::MultiValueDictionary<TKey, TValue>;

class TouchControllerScheduler : public engine::Behaviour {
public:
    std::vector<TouchButtonController*> touchControllersSortedByPriorities;
    bool isSortingDirty = false;

    static TouchControllerScheduler* Instance() { return ms_oInstance.Get(); }
    static bool TryToRegister(TouchButtonController* controller);
    static bool TryToUnregister(TouchButtonController* controller);
    static void OnUpdateSorting(TouchButtonController* controller);

    void Register(TouchButtonController* controller);
    void Unregister(TouchButtonController* controller);
    void SetSortingDirty() { isSortingDirty = true; }
    void _OnUpdateSorting() { isSortingDirty = true; }
    void SortTouchControllers();
    void UpdateControllers();
    // Higher layer first, then higher order.
    static int CompareTouchController(const TouchButtonController& a, const TouchButtonController& b);

    void Awake() override;
    void Update() override;

private:
    static engine::Ref<TouchControllerScheduler> ms_oInstance;
};

class TouchLayer : public engine::Behaviour {
public:
    std::map<std::string, int> touchLayerIDByName;
    std::vector<std::string> touchLayerNames;

    static int TouchLayerNameToID(const std::string& name);
    static std::string TouchLayerIDToName(int id);
    static void AddLayerOnTop(const std::string& name);
    static void RemoveLayer(const std::string& name);

    void Awake() override;

private:
    // Made on first use when the scene has none.
    static TouchLayer* Get();
    void Reindex();
    static engine::Ref<TouchLayer> ms_oInstance;
};

class TouchUsageManager : public engine::Behaviour {
public:
    MultiValueDictionary<int, TouchButtonController*> usedTouches;
    MultiValueDictionary<int, TouchButtonController*> usedExclusivelyTouches;

    static TouchUsageManager* Instance() { return ms_oInstance.Get(); }
    static void StartUseTouch(int touchIndex, TouchButtonController* controller, bool exclusively);
    static void StopUseTouch(int touchIndex, TouchButtonController* controller);
    static bool IsTouchUsedExclusively(int touchIndex);
    static void CancelOtherUsedTouches(int touchIndex, TouchButtonController* caller,
                                       bool a_bOnlyThoseWithLesserPriority);

    void Awake() override;

private:
    static engine::Ref<TouchUsageManager> ms_oInstance;
};

class TouchUtility {
public:
    static bool deactivateMultiTouch;
    // Off: controllers read the mouse buttons only (a phone shows its first finger as button 0).
    static bool MultiTouchEnabled();
    static bool TryGetTouchByFingerId(int fingerId, engine::Touch& touch);
};

}  // namespace skorvel::OruButton

#pragma once
// Named slots that run frame-stepped routines on holder objects of the current scene. Holders die
// with their scene; the slot map outlives it, and a slot whose holder is gone counts as empty.
#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace skorvel::waterball {

enum class CoroutineManagerType { ResourcesLoad = 0, CreateMergeItem = 1, GmaeTimer = 2, MergeTween = 3, CheckDragonQueue = 4 };

class CoroutineScript : public engine::Behaviour {
public:
    engine::RoutineHandle CreateCoroutine(engine::Routine routine) { return StartRoutine(std::move(routine)); }
    void DestroyCoroutine();
};

class CoroutineManager {
public:
    static constexpr const char* kParentName = "Time Parent";
    static constexpr const char* kHolderName = "Time Script";

    static engine::RoutineHandle CreateCoroutine(CoroutineManagerType index, engine::Routine routine);
    static void DestroyCoroutine(CoroutineManagerType index);
    static void DestroyCoroutine(const std::vector<CoroutineManagerType>& indexs);
    static void DestroyAllCoroutine();

    static engine::Ref<engine::GameObject> m_target;
    static std::map<CoroutineManagerType, engine::Ref<CoroutineScript>> m_dic;
};

}  // namespace skorvel::waterball

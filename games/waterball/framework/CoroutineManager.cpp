/*
 * Starts routines on holder objects, one holder per slot index, all created under one shared
 * parent. CreateCoroutine makes the parent and the holder on demand, and the destroy calls remove
 * a holder together with its map entry, so the next start on that index builds a new one.
 */
#include "games/waterball/framework/CoroutineManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"

namespace skorvel::waterball {

engine::Ref<engine::GameObject> CoroutineManager::m_target;
std::map<CoroutineManagerType, engine::Ref<CoroutineScript>> CoroutineManager::m_dic;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    CoroutineManager::m_target = nullptr;
    CoroutineManager::m_dic.clear();
});
}

// Destroys the whole holder object, not just this component, so no empty object stays under the
// parent.
void CoroutineScript::DestroyCoroutine() { engine::Object::Destroy(&gameObject()); }

engine::RoutineHandle CoroutineManager::CreateCoroutine(CoroutineManagerType index, engine::Routine routine) {
    engine::Ref<CoroutineScript>& slot = m_dic[index];
    // A holder already marked for destruction is replaced too, since a routine started on it would
    // go down with it. A live holder is reused, and nothing here stops the routines it already
    // runs.
    if (!slot || slot->IsMarkedForDestroy()) {
        if (!m_target) m_target = engine::GameObject::Create(kParentName);
        engine::GameObject* holder = engine::GameObject::Create(kHolderName, &m_target->transform());
        slot = holder->AddComponent<CoroutineScript>();
    }
    return slot->CreateCoroutine(std::move(routine));
}

void CoroutineManager::DestroyCoroutine(CoroutineManagerType index) {
    auto it = m_dic.find(index);
    if (it == m_dic.end()) return;
    if (it->second) it->second->DestroyCoroutine();
    m_dic.erase(it);
}

void CoroutineManager::DestroyCoroutine(const std::vector<CoroutineManagerType>& indexs) {
    // An index listed twice does no harm, as the second pass finds no entry.
    for (CoroutineManagerType index : indexs) DestroyCoroutine(index);
}

void CoroutineManager::DestroyAllCoroutine() {
    for (auto& [index, holder] : m_dic)
        if (holder) holder->DestroyCoroutine();
    // The parent stays in m_target and serves the next CreateCoroutine while it lives.
    m_dic.clear();
}

}  // namespace skorvel::waterball
